// A machine without a window, for the simulator and the benchmarks: a
// reproducible random source, a clock that never sleeps, no sound, and a
// window that takes every win and counts what happened.
#pragma once

#include "core/clock.h"
#include "core/random.h"
#include "core/sound.h"
#include "engine/machine_view.h"
#include "engine/money.h"

#include <cstdint>

namespace sim {

// Reseeds mix a counter instead of the time, so a seed replays a whole run.
class SeededRandom final : public core::RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : gen_(seed) {}
    double next() override { return gen_.next(); }
    void nextMany(std::span<double> out) override { gen_.nextMany(out); }
    void reseedFromClock() override { gen_.mix(++reseeds_); }

  private:
    core::MixingRandom gen_;
    std::uint64_t reseeds_ = 0;
};

class NoSound final : public core::SoundPlayer {
  public:
    void playFile(const std::string&, core::Wait, core::Fallback) override {}
    void playMemory(const core::Bytes&, core::Wait, core::Fallback) override {}
    void stop() override {}
};

struct Tally {
    std::int64_t wins = 0;         // spins with a win (free spins included)
    std::int64_t paidWins = 0;     // paid spins with a win, their free spins left out
    std::int64_t freeSpinRuns = 0; // runs of three free spins
    std::int64_t poolsWon = 0;
    engine::Money won; // every win taken, as the window took it
};

// Counts what the simulator reports while it takes every win. It shows no spin
// frames unless told to (a benchmark of the windowed path).
class TakingView final : public engine::SilentMachineView {
  public:
    bool showsSpinFrames() const override { return framesShown; }
    void showBonusSpinLabel(bool shown) override;
    void showPayoffs() override;

    Tally tally;
    bool framesShown = false;
};

// Installs the headless pieces on the calling thread for as long as it lives and
// starts that thread's machine; each thread may run one.
class HeadlessMachine {
  public:
    explicit HeadlessMachine(std::uint64_t seed);
    ~HeadlessMachine();
    HeadlessMachine(const HeadlessMachine&) = delete;
    HeadlessMachine& operator=(const HeadlessMachine&) = delete;

    // Options > Bet Amount for a coin of 1, 0.5, 0.25, 0.1 or 0.05 dollars.
    static bool setCoin(double dollars);

    TakingView view;

  private:
    SeededRandom random_;
    core::ManualClock clock_;
    NoSound sound_;
};

} // namespace sim
