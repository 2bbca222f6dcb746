// What a sheet costs: weighing every stop of the machine's wheels once, then a
// sheet for each wager from 1 to 64 coins.
#include "par/par.h"

#include <benchmark/benchmark.h>

namespace {

// Everything kelto-par --coins all works out.
void BM_AllCoinCounts(benchmark::State& state) {
    for (auto _ : state) {
        const auto odds = par::enumerate(par::gameReels());
        for (int coins = 1; coins <= 64; ++coins)
            benchmark::DoNotOptimize(par::compute(*odds, coins).totalReturn);
    }
}
BENCHMARK(BM_AllCoinCounts)->Unit(benchmark::kMillisecond);

void BM_Enumerate(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(par::enumerate(par::gameReels()));
}
BENCHMARK(BM_Enumerate)->Unit(benchmark::kMillisecond);

// The share the Odds and Returns window pays when it opens (the enumeration is kept).
void BM_OneSheet(benchmark::State& state) {
    const auto& odds = par::gameOdds();
    for (auto _ : state)
        benchmark::DoNotOptimize(par::compute(odds, 8).totalReturn);
}
BENCHMARK(BM_OneSheet)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
