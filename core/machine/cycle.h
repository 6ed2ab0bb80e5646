#ifndef TELK_MACHINE_CYCLE_H
#define TELK_MACHINE_CYCLE_H

#include "core/machine/numbersource.h"
#include "core/machine/operations.h"
#include "core/machine/telkstrc.h"

struct TCycleResult {
    TCycleOutcome outcome;
    int code;     // the operation code carried out; kNoInstruction when none was fetched
};

// No operation code: the words -0100 to -0199 decode to -1, so the cycle
// marks "nothing fetched" with a value no word decodes to.
enum { kNoInstruction = -1000 };

// Fetches, decodes and carries out the instruction at current_instruct.
// Needs haltprogram 0 and a line buffer of kOutputLineSize characters for a
// print instruction; read instructions without a data set ask input.
TCycleResult RunCycle(TTelkStruct& machine, char* line, TNumberSource& input);

// The halt that ends a run when current_instruct has stepped past 99 or the
// instruction limit is reached; true when it halted the machine.
bool HaltOnLimit(TTelkStruct& machine);

// The read instruction, with the halt report on a failed or cancelled read.
// Returns 1 when the machine halted.
int ReadInstruction(TTelkStruct& machine, TNumberSource& input);

#endif
