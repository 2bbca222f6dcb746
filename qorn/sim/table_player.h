// A blackjack table without a window, played by a strategy table: the rules
// library's own deal, actions, dealer and settlement, on the calling thread with
// that thread's records, view and random source (each registration is per thread).
#pragma once

#include "core/random.h"
#include "ev/strategy.h"
#include "house/rules.h"

#include <cstdint>

namespace qsim {

// Uniform numbers from four interleaved xoshiro256+ streams, made 256 at a
// time so that the shoe's shuffle (2080 draws) reads them from a buffer; the
// reseeds mix a counter instead of the time, so that a seed replays a run.
class SeededRandom final : public core::RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed);
    double next() override {
        if (at_ == kBuffered)
            refill();
        return buffer_[at_++];
    }
    void nextMany(std::span<double> out) override;
    void reseedFromClock() override;
    std::int64_t reseeds() const { return reseeds_; }

  private:
    static constexpr int kLanes = 4;
    static constexpr int kBuffered = 256;
    void refill();

    // Lane i's state is s_[0][i] .. s_[3][i], so that one step of every lane is
    // one loop the compiler can vectorise.
    std::uint64_t s_[4][kLanes];
    double buffer_[kBuffered];
    int at_ = kBuffered;
    std::int64_t reseeds_ = 0;
};

// The seed of job `job` of a run seeded `seed`: independent streams, the same
// for the same seed.
std::uint64_t jobSeed(std::uint64_t seed, int job);

enum class ShoeUse {
    // The game's shoe: its own shuffle, again at the rules' reshuffle point.
    ReshufflePoint,
    // A new shoe before every hand. A hand takes at most 20 cards (ten places
    // each for the player and the dealer), so only the shoe's first 20 places are
    // drawn, uniformly from all its cards: the game's shuffle draws twenty numbers
    // a card for the same result up to its negligible bias.
    FreshEachHand,
};

// Results in coins, the first bet of each hand being `stake` coins.
struct Tally {
    int stake = 1;
    std::int64_t hands = 0;
    std::int64_t net = 0;
    std::int64_t squares = 0; // sum of the squared result of each hand
    std::int64_t shuffles = 0;
    double cpuSeconds = 0; // the playing threads' processor time

    void add(const Tally& other);
    // Per coin of the first bet.
    double mean() const;
    double standardError() const;
};

// The fewest coins on which the rules pay a blackjack whole: one at 2:1, two at
// 3:2, five at 6:5.
int wholeStake(const house::Rules& rules);

// Plays `hands` hands of wholeStake coins with `rules` and `table`'s decisions,
// and no insurance. Thread-safe: each thread plays its own table.
Tally playHands(const house::Rules& rules, const ev::StrategyTable& table, std::int64_t hands,
                std::uint64_t seed, ShoeUse shoe);

} // namespace qsim
