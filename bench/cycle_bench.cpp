// Time of the instruction cycle per instruction, on a program that loops
// until the 9999-instruction limit stops it.
#include <benchmark/benchmark.h>

#include "benchprograms.h"
#include "core/run/boundedrun.h"
#include "core/run/runloop.h"
#include "core/machine/cycle.h"

namespace {

class TNoInput : public TNumberSource {
public:
    bool AskNumber(TTelkStruct&) override { return false; }
};

void ReportPerInstruction(benchmark::State& state, int instructions)
{
    state.SetItemsProcessed(state.iterations() * instructions);
    state.counters["per_instruction"] = benchmark::Counter(
        static_cast<double>(instructions),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The bare cycle, repeated to the halt.
void BM_CycleToLimit(benchmark::State& state)
{
    const TTelkStruct loaded = LoadedMachine(EndlessLoopProgram());
    TNoInput input;
    char line[kOutputLineSize];
    int instructions = 0;
    for (auto _ : state) {
        TTelkStruct machine = loaded;
        while (machine.haltprogram == 0)
            RunCycle(machine, line, input);
        instructions = machine.countexec;
        benchmark::DoNotOptimize(machine.memory[10]);
    }
    ReportPerInstruction(state, instructions);
}
BENCHMARK(BM_CycleToLimit);

// The continuous run as telk-cli and the desktop program do it: the cycle
// plus the routing of every outcome to the line queue.
void BM_RunToHaltToLimit(benchmark::State& state)
{
    const TTelkStruct loaded = LoadedMachine(EndlessLoopProgram());
    TNoInput input;
    TList<char*> lines;
    int instructions = 0;
    for (auto _ : state) {
        TTelkStruct machine = loaded;
        RunToHalt(machine, lines, input);
        instructions = machine.countexec;
        lines.Clear();
    }
    ReportPerInstruction(state, instructions);
}
BENCHMARK(BM_RunToHaltToLimit);

// The grader's run of one case: the quiet run with a log of the prints and
// the halt instead of a line queue, and a case's step limit (here the
// machine's own), as telk-cli test runs every case.
void BM_GraderRunToLimit(benchmark::State& state)
{
    const TTelkStruct loaded = LoadedMachine(EndlessLoopProgram());
    TNoInput input;
    TRunLimits limits;
    limits.stopQuietly = true;
    int instructions = 0;
    for (auto _ : state) {
        TTelkStruct machine = loaded;
        TRunLog log;
        RunBounded(machine, input, limits, false, log);
        instructions = machine.countexec;
        benchmark::DoNotOptimize(log.haltCode);
    }
    ReportPerInstruction(state, instructions);
}
BENCHMARK(BM_GraderRunToLimit);

} // namespace
