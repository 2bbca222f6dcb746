#include "core/clock.h"
#include "core/random.h"

#include "core/sound.h"

#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <thread>
#include <vector>

namespace {
// Installs a clock for one test and puts the system clock back however it ends.
class ScopedClock {
  public:
    explicit ScopedClock(core::Clock& clock) { core::setClock(&clock); }
    ~ScopedClock() { core::setClock(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};
} // namespace

// The simulator's seeded runs and every recorded game replay these exact draws:
// a change to the generator, its seeding or its mixing must show here first.
TEST(Random, SeededSequenceIsPinned) {
    core::MixingRandom r(1);
    const double first[] = {0.70292183315885048, 0.52043661993885693, 0.5741057000197225,
                            0.39132860204190445};
    for (double expected : first)
        EXPECT_EQ(r.next(), expected);
    r.mix(43200);
    EXPECT_EQ(r.next(), 0.86490938928860939);
    EXPECT_EQ(r.next(), 0.82606494036098466);
    EXPECT_EQ(core::MixingRandom().next(), 0.2585243733634266) << "the default seed";
}

// A run of draws made at once is the run of single draws, and leaves the generator
// where the single draws would: the simulators' batches must not change a game.
TEST(Random, ManyDrawsAtOnceAreTheSingleDraws) {
    for (std::size_t n : {0, 1, 441, 1000}) {
        core::MixingRandom singles(3), batched(3);
        core::ScriptedRandom script;
        std::vector<double> expected(n), got(n), scripted(n);
        for (std::size_t i = 0; i < n; ++i) {
            expected[i] = singles.next();
            script.push(expected[i]);
        }
        batched.nextMany(got);
        EXPECT_EQ(got, expected) << n << " draws";
        script.nextMany(scripted);
        EXPECT_EQ(scripted, expected) << "the plain one-at-a-time form, " << n << " draws";
        EXPECT_EQ(script.drawn(), int(n));
        singles.mix(9);
        batched.mix(9);
        EXPECT_EQ(batched.next(), singles.next()) << "after " << n << " draws";
    }
}

// What the shuffle did before it drew a batch at a time: a draw, then its swap.
std::vector<int> shuffledOneByOne(int count, int passes, core::DrawPrecision precision,
                                  std::uint64_t seed) {
    core::MixingRandom random(seed);
    random.mix(1);
    std::vector<int> cards(static_cast<std::size_t>(count));
    std::iota(cards.begin(), cards.end(), 0);
    for (int pass = 0; pass < passes; ++pass)
        for (int j = 0; j < count; ++j)
            std::swap(cards[std::size_t(j)],
                      cards[std::size_t(core::drawPlace(random.next(), count, precision))]);
    return cards;
}

// A source that mixes a fixed value at the reseed, so that a shuffle replays.
class FixedReseed final : public core::RandomSource {
  public:
    explicit FixedReseed(std::uint64_t seed) : gen_(seed) {}
    double next() override { return gen_.next(); }
    void nextMany(std::span<double> out) override { gen_.nextMany(out); }
    void reseedFromClock() override { gen_.mix(1); }

  private:
    core::MixingRandom gen_;
};

// Counts of cards below, at and above one batch, and several batches.
TEST(Shuffle, BatchedDrawsDealWhatOneByOneDraws) {
    for (int count : {1, 52, 104, core::kShuffleBatch, core::kShuffleBatch + 1, 300})
        for (auto precision : {core::DrawPrecision::Double, core::DrawPrecision::Single}) {
            FixedReseed random(count);
            core::setRng(&random);
            std::vector<int> cards(static_cast<std::size_t>(count));
            std::iota(cards.begin(), cards.end(), 0);
            core::shuffleInPasses(count, 20, precision, [&](int j, int k) {
                std::swap(cards[std::size_t(j)], cards[std::size_t(k)]);
            });
            core::setRng(nullptr);
            EXPECT_EQ(cards, shuffledOneByOne(count, 20, precision, std::uint64_t(count)))
                << count << " cards";
        }
}

TEST(Random, DrawsLieInTheUnitInterval) {
    core::MixingRandom r(7);
    for (int i = 0; i < 100000; ++i) {
        double v = r.next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

TEST(Random, ReseedingWithTheSameTimeNeverReplaysDraws) {
    // Two shuffles within the same second must not deal the same deck.
    core::ManualClock clock;
    clock.setSeconds(43200);
    const ScopedClock installed(clock);
    core::MixingRandom r(1);
    std::vector<std::vector<double>> runs;
    for (int k = 0; k < 3; ++k) {
        r.mix(43200); // the same whole second every time
        std::vector<double> draws;
        for (int i = 0; i < 8; ++i)
            draws.push_back(r.next());
        runs.push_back(draws);
    }
    EXPECT_NE(runs[0], runs[1]);
    EXPECT_NE(runs[1], runs[2]);
    EXPECT_NE(runs[0], runs[2]);

    core::MixingRandom a(5), b(5);
    a.reseedFromClock();
    b.reseedFromClock();
    a.reseedFromClock();
    EXPECT_NE(a.next(), b.next());
}

TEST(Random, SharedSourceCanBeScripted) {
    core::ScriptedRandom script{0.25, 0.5};
    script.setFallback(0.75);
    core::setRng(&script);
    EXPECT_EQ(core::rng().next(), 0.25);
    EXPECT_EQ(core::rng().next(), 0.5);
    EXPECT_EQ(core::rng().next(), 0.75);
    core::rng().reseedFromClock();
    EXPECT_EQ(script.reseeds(), 1);
    core::setRng(nullptr);
    EXPECT_NE(&core::rng(), static_cast<core::RandomSource*>(&script));
}

// A simulator plays one machine a thread: a source, clock or sound player that
// one thread installs must not reach another.
TEST(Registrations, EachThreadHasItsOwn) {
    core::ScriptedRandom script;
    core::ManualClock manual;
    core::RecordingSoundPlayer recording;
    core::setRng(&script);
    core::setClock(&manual);
    core::setSoundPlayer(&recording);
    const void* seen[3] = {};
    core::ScriptedRandom otherScript;
    std::thread([&] {
        seen[0] = &core::rng();
        seen[1] = &core::clock();
        seen[2] = &core::soundPlayer();
        core::setRng(&otherScript); // a second machine on its own thread
        core::setClock(nullptr);
        core::setSoundPlayer(nullptr);
    }).join();
    EXPECT_NE(seen[0], &script);
    EXPECT_NE(seen[1], &manual);
    EXPECT_NE(seen[2], &recording);
    EXPECT_EQ(&core::rng(), &script) << "another thread's registration reached this one";
    EXPECT_EQ(&core::clock(), &manual);
    EXPECT_EQ(&core::soundPlayer(), &recording);
    core::setRng(nullptr);
    core::setClock(nullptr);
    core::setSoundPlayer(nullptr);
}

TEST(Random, RoughlyUniformOverTwentyPositions) {
    core::MixingRandom r(99);
    int counts[20] = {};
    for (int i = 0; i < 200000; ++i)
        ++counts[int(r.next() * 20)];
    for (int c : counts) {
        EXPECT_GT(c, 9400);
        EXPECT_LT(c, 10600);
    }
}

TEST(Clock, SleepSlicesOfLongWaitsStayPositive) {
    using namespace std::chrono;
    struct Case {
        std::int32_t ms;
    } cases[] = {{0}, {10}, {2'147'483}, {2'147'484}, {40 * 60 * 1000}, {INT32_MAX}};
    for (auto c : cases)
        EXPECT_EQ(core::sleepSlice(c.ms), milliseconds(c.ms) + microseconds(200)) << c.ms << " ms";
}
