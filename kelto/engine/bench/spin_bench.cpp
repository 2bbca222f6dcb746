// One full spin of the engine: the whole frame schedule, then the settlement; a
// Spin press with and without the animation frames.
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

void ComputesAndSettles(benchmark::State& state, bool framesShown) {
    sim::HeadlessMachine machine(7);
    machine.view.framesShown = framesShown;
    for (auto _ : state) {
        PrepareWager();
        engine::ComputeSpin();
        engine::SettleSpin();
        benchmark::DoNotOptimize(engine::Machine().SpinWin);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ComputeAndSettle(benchmark::State& state) {
    ComputesAndSettles(state, true);
}
BENCHMARK(BM_ComputeAndSettle);

// The simulator's spin: the same draws and stops, no frame schedule.
void BM_ComputeAndSettleWithoutFrames(benchmark::State& state) {
    ComputesAndSettles(state, false);
}
BENCHMARK(BM_ComputeAndSettleWithoutFrames);

// A whole Spin press as the player makes it: re-bet, lock, schedule, the 131
// animation frames (on a clock that never sleeps), settlement, free spins.
void SpinPresses(benchmark::State& state, bool framesShown) {
    sim::HeadlessMachine machine(7);
    machine.view.framesShown = framesShown;
    engine::MachineButtonClick(2);
    for (auto _ : state) {
        engine::Machine().Credits = 1000;
        engine::MachineButtonClick(0);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SpinPress(benchmark::State& state) {
    SpinPresses(state, true);
}
BENCHMARK(BM_SpinPress);

// The simulator's press: no frames are written, drawn or waited for.
void BM_SpinPressWithoutFrames(benchmark::State& state) {
    SpinPresses(state, false);
}
BENCHMARK(BM_SpinPressWithoutFrames);

} // namespace

BENCHMARK_MAIN();
