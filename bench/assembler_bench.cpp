// Time of one assembly of a 100-line program, as the Asm and Run commands
// do it: both passes and the listing, which a successful Run then discards.
#include <benchmark/benchmark.h>

#include "core/assembler/telkasm.h"
#include "benchprograms.h"
#include "core/util/mylistln.h"
#include "core/util/textlines.h"

namespace {

void BM_AssmHundredLines(benchmark::State& state)
{
    TTextLines lines(HundredLineAssembly());
    TTelkStruct machine(1u);
    machine.editfileptr = &lines;
    TAsmStruct assembler;
    TList<char*> listing;
    if (Assemble(assembler, machine, listing) != 0) {
        state.SkipWithError("the benchmark program does not assemble");
        return;
    }
    listing.Clear();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Assemble(assembler, machine, listing));
        listing.Clear();
    }
    machine.editfileptr = nullptr;
    state.SetItemsProcessed(state.iterations() * lines.GetNumLines());
}
BENCHMARK(BM_AssmHundredLines)->Unit(benchmark::kMicrosecond);

// The assembly followed by the object code loader, as Run does before it
// runs the program.
void BM_AssmAndLoadHundredLines(benchmark::State& state)
{
    TTextLines lines(HundredLineAssembly());
    TTelkStruct machine(1u);
    machine.editfileptr = &lines;
    TAsmStruct assembler;
    TList<char*> listing;
    for (auto _ : state) {
        Assemble(assembler, machine, listing);
        listing.Clear();
        LoadObjectCode(machine, assembler);
        benchmark::DoNotOptimize(machine.memory[99]);
    }
    machine.editfileptr = nullptr;
}
BENCHMARK(BM_AssmAndLoadHundredLines)->Unit(benchmark::kMicrosecond);

} // namespace
