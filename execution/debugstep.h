#ifndef TELK_EXECUTION_DEBUGSTEP_H
#define TELK_EXECUTION_DEBUGSTEP_H

#include "machine/cycle.h"

// What the step debugger shows after one press of Step. The step is the
// instruction cycle itself; this says which boxes of the debugger are
// refreshed afterwards and which message box is shown.
enum TDebugRefresh : unsigned {
    kShowA = 1u << 0,        // the A register box gets AReg
    kShowQ = 1u << 1,        // the Q register box gets QReg
    kShowNext = 1u << 2,     // the next-instruction box (SetNext)
    kShowAll = 1u << 3,      // memory, registers, next instruction and highlight (WriteMem3)
    kClearNext = 1u << 4,    // the next-instruction box is emptied
    kAppendOutput = 1u << 5, // line goes to the end of the output list
};

struct TDebugStep {
    unsigned refresh = 0;
    const char* caption = nullptr; // message box caption; none when null
    const char* text = nullptr;    // its text (mesg, or "Restart Program")
    bool boxFirst = false;         // the box comes before the refreshes
    char line[kOutputLineSize] = {};
};

// One press of Step: on a halted machine only the "Restart Program" box;
// otherwise one instruction cycle and what the debugger must show for it.
TDebugStep DebugStep(TTelkStruct& machine, TNumberSource& input);

// The next-instruction text: the label of current_instruct followed by its
// word (nine characters), or "" once current_instruct is past location 99.
void NextInstructionText(const TTelkStruct& machine, char* text, int size);

#endif
