#ifndef TELK_GRADING_LISTINGERRORS_H
#define TELK_GRADING_LISTINGERRORS_H

#include <string>
#include <vector>

// The lines of an assembly listing (without line ends) that a student needs
// to mend the program: each row with error letters as
//   line 2: " LOOP IAD ONE": LB (L=Location Field, B=Blank Field)
// and each error the listing reports without a row ("Program Missing End").
// The source line is the program's own line (source, the document's text)
// with what cannot be seen shown: a tab as an arrow, a byte-order mark as
// <BOM>, a lone carriage return as \r, any other control byte as \xNN;
// the listing has already laid tabs out and would hide them.
std::vector<std::string> ListingErrorLines(const std::vector<std::string>& listing, const std::string& source = "");

#endif
