#ifndef TELK_GRADING_GRADER_H
#define TELK_GRADING_GRADER_H

#include <memory>
#include <string>
#include <vector>

#include "core/grading/gradecase.h"
#include "core/util/mylistln.h"

class TAsmStruct;
class TTelkStruct;
class TTextLines;

// The result of one program on one case.
struct TCaseResult {
    std::string name;                 // the case's name
    bool passed = false;
    std::string reason;               // why it failed; empty when it passed
    std::vector<std::string> feedback; // what explains the reason
    std::string hint;                 // the case's hint when it failed
    bool hidden = false;              // the case's details are kept from students
    bool ran = false;                 // false: unreadable, or the assembly has errors
    bool unreadable = false;          // the program file could not be read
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
    bool assembly = false;            // an assembly program (its listing below)
    std::vector<std::string> listing; // an assembly program's listing lines
    std::string loaded;               // the 100 words (5 characters each) after loading on a zero fill;
                                      // empty: nothing loaded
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

    // Assembles (when assembly) and runs the program text named program on
    // every case. A program that does not assemble fails every case with
    // the reason and its listing's error lines.
    TProgramResult GradeText(const std::string& program, const std::string& text, bool assembly,
                             const TCaseFile& cases);

private:
    TCaseResult RunCase(const TGradeCase& c, TTextLines* machineCode, const std::vector<std::string>& loadReport);
    void Load(const std::string& fill, TTextLines* machineCode);
    std::vector<std::string> LoadImage(TTextLines* machineCode, std::string& loaded);

    std::unique_ptr<TTelkStruct> machine_;
    std::unique_ptr<TAsmStruct> assembler_;
    TList<char*> lines_;
};

// A failing result for every case, with reason: what a program gets that
// cannot be read or assembled.
TProgramResult FailEveryCase(const std::string& program, const TCaseFile& cases, const std::string& reason,
                             const std::vector<std::string>& feedback = {}, bool unreadable = false);

#endif
