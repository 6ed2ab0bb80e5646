// The native side of the page's engine benchmark: the counting loop of
// engine_speed.mjs through the core API's run session, timed the same way.
// native_run [RUNS] prints the load's microseconds and the run's ns per
// instruction (the load's time taken off), best of five batches each.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/api/telk.h"

namespace {

const std::string kProgram = "1210\n1411\n2010\n3600\n7500\n0000\n0000\n0000\n0000\n0000\n0000\n0001\n9900\n";

// Nanoseconds of `runs` loads, run on when `run` is set; instructions counted.
double Batch(int runs, bool run, long& instructions)
{
    telk::RunOptions options;
    options.fill = "0000";
    telk::RunSession session;
    instructions = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        session.Load(kProgram, telk::DocumentKind::MachineCode, options);
        if (run)
            instructions += session.Continue().machine.instructions;
    }
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

double Best(int runs, bool run, long& instructions)
{
    double best = 1e300;
    for (int batch = 0; batch < 5; ++batch) {
        const double took = Batch(runs, run, instructions);
        best = took < best ? took : best;
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    long instructions = 0;
    const double loads = Best(runs, false, instructions);
    const double loadsAndRuns = Best(runs, true, instructions);
    std::printf("%.1f %.2f\n", loads / runs / 1000.0, (loadsAndRuns - loads) / static_cast<double>(instructions));
    return 0;
}
