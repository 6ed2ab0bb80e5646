// The look-alike check of telk-cli test on its own: the identical and near
// loaded words of a class, after every program is graded.
#include <benchmark/benchmark.h>

#include "bench/lookalikeclass.h"
#include "grading/lookalike.h"

namespace {

void BM_FindLookAlikes(benchmark::State& state)
{
    const std::vector<std::string> loaded = LookAlikeClass(static_cast<int>(state.range(0)));
    std::vector<const std::string*> pointers;
    for (const std::string& words : loaded)
        pointers.push_back(&words);
    size_t pairs = 0;
    for (auto _ : state) {
        const TLookAlikes found = FindLookAlikes(pointers);
        pairs = found.near.size();
        benchmark::DoNotOptimize(found.same.data());
    }
    state.counters["programs"] = static_cast<double>(loaded.size());
    state.counters["near_pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_FindLookAlikes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
