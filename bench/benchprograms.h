#ifndef TELK_BENCH_BENCHPROGRAMS_H
#define TELK_BENCH_BENCHPROGRAMS_H

#include <string>

#include "core/machine/telkstrc.h"

// A machine-code program that never halts by itself: it adds 1 to a counter,
// stores it, and jumps back, so a run ends at the 9999-instruction limit.
std::string EndlessLoopProgram();

// A 100-line machine-code program (the endless loop, data words with remarks
// and the end word on line 99), the largest a document can load.
std::string HundredLineProgram();

// A 100-line assembly program that assembles without errors: a counting
// loop, its constants, a table of 89 labelled DEC words and END on line 100.
std::string HundredLineAssembly();

// A machine with every word " 0000", loaded with program and ready to run.
TTelkStruct LoadedMachine(const std::string& program);

#endif
