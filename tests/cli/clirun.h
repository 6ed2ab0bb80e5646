#ifndef TELK_TESTS_CLI_CLIRUN_H
#define TELK_TESTS_CLI_CLIRUN_H

#include <string>
#include <vector>

// telk-cli run as a child process with its standard streams set up as a
// test needs them. The child is killed after kTimeLimit seconds, so a run
// that would hang fails the test (status -1, timedOut) instead of holding
// the suite up.
struct TCliProcess {
    std::string binary;                // the program to run
    std::vector<std::string> args;
    std::string in = "/dev/null";      // file or device for standard input
    std::string out;                   // empty: captured; else a file or device
    bool closeOut = false;             // standard output closed
    std::string err;                   // empty: captured; else a file or device
    bool outOnTerminal = false;        // standard output is a terminal (captured)
    bool errOnTerminal = false;        // standard error is a terminal (captured)
    long fileSizeLimit = -1;           // bytes a file may grow to (ulimit -f); -1: none
    std::string workingFolder;         // empty: the test's own
};

struct TCliResult {
    int status = -1;
    bool timedOut = false;
    std::string out;  // what reached captured standard output
    std::string err;  // what reached captured standard error
};

enum { kTimeLimit = 30 };

TCliResult RunCliProcess(const TCliProcess& process, const std::string& folder);

// A file's bytes; "" when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// Files of a test program's own in the test's temporary folder, named by
// the program and its process id, since ctest runs test programs side by
// side: the path for name, a file written there, and the folder a run's
// captured streams are kept in (made once).
// The start of every such file's own name: the program and its process id.
std::string ScratchPrefix();
std::string Scratch(const std::string& name);
std::string WriteScratch(const std::string& name, const std::string& text);
const std::string& RunFolder();

#endif
