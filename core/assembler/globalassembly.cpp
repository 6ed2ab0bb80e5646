// The assembler's members that work on the program's global machine and
// line queue. They are kept apart from the passes and the listing so that a
// program that assembles on machines of its own (telk-cli, the page) links
// none of the globals, and does not construct them when it starts.
#include "core/assembler/telkasm.h"
#include "core/machine/telkstrc.h"
#include "core/util/mylistln.h"

int TAsmStruct::Assm() { return Assemble(*this, TheMachine, OutputLines); }

void TAsmStruct::WriteToOutputList() { WriteListingRows(*this, TheMachine, OutputLines); }
