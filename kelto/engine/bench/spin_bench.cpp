// One full spin of the engine: the whole frame schedule, then the settlement; a
// Spin press with and without the animation frames.
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "engine/settle.h"
#include "engine/spin.h"
#include "headless.h"

#include <benchmark/benchmark.h>

namespace {

void prepareWager() {
    auto& m = engine::machineState();
    m.Credits = 1000;
    m.Wager = 2; // 8 coins at 25 cents
    engine::computeLineBets();
}

void computesAndSettles(benchmark::State& state, bool framesShown) {
    sim::HeadlessMachine machine(7);
    machine.view.framesShown = framesShown;
    for (auto _ : state) {
        prepareWager();
        engine::ComputeSpin();
        engine::SettleSpin();
        benchmark::DoNotOptimize(engine::machineState().SpinWin);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ComputeAndSettle(benchmark::State& state) {
    computesAndSettles(state, true);
}
BENCHMARK(BM_ComputeAndSettle);

// The simulator's spin: the same draws and stops, no frame schedule.
void BM_ComputeAndSettleWithoutFrames(benchmark::State& state) {
    computesAndSettles(state, false);
}
BENCHMARK(BM_ComputeAndSettleWithoutFrames);

// A whole Spin press as the player makes it: re-bet, lock, schedule, the 131
// animation frames (on a clock that never sleeps), settlement, free spins.
void spinPresses(benchmark::State& state, bool framesShown) {
    sim::HeadlessMachine machine(7);
    machine.view.framesShown = framesShown;
    engine::MachineButtonClick(2);
    for (auto _ : state) {
        engine::machineState().Credits = 1000;
        engine::MachineButtonClick(0);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SpinPress(benchmark::State& state) {
    spinPresses(state, true);
}
BENCHMARK(BM_SpinPress);

// The simulator's press: no frames are written, drawn or waited for.
void BM_SpinPressWithoutFrames(benchmark::State& state) {
    spinPresses(state, false);
}
BENCHMARK(BM_SpinPressWithoutFrames);

} // namespace

BENCHMARK_MAIN();
