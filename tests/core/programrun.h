#ifndef TELK_TESTS_PROGRAMRUN_H
#define TELK_TESTS_PROGRAMRUN_H

#include <string>
#include <vector>

// What a program does when Run is chosen on it, through the core alone:
// memory filled with 0000, an assembly document assembled and loaded, a
// machine-code document loaded, then run to its halt. Texts in the form
// telk-cli prints them (each line ended by one "\n").
struct TProgramRun {
    int errors = 0;          // the assembly's error count (0 for machine code)
    std::string listing;     // the assembly's listing
    std::string loadReport;  // the load report, when it loaded
    std::string output;      // the run's output, when it ran
};

// source: the document's text; assembly: its kind; dataSet: the data set
// file's path (empty: keyboard); answers: what is typed for each read.
TProgramRun RunProgram(const std::string& source, bool assembly, const std::string& dataSet = "",
                       const std::vector<std::string>& answers = {});

#endif
