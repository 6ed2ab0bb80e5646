// The floor for the continuous run: the same counting loop carried out by
// the barest interpreter there is, a switch over the operation codes of
// words held as numbers, with the same 9999-instruction limit and the same
// overflow test on a sum. Nothing of the machine's text form, counters or
// reports: what any interpreter of this loop must spend at least.
#include <benchmark/benchmark.h>

#include <array>

#include "benchprograms.h"
#include "core/machine/telkstrc.h"

namespace {

struct TBareMachine {
    std::array<int, 100> memory{};
    int a = 0;
    int pc = 0;
    int count = 0;
};

TBareMachine BareLoaded(const TTelkStruct& loaded)
{
    TBareMachine m;
    for (int i = 0; i < 100; ++i)
        m.memory[static_cast<size_t>(i)] = static_cast<int>(StoredValue(loaded.memory[i]));
    m.pc = loaded.current_instruct;
    return m;
}

// Runs to the limit or a halt; returns the instructions carried out.
int RunBare(TBareMachine& m)
{
    while (m.count < 9999 && m.pc >= 0 && m.pc < 100) {
        const int word = m.memory[static_cast<size_t>(m.pc)];
        const int address = (word < 0 ? -word : word) % 100;
        const int code = word / 100;
        int& operand = m.memory[static_cast<size_t>(address)];
        ++m.count;
        ++m.pc;
        switch (code) {
        case 12: m.a = operand; break;
        case 20: operand = m.a; break;
        case 14: {
            const int sum = m.a + operand;
            m.a = sum > 9999 || sum < -9999 ? sum % 10000 : sum;
            break;
        }
        case 36:
            if (m.a == 0)
                m.pc = address;
            break;
        case 75: m.pc = address; break;
        default: return m.count;
        }
    }
    return m.count;
}

void BM_BareSwitchToLimit(benchmark::State& state)
{
    const TBareMachine loaded = BareLoaded(LoadedMachine(EndlessLoopProgram()));
    int instructions = 0;
    for (auto _ : state) {
        TBareMachine m = loaded;
        instructions = RunBare(m);
        benchmark::DoNotOptimize(m.memory[10]);
    }
    state.SetItemsProcessed(state.iterations() * instructions);
    state.counters["per_instruction"] = benchmark::Counter(
        static_cast<double>(instructions), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareSwitchToLimit);

} // namespace
