#ifndef TELK_GRADING_ROSTER_H
#define TELK_GRADING_ROSTER_H

#include <cstddef>
#include <string>
#include <vector>

struct TStudent {
    std::string file; // as the roster gives it
    std::string id;
    std::string name;
    int line = 0;     // the row's line in the roster
};

// Which roster row each program has, and what is left over on both sides.
struct TRosterMatch {
    std::vector<const TStudent*> studentOf; // by program index; nullptr: no row
    std::vector<const TStudent*> missing;   // rows that name no program, in the roster's order
    std::vector<size_t> unmatched;          // programs no row names, in order
};

// Who handed in which file: a CSV with the columns file,id,name (a header
// row, then one row per file; fields may be quoted as spreadsheets write
// them).
class TRoster {
public:
    // Reads the CSV text of a roster named path; false with "PATH:LINE:
    // what is wrong" on bad input.
    bool ReadText(const std::string& text, const std::string& path, std::string& error);
    // Reads the roster file at path.
    bool Load(const std::string& path, std::string& error);

    // Matches the rows to programs, both sides normalised (NormalPath): a
    // row matches the program that is the same path or, failing that, whose
    // last name component is the row's file. False, with "PATH:LINE: what",
    // when a row so matches two programs.
    bool Match(const std::vector<std::string>& programs, const std::string& currentFolder, TRosterMatch& match,
               std::string& error) const;

    const std::vector<TStudent>& Students() const { return students_; }

private:
    std::string path_;
    std::vector<TStudent> students_;
};

// path with "./" components and repeated '/' removed, and an absolute path
// inside currentFolder (itself absolute) made relative to it.
std::string NormalPath(const std::string& path, const std::string& currentFolder);

// "Ada Lovelace (s123)", or whichever of the two the roster gives.
std::string StudentText(const TStudent& student);

// A row that names no program: "ID NAME (FILE)".
std::string MissingText(const TStudent& student);

// Splits CSV text into rows of fields; false with the line of a quote that
// is never closed.
bool SplitCsv(const std::string& text, std::vector<std::vector<std::string>>& rows, int& badLine);

#endif
