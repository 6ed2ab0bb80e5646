#ifndef TELK_EXECUTION_DEBUGSTEP_H
#define TELK_EXECUTION_DEBUGSTEP_H

#include "core/machine/cycle.h"

// What the step debugger shows after one press of Step. The step is the
// instruction cycle itself; the operation's row (machine/operations.h) says
// which boxes of the debugger are refreshed afterwards (TDebugRefresh), and
// the outcome which message box is shown.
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
