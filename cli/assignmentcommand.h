#ifndef TELK_CLI_ASSIGNMENTCOMMAND_H
#define TELK_CLI_ASSIGNMENTCOMMAND_H

#include <string>
#include <vector>

struct TAssignmentOptions {
    std::string cases;
    std::string statement;
    std::vector<std::string> starters;
    std::vector<std::string> dataSets;
    std::string handIn;   // empty: the first starter's name
    std::string title;    // empty: the statement's first heading
    std::string page;     // empty: only the fragment
    std::string out;      // empty: print the link
    bool outGiven = false;
};

// telk-cli assignment: packs the statement, the starters, the data sets and
// the visible cases for the page, as a link or a .telk-assignment file
// (docs/assignment.md). Exit status 0, 2 for bad input (naming the file), 4
// when the output could not be written.
int CommandAssignment(const TAssignmentOptions& options);

#endif
