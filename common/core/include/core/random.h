// The one source of uniform random numbers the programs share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>

namespace core {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A uniform number in [0, 1).
    virtual double next() = 0;
    // Fills `out` with the numbers that as many next() calls would give, in turn.
    // A generator overrides it to make a long run of draws without a call each.
    virtual void nextMany(std::span<double> out) {
        for (double& r : out)
            r = next();
    }
    // Stirs the clock into the generator. Never restarts a sequence: two reseeds
    // in the same second still go on to fresh draws.
    virtual void reseedFromClock() = 0;
};

// One step of SplitMix64: turns a seed into well-spread 64-bit values, the way
// xoshiro generators are meant to be seeded.
std::uint64_t splitmix64(std::uint64_t& state);

// xoshiro256** whose reseed mixes the time into the running state.
class MixingRandom final : public RandomSource {
  public:
    explicit MixingRandom(std::uint64_t seed = 0x9E3779B97F4A7C15ull);
    double next() override;
    void nextMany(std::span<double> out) override;
    void reseedFromClock() override;
    // Mixes a given value into the state (what reseedFromClock does with the time).
    void mix(std::uint64_t value);

  private:
    std::uint64_t nextBits();
    std::uint64_t s_[4];
};

// Plays back a script of draws (for tests); when the script runs out it
// repeats `fallback`. Counts reseeds so tests can check when they happen.
class ScriptedRandom final : public RandomSource {
  public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> draws) : draws_(draws) {}
    void push(double v) { draws_.push_back(v); }
    void setFallback(double v) { fallback_ = v; }
    double next() override;
    void reseedFromClock() override { ++reseeds_; }
    int reseeds() const { return reseeds_; }
    int drawn() const { return drawn_; }
    std::size_t remaining() const { return draws_.size(); }

  private:
    std::deque<double> draws_;
    double fallback_ = 0.0;
    int reseeds_ = 0;
    int drawn_ = 0;
};

// The shared source, one registration per thread: the games run on one thread, and
// a simulator plays one machine on each of its threads. Tests swap in their own;
// nullptr puts back the thread's default (seeded from the time).
RandomSource& rng();
void setRng(RandomSource* source);

// How a shuffle turns a draw r in [0, 1) into one of `count` places: the integer
// part of r x count, formed in double or in single precision.
enum class DrawPrecision { Double, Single };

// The place 0..count-1 of a draw. A single-precision product of a draw just below 1
// rounds up to `count`; such a draw is held at the last place.
inline int drawPlace(double r, int count, DrawPrecision precision) {
    const int k = precision == DrawPrecision::Single
                      ? static_cast<int>(static_cast<float>(r) * static_cast<float>(count))
                      : static_cast<int>(r * count);
    return k < 0 ? 0 : k >= count ? count - 1 : k;
}

// The shuffle of both card games: the source is reseeded from the clock, then in each
// of `passes` passes every place 0..count-1 in turn is swapped, by `swap(j, k)`, with a
// place k drawn from the whole range. `swap` must not draw: the draws of up to
// kShuffleBatch places are made at once, ahead of their swaps, which is what makes a
// simulator's shuffles cheap.
inline constexpr int kShuffleBatch = 128;
template <typename Swap>
void shuffleInPasses(int count, int passes, DrawPrecision precision, Swap&& swap) {
    RandomSource& random = rng();
    random.reseedFromClock();
    double draws[kShuffleBatch];
    int places[kShuffleBatch];
    for (int pass = 0; pass < passes; ++pass)
        for (int from = 0; from < count; from += kShuffleBatch) {
            const int n = std::min(kShuffleBatch, count - from);
            random.nextMany({draws, std::size_t(n)});
            for (int i = 0; i < n; ++i)
                places[i] = drawPlace(draws[i], count, precision);
            for (int i = 0; i < n; ++i)
                swap(from + i, places[i]);
        }
}

} // namespace core
