#ifndef TELK_CLI_ASSIGNMENT_ASSIGNMENTCOMMAND_H
#define TELK_CLI_ASSIGNMENT_ASSIGNMENTCOMMAND_H

#include <string>
#include <vector>

struct TAssignmentOptions {
    std::string cases;
    std::string statement;
    std::vector<std::string> starters;
    std::vector<std::string> dataSets;
    std::string handIn;
    std::string title;
    std::string page;
    std::string out;
    // Given or not: an empty value given is a usage error.
    bool statementGiven = false;
    bool handInGiven = false;
    bool titleGiven = false;
    bool pageGiven = false;
    bool outGiven = false;
};

// telk-cli assignment: packs the statement, the starters, the data sets and
// the visible cases into one assignment, and prints its link (or only the
// fragment without --page), or writes it to --out. Exit status 0 when
// done, 2 for bad input or a link too long (nothing written), 4 when the
// file could not be written.
int CommandAssignment(const TAssignmentOptions& options);

#endif
