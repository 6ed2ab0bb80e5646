#ifndef TELK_RUN_BOUNDEDRUN_H
#define TELK_RUN_BOUNDEDRUN_H

#include <string>
#include <vector>

#include "core/machine/cycle.h"
#include "core/run/runloop.h"

// A continuous run that may stop short of its halt: at a run's own limits
// below the machine's (a grading case's step limit), or before a read
// instruction that would wait for the keyboard, so that a caller that must
// never block (the page) can ask for the number and go on later.

struct TRunLimits {
    int instructions = 9999; // 1..9999
    int prints = 999;        // 1..999
    // At its own instruction limit the run stops without a report, halted
    // where it stands (a grading case's max_steps), instead of halting with
    // the limit's report.
    bool stopQuietly = false;
};

// What the run has shown so far, in the order it arose.
struct TRunLog {
    std::string outputText;            // the output view's text, "\r\n" line ends
    std::vector<std::string> prints;   // the printed words
    std::vector<std::string> warnings; // overflow and underflow warnings, without their line end
    std::string haltText;              // the report of the halt (mesg), once halted
    int haltCode = kNoInstruction;     // the operation that halted; kNoInstruction for a limit between instructions
    bool stoppedAtLimit = false;       // stopped quietly at the run's own instruction limit

    void Clear() { *this = TRunLog(); }
};

enum class TRunStop { Halted, AwaitingInput };

// Runs the loaded machine until it halts. With pauseOnRead, it stops
// instead right before a read instruction that has no data set to read
// (memaddr then holds the address it fills), leaving it to a later call. An
// observer is told after each instruction (the quiet stretches are then
// not taken).
TRunStop RunBounded(TTelkStruct& machine, TNumberSource& input, const TRunLimits& limits, bool pauseOnRead,
                    TRunLog& log, TRunObserver* observer = nullptr);

// One instruction through the cycle, or the halt at one of the run's own
// limits, with its outcome logged (the waiting read, once its number is
// known).
TCycleResult RunLimitedCycle(TTelkStruct& machine, TNumberSource& input, const TRunLimits& limits, TRunLog& log);

// True when the next instruction reads and there is no data set: a run
// that must not block stops there.
// Not when a limit halts the machine first (count limit: the run's own).
bool NextReadsKeyboard(TTelkStruct& machine, int countLimit = 9999);

#endif
