// What the coach's figures cost: the machine's chart and return, worked out
// once a run (hence kept, and started in the background at start-up), and one
// hint, asked at every decision the player makes.
#include "coach/coach.h"
#include "ev/engine.h"

#include <benchmark/benchmark.h>
#include <random>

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

house::Rules rulesOf(int decks) {
    house::Rules r = house::kMachine;
    r.decks = decks;
    return r;
}

// A fresh shoe of `decks` decks less the cards of tableWith(8, 21, 10): a pair
// of eights against a ten, the largest hand to work out.
ev::RankCounts freshShoeLessEightsAgainstTen(int decks) {
    ev::RankCounts shoe = ev::RankCounts::decks(decks);
    shoe.remove(8);
    shoe.remove(8);
    shoe.remove(10);
    return shoe;
}

// The hint for the cards left from a coach of its own: its engine knows no
// shoe yet. The worst case the table meets: the first hint after the count is
// switched on or the rules change.
void BM_ShoeHintFirst(benchmark::State& state) {
    const int decks = int(state.range(0));
    const ev::RankCounts shoe = freshShoeLessEightsAgainstTen(decks);
    for (auto _ : state) {
        coach::Coach coach;
        benchmark::DoNotOptimize(
            coach.adviseForShoe(tableWith(8, 21, 10), {true, false, true}, shoe, rulesOf(decks)));
    }
}
BENCHMARK(BM_ShoeHintFirst)->Arg(1)->Arg(2)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

// Hints one after another through shoes from one coach, as at the table: each
// asks for a shoe the engine has not seen, five cards shorter than the last.
void BM_ShoeHintThroughTheShoe(benchmark::State& state) {
    const int decks = int(state.range(0));
    coach::Coach coach;
    ev::RankCounts shoe = freshShoeLessEightsAgainstTen(decks);
    std::mt19937 random(7);
    for (auto _ : state) {
        // The shoe starts again when it runs low, as the table's does.
        for (int i = 0; i < 5; ++i)
            shoe.remove(int(random() % 13) + 1);
        if (shoe.total() < 30)
            shoe = freshShoeLessEightsAgainstTen(decks);
        benchmark::DoNotOptimize(
            coach.adviseForShoe(tableWith(8, 21, 10), {true, false, true}, shoe, rulesOf(decks)));
    }
}
BENCHMARK(BM_ShoeHintThroughTheShoe)->Arg(1)->Arg(2)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
