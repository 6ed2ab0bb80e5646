#ifndef TELK_GRADING_CHECKS_H
#define TELK_GRADING_CHECKS_H

#include <string>
#include <vector>

#include "core/grading/gradecase.h"

class TTelkStruct;

// What a run showed beyond the machine's final state.
struct TRunRecord {
    std::vector<std::string> output; // the output view's lines, without line ends
    std::vector<std::string> prints; // the printed words, as the machine holds them
    bool haltedByInstruction = false; // false: a limit halted the run between instructions
    int haltCode = 0;                 // operation code of the instruction that halted
    bool stoppedAtMaxSteps = false;   // the case's max_steps stopped the run
};

// Why a case failed: a one-line reason with the position of the first
// difference, and the lines that explain it. An empty reason: it passed.
struct TVerdict {
    std::string reason;
    std::vector<std::string> feedback;
};

// How the run ended.
THaltKind HaltKindOf(const TTelkStruct& machine, const TRunRecord& run);

// The first check of c that the run does not meet; an empty reason when
// every check holds. The halt is checked first, then the instructions
// executed, the printed words, the output lines, the warnings, A, Q and
// the memory words.
TVerdict CheckRun(const TGradeCase& c, const TTelkStruct& machine, const TRunRecord& run);

// A word for a reason: the machine's word without a blank sign ("0006",
// "-0012").
std::string ShowWord(const std::string& word);

#endif
