// The program's three global objects, defined in one place so that they are
// constructed in this order: the assembler, the machine, the line queue.
#include "assembler/telkasm.h"
#include "machine/telkstrc.h"
#include "util/mylistln.h"

TAsmStruct TheAssembler;
TTelkStruct TheMachine;
TList<char*> OutputLines;
