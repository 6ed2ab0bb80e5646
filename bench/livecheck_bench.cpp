// Time of one live check of a 100-line document, as the editor runs it
// after the student stops typing: the assembly on the checker's own
// assembler and the marks made from its rows. The document is read through
// the same line interface the editor gives.
#include <benchmark/benchmark.h>

#include "core/assembler/livecheck.h"
#include "benchprograms.h"
#include "core/machine/codecheck.h"
#include "core/util/textlines.h"

namespace {

// The 100-line program with a mistake on every tenth line, so the check
// has marks to make as well.
std::string HundredLinesWithMistakes()
{
    std::string text;
    int line = 0;
    for (char c : HundredLineAssembly()) {
        if (line % 10 == 5 && c != '\n' && text.size() > 0 && text.back() == '\n')
            text += 'x';
        text += c;
        if (c == '\n')
            ++line;
    }
    return text;
}

void CheckAssembly(benchmark::State& state, const std::string& text)
{
    TTextLines lines(text);
    TAsmLiveChecker checker;
    TLiveReport report;
    for (auto _ : state) {
        checker.Check(lines, report);
        benchmark::DoNotOptimize(report.marks.data());
    }
    state.counters["marks"] = static_cast<double>(report.marks.size());
}

void BM_LiveCheckHundredLines(benchmark::State& state) { CheckAssembly(state, HundredLineAssembly()); }
BENCHMARK(BM_LiveCheckHundredLines)->Unit(benchmark::kMicrosecond);

void BM_LiveCheckHundredLinesWithMistakes(benchmark::State& state)
{
    CheckAssembly(state, HundredLinesWithMistakes());
}
BENCHMARK(BM_LiveCheckHundredLinesWithMistakes)->Unit(benchmark::kMicrosecond);

void BM_LiveCheckMachineCodeHundredLines(benchmark::State& state)
{
    TTextLines lines(HundredLineProgram());
    TTelkStruct scratch(1u);
    TLiveReport report;
    for (auto _ : state) {
        CheckMachineCode(lines, scratch, report);
        benchmark::DoNotOptimize(report.marks.data());
    }
}
BENCHMARK(BM_LiveCheckMachineCodeHundredLines)->Unit(benchmark::kMicrosecond);

} // namespace
