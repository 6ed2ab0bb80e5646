#ifndef TELK_CLI_GRADER_H
#define TELK_CLI_GRADER_H

#include <memory>
#include <string>
#include <vector>

#include "cli/cases.h"
#include "core/util/mylistln.h"

class TAsmStruct;
class TTelkStruct;
class TTextLines;

// The result of one program on one case.
struct TCaseResult {
    std::string name;                 // the case's name
    bool passed = false;
    std::string reason;               // why it failed; empty when it passed
    bool ran = false;                 // false: unreadable, or the assembly has errors
    std::vector<std::string> output;  // the output view's lines
    std::vector<std::string> prints;  // the printed words
    int instructions = 0;
    std::string A;                    // the registers at the halt (when it ran)
    std::string Q;
    double score = 0;                 // the case's points when it passed, else 0
    double maxScore = 0;              // the case's points
    double seconds = 0;               // load and run
};

struct TProgramResult {
    std::string program;
    std::vector<TCaseResult> cases;   // in the order of the cases file
    int passed = 0;
    double score = 0;
    double maxScore = 0;
};

// Grades programs against the cases of a file, each case run as `telk-cli
// run` would run it with the case's data set and start word. A grader has a
// machine, an assembler and a line queue of its own, so that one grader per
// thread can work at the same time as the others.
class TGrader {
public:
    TGrader();
    ~TGrader();
    TGrader(const TGrader&) = delete;
    TGrader& operator=(const TGrader&) = delete;

    // Reads, assembles (an .asm name) and runs program on every case. A
    // program that cannot be read or assembled fails every case with the
    // reason.
    TProgramResult Grade(const std::string& program, const TCaseFile& cases);

private:
    TCaseResult RunCase(const TGradeCase& c, TTextLines* machineCode);
    void Load(const TGradeCase& c, TTextLines* machineCode);

    std::unique_ptr<TTelkStruct> machine_;
    std::unique_ptr<TAsmStruct> assembler_;
    TList<char*> lines_;
};

#endif
