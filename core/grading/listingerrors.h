#ifndef TELK_GRADING_LISTINGERRORS_H
#define TELK_GRADING_LISTINGERRORS_H

#include <string>
#include <vector>

// The lines of an assembly listing (without line ends) that a student needs
// to mend the program: each row with error letters as
//   line 2: " LOOP IAD ONE": LB (L=Location Field, B=Blank Field)
// and each error the listing reports without a row ("Program Missing End").
std::vector<std::string> ListingErrorLines(const std::vector<std::string>& listing);

#endif
