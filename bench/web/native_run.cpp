// The native side of the page's engine benchmark: the counting loop of
// engine_speed.mjs through the core API's run session, timed the same way.
// native_run [RUNS] prints the load's microseconds and the run's ns per
// instruction (the load's time taken off), best of five batches each; then
// what a run costs apart from its instructions (a program that halts at
// once, microseconds) and the loop's ns per instruction with that taken off
// too.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/api/telk.h"

namespace {

const std::string kCounting = "1210\n1411\n2010\n3600\n7500\n0000\n0000\n0000\n0000\n0000\n0000\n0001\n9900\n";
const std::string kHalting = "0000\n9900\n";

// Nanoseconds of `runs` loads, run on when `run` is set; instructions counted.
double Batch(const std::string& program, int runs, bool run, long& instructions)
{
    telk::RunOptions options;
    options.fill = "0000";
    telk::RunSession session;
    instructions = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        session.Load(program, telk::DocumentKind::MachineCode, options);
        if (run)
            instructions += session.Continue().machine.instructions;
    }
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

double Best(const std::string& program, int runs, bool run, long& instructions)
{
    double best = 1e300;
    for (int batch = 0; batch < 5; ++batch) {
        const double took = Batch(program, runs, run, instructions);
        best = took < best ? took : best;
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    long instructions = 0;
    const double loads = Best(kCounting, runs, false, instructions);
    const double loadsAndRuns = Best(kCounting, runs, true, instructions);
    long haltInstructions = 0;
    const double haltRun = (Best(kHalting, runs, true, haltInstructions) - Best(kHalting, runs, false, haltInstructions)) / runs;
    const double perInstruction = (loadsAndRuns - loads) / static_cast<double>(instructions);
    const double loopAlone = (loadsAndRuns - loads - haltRun * runs) / static_cast<double>(instructions);
    std::printf("%.1f %.2f %.2f %.2f\n", loads / runs / 1000.0, perInstruction, haltRun / 1000.0, loopAlone);
    return 0;
}
