// What the debugger's Back costs: the bytes its undo records hold after a
// whole run of 10,000 steps, and the time of a step with its record kept
// and of Back.
#include <benchmark/benchmark.h>

#include "benchprograms.h"
#include "core/run/debugsession.h"

namespace {

class TNoInput : public TNumberSource {
public:
    bool AskNumber(TTelkStruct&) override { return false; }
};

// A program that reads a number from the keyboard and adds it to a sum in a
// loop (so reads, loads, sums and stores all leave records) until the
// instruction limit stops it: 10,000 steps with the limit's halt. (A print
// in the loop would halt it at 999 prints first.)
const char kReadAddLoop[] = "6510\n1210\n1411\n2011\n7500\n9900\n";

class TAnswerOne : public TNumberSource {
public:
    bool AskNumber(TTelkStruct& machine) override
    {
        CopyWord(machine.inputdata, " 0001");
        return true;
    }
};

// Steps a whole run to its halt and reports the records' bytes.
template <class TInput>
void StepWholeRun(benchmark::State& state, const std::string& program)
{
    const TTelkStruct loaded = LoadedMachine(program);
    TInput input;
    size_t bytes = 0;
    size_t steps = 0;
    for (auto _ : state) {
        TTelkStruct machine = loaded;
        TDebugSession session(machine);
        while (machine.haltprogram == 0)
            session.Step(input);
        bytes = session.History().BytesHeld();
        steps = session.StepsKept();
        benchmark::DoNotOptimize(machine.memory[10]);
    }
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["history_bytes"] = static_cast<double>(bytes);
    state.counters["bytes_per_step"] = static_cast<double>(bytes) / static_cast<double>(steps);
}

void BM_HistoryOfCountingLoop(benchmark::State& state)
{
    StepWholeRun<TNoInput>(state, EndlessLoopProgram());
}
BENCHMARK(BM_HistoryOfCountingLoop)->Unit(benchmark::kMillisecond);

void BM_HistoryOfReadAddLoop(benchmark::State& state)
{
    StepWholeRun<TAnswerOne>(state, kReadAddLoop);
}
BENCHMARK(BM_HistoryOfReadAddLoop)->Unit(benchmark::kMillisecond);

// A whole run stepped, then walked back to its load.
void BM_StepAndBackWholeRun(benchmark::State& state)
{
    const TTelkStruct loaded = LoadedMachine(kReadAddLoop);
    TAnswerOne input;
    for (auto _ : state) {
        TTelkStruct machine = loaded;
        TDebugSession session(machine);
        while (machine.haltprogram == 0)
            session.Step(input);
        while (session.Back()) {
        }
        benchmark::DoNotOptimize(machine.memory[10]);
    }
}
BENCHMARK(BM_StepAndBackWholeRun)->Unit(benchmark::kMillisecond);

} // namespace
