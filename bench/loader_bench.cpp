// Time of one LoadMem() of a 100-line machine-code document.
#include <benchmark/benchmark.h>

#include "benchprograms.h"
#include "core/util/textlines.h"

namespace {

void BM_LoadMemHundredLines(benchmark::State& state)
{
    const TTextLines lines(HundredLineProgram());
    TTelkStruct machine(1u);
    machine.editfileptr = const_cast<TTextLines*>(&lines);
    for (auto _ : state) {
        machine.LoadMem();
        benchmark::DoNotOptimize(machine.memory[99]);
    }
    state.SetItemsProcessed(state.iterations() * lines.GetNumLines());
}
BENCHMARK(BM_LoadMemHundredLines)->Unit(benchmark::kMicrosecond);

// The same with the document split into lines each time, as telk-cli does
// after reading the file.
void BM_SplitAndLoadHundredLines(benchmark::State& state)
{
    const std::string text = HundredLineProgram();
    TTelkStruct machine(1u);
    for (auto _ : state) {
        TTextLines lines(text);
        machine.editfileptr = &lines;
        machine.LoadMem();
        benchmark::DoNotOptimize(machine.memory[99]);
    }
    machine.editfileptr = nullptr;
}
BENCHMARK(BM_SplitAndLoadHundredLines)->Unit(benchmark::kMicrosecond);

} // namespace
