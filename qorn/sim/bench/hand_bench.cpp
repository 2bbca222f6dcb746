// What a simulated hand costs, and the part of it that is the game's shuffle:
// the shoe's twenty passes draw 2080 numbers, once every 17 hands or so.
#include "ev/engine.h"
#include "rules/shoe.h"
#include "table_player.h"

#include <benchmark/benchmark.h>

namespace {

const ev::StrategyTable& machineTable() {
    static const ev::StrategyTable table = ev::Engine(house::kMachine).strategyTable();
    return table;
}

void BM_Draw(benchmark::State& state) {
    qsim::SeededRandom random(1);
    core::RandomSource& source = random; // as the shuffle calls it
    for (auto _ : state)
        benchmark::DoNotOptimize(source.next());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Draw);

void BM_ShuffleShoe(benchmark::State& state) {
    qsim::SeededRandom random(1);
    core::setRng(&random);
    for (auto _ : state)
        rules::ShuffleShoe();
    core::setRng(nullptr);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShuffleShoe);

void BM_Hands(benchmark::State& state, qsim::ShoeUse shoe) {
    const ev::StrategyTable& table = machineTable();
    constexpr std::int64_t kHands = 20000;
    for (auto _ : state)
        benchmark::DoNotOptimize(qsim::playHands(house::kMachine, table, kHands, 7, shoe).net);
    state.SetItemsProcessed(state.iterations() * kHands);
}
BENCHMARK_CAPTURE(BM_Hands, reshuffle_point, qsim::ShoeUse::ReshufflePoint);
BENCHMARK_CAPTURE(BM_Hands, fresh_shoe, qsim::ShoeUse::FreshEachHand);

} // namespace

BENCHMARK_MAIN();
