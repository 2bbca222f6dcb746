// What the coach's figures cost: the machine's chart and return, worked out
// once a run (hence kept, and started in the background at start-up), and one
// hint, asked at every decision the player makes.
#include "coach/coach.h"
#include "ev/engine.h"

#include <benchmark/benchmark.h>

namespace {

// The chart and the return from a fresh engine, as the first caller pays them.
void BM_ChartAndReturn(benchmark::State& state) {
    for (auto _ : state) {
        ev::Engine engine(house::kMachine);
        benchmark::DoNotOptimize(engine.bestReturn().value);
        benchmark::DoNotOptimize(engine.strategyTable());
    }
}
BENCHMARK(BM_ChartAndReturn)->Unit(benchmark::kMillisecond)->Iterations(3);

rules::TableState tableWith(std::int16_t a, std::int16_t b, std::int16_t up) {
    rules::TableState t;
    t.HandActive = 1;
    t.CoinsIn = 4;
    t.PlayerCards[1] = a;
    t.PlayerCards[2] = b;
    t.PlayerCardCount = 2;
    t.DealerCards[1] = up;
    t.DealerCards[2] = 20;
    return t;
}

// A hint from a coach of its own (its engine starts empty): the worst case, a
// pair that may be split, against each up card.
void BM_FirstHintOfAPair(benchmark::State& state) {
    const auto up = static_cast<std::int16_t>(state.range(0));
    for (auto _ : state) {
        coach::Coach coach;
        benchmark::DoNotOptimize(coach.advise(tableWith(8, 21, up), {true, false, true}));
    }
}
BENCHMARK(BM_FirstHintOfAPair)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
