#ifndef TELK_CLI_TESTCOMMAND_H
#define TELK_CLI_TESTCOMMAND_H

#include <string>
#include <vector>

struct TTestOptions {
    std::string cases;
    std::vector<std::string> programs;
    bool json = false;
    std::string junit;
    std::string gradescope;
    std::string csv;
    std::string html;
    std::string roster;
    std::string feedbackDir;
    std::string reference;
    // Given or not: an empty name given is a usage error.
    bool junitGiven = false;
    bool gradescopeGiven = false;
    bool csvGiven = false;
    bool htmlGiven = false;
    bool rosterGiven = false;
    bool feedbackDirGiven = false;
    bool referenceGiven = false;
    int jobs = 0;            // 0: one per core
};

// telk-cli test: grades every program against the cases file and writes the
// table (or the JSON object) and the files asked for. Exit status 0 when
// every case of every program passed, 1 when any failed, 2 for bad input
// (nothing run), 4 when a report could not be written.
int CommandTest(const TTestOptions& options);

#endif
