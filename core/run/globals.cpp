// The program's three global objects, defined in one place so that they are
// constructed in this order: the assembler, the machine, the line queue; and
// the machine's member that works on them.
#include "core/assembler/telkasm.h"
#include "core/machine/telkstrc.h"
#include "core/util/mylistln.h"

TAsmStruct TheAssembler;
TTelkStruct TheMachine;
TList<char*> OutputLines;

void TTelkStruct::LoadMem(int) { LoadObjectCode(*this, TheAssembler); }
