// What the Table Rules window pays for each rule set it shows: the exact return
// of best play from a fresh engine, in processor time (the target is under half
// a second), for every preset from one to eight decks.
#include "ev/engine.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

void BM_RuleSetReturn(benchmark::State& state) {
    const house::Preset& preset = house::presets()[std::size_t(state.range(0))];
    state.SetLabel(std::string(preset.id));
    for (auto _ : state) {
        ev::Engine engine(preset.rules);
        benchmark::DoNotOptimize(engine.bestReturn().value);
    }
}
BENCHMARK(BM_RuleSetReturn)
    ->DenseRange(0, int(house::presets().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
