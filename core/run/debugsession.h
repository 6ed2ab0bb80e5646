#ifndef TELK_EXECUTION_DEBUGSESSION_H
#define TELK_EXECUTION_DEBUGSESSION_H

#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

#include "core/run/debugbreakpoints.h"
#include "core/run/debughistory.h"
#include "core/run/debugstep.h"

// One debugger run of a loaded program: the steps carried out since the
// load, which Back undoes one by one, and the lines the print instructions
// produced (the debugger's output list). Step is exactly the specified
// single step; Go repeats it until a breakpoint, a halt or a message box.
class TDebugSession {
public:
    explicit TDebugSession(TTelkStruct& machine) : machine_(machine) {}

    // The program has just been loaded (when the debugger opens, or on
    // Restart): no steps to undo, an empty output list.
    void Loaded();

    // One press of Step (DebugStep), kept for Back. On a halted machine only
    // the "Restart Program" box, and nothing is kept.
    TDebugStep Step(TNumberSource& input);

    // Undoes the newest step: memory, registers, next location, counters,
    // halt state, data set position and output list as they were before it.
    // False when there is no step to undo; undone tells what it was.
    bool Back();
    bool Back(TUndone& undone);

    // Steps from the next instruction until the next one holds a breakpoint
    // (it is not carried out), the program halts, or a step has a message
    // box to show. Reads ask or read the data set as in Step. Returns the
    // last step, whose box the caller shows.
    TDebugStep Go(TNumberSource& input, const TBreakpoints& breakpoints);

    // Sets word (a word of the machine: a memory word, AReg or QReg) to the
    // value of a valid word field, kept for Back as a step is.
    void SetWord(char* word, const char* field);

    bool CanBack() const { return history_.Steps() != 0; }
    size_t StepsKept() const { return history_.Steps(); }
    const TDebugHistory& History() const { return history_; }
    // The lines printed since the load, oldest first (location label and
    // word, nine characters each).
    const std::vector<std::string>& Output() const { return output_; }

private:
    TTelkStruct& machine_;
    TDebugHistory history_;
    std::vector<std::string> output_;
};

// True when Go or Animate stop after step: it has a box to show, the
// program halted, or the next instruction holds a breakpoint.
bool EndsRun(const TDebugStep& step, const TTelkStruct& machine, const TBreakpoints& breakpoints);

// The line of the Input dialog that names the reading instruction:
// "Read instruction at (05) stores the number in word 12", for the read at
// current_instruct whose address the cycle has put in memaddr.
void ReadingInstructionText(const TTelkStruct& machine, char* text, size_t size);

// What the debugger's boxes showed when they were last marked, to tell
// which words and registers have changed since.
struct TShownState {
    char memory[100][kWordSize];
    char AReg[kWordSize];
    char QReg[kWordSize];
};

struct TShownChanges {
    std::bitset<100> words;
    bool a = false;
    bool q = false;
};

void TakeShownState(TShownState& shown, const TTelkStruct& machine);
TShownChanges ChangesSince(const TShownState& shown, const TTelkStruct& machine);

#endif
