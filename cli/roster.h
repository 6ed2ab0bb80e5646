#ifndef TELK_CLI_ROSTER_H
#define TELK_CLI_ROSTER_H

#include <map>
#include <string>
#include <vector>

struct TStudent {
    std::string id;
    std::string name;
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

    // The student of program: the row whose file is program as given, else
    // the one whose file is its last path component; nullptr when none.
    const TStudent* Find(const std::string& program) const;

    bool Empty() const { return students_.empty(); }

private:
    std::map<std::string, TStudent> students_;
};

// "Ada Lovelace (s123)", or whichever of the two the roster gives.
std::string StudentText(const TStudent& student);

// Splits CSV text into rows of fields; false with the line of a quote that
// is never closed.
bool SplitCsv(const std::string& text, std::vector<std::vector<std::string>>& rows, int& badLine);

#endif
