// One full spin of the engine: the whole frame schedule, then the settlement.
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "engine/settle.h"
#include "engine/spin.h"
#include "headless.h"

#include <benchmark/benchmark.h>

namespace {

void PrepareWager() {
    auto& m = engine::Machine();
    m.Credits = 1000;
    m.Wager = 2; // 8 coins at 25 cents
    engine::ComputeLineBets();
}

void BM_ComputeAndSettle(benchmark::State& state) {
    sim::HeadlessMachine machine(7);
    for (auto _ : state) {
        PrepareWager();
        engine::ComputeSpin();
        engine::SettleSpin();
        benchmark::DoNotOptimize(engine::Machine().SpinWin);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeAndSettle);

// A whole Spin press as the player makes it: re-bet, lock, schedule, the 131
// animation frames (on a clock that never sleeps), settlement, free spins.
void BM_SpinPress(benchmark::State& state) {
    sim::HeadlessMachine machine(7);
    engine::MachineButtonClick(2);
    for (auto _ : state) {
        engine::Machine().Credits = 1000;
        engine::MachineButtonClick(0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpinPress);

} // namespace

BENCHMARK_MAIN();
