#include "ui/clock.h"
#include "ui/random.h"

#include "ui/sound.h"

#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <thread>
#include <vector>

namespace {
// Installs a clock for one test and puts the system clock back however it ends.
class ScopedClock {
  public:
    explicit ScopedClock(ui::Clock& clock) { ui::setClock(&clock); }
    ~ScopedClock() { ui::setClock(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};
} // namespace

// The simulator's seeded runs and every recorded game replay these exact draws:
// a change to the generator, its seeding or its mixing must show here first.
TEST(Random, SeededSequenceIsPinned) {
    ui::MixingRandom r(1);
    const double first[] = {0.70292183315885048, 0.52043661993885693, 0.5741057000197225,
                            0.39132860204190445};
    for (double expected : first)
        EXPECT_EQ(r.next(), expected);
    r.mix(43200);
    EXPECT_EQ(r.next(), 0.86490938928860939);
    EXPECT_EQ(r.next(), 0.82606494036098466);
    EXPECT_EQ(ui::MixingRandom().next(), 0.2585243733634266) << "the default seed";
}

// A run of draws made at once is the run of single draws, and leaves the generator
// where the single draws would: the simulators' batches must not change a game.
TEST(Random, ManyDrawsAtOnceAreTheSingleDraws) {
    for (std::size_t n : {0, 1, 441, 1000}) {
        ui::MixingRandom singles(3), batched(3);
        ui::ScriptedRandom script;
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
std::vector<int> ShuffledOneByOne(int count, int passes, ui::DrawPrecision precision,
                                  std::uint64_t seed) {
    ui::MixingRandom random(seed);
    random.mix(1);
    std::vector<int> cards(static_cast<std::size_t>(count));
    std::iota(cards.begin(), cards.end(), 0);
    for (int pass = 0; pass < passes; ++pass)
        for (int j = 0; j < count; ++j)
            std::swap(cards[std::size_t(j)],
                      cards[std::size_t(ui::drawPlace(random.next(), count, precision))]);
    return cards;
}

// A source that mixes a fixed value at the reseed, so that a shuffle replays.
class FixedReseed final : public ui::RandomSource {
  public:
    explicit FixedReseed(std::uint64_t seed) : gen_(seed) {}
    double next() override { return gen_.next(); }
    void nextMany(std::span<double> out) override { gen_.nextMany(out); }
    void reseedFromClock() override { gen_.mix(1); }

  private:
    ui::MixingRandom gen_;
};

// Counts of cards below, at and above one batch, and several batches.
TEST(Shuffle, BatchedDrawsDealWhatOneByOneDraws) {
    for (int count : {1, 52, 104, ui::kShuffleBatch, ui::kShuffleBatch + 1, 300})
        for (auto precision : {ui::DrawPrecision::Double, ui::DrawPrecision::Single}) {
            FixedReseed random(count);
            ui::setRng(&random);
            std::vector<int> cards(static_cast<std::size_t>(count));
            std::iota(cards.begin(), cards.end(), 0);
            ui::shuffleInPasses(count, 20, precision, [&](int j, int k) {
                std::swap(cards[std::size_t(j)], cards[std::size_t(k)]);
            });
            ui::setRng(nullptr);
            EXPECT_EQ(cards, ShuffledOneByOne(count, 20, precision, std::uint64_t(count)))
                << count << " cards";
        }
}

TEST(Random, DrawsLieInTheUnitInterval) {
    ui::MixingRandom r(7);
    for (int i = 0; i < 100000; ++i) {
        double v = r.next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

TEST(Random, ReseedingWithTheSameTimeNeverReplaysDraws) {
    // Two shuffles within the same second must not deal the same deck.
    ui::ManualClock clock;
    clock.setSeconds(43200);
    const ScopedClock installed(clock);
    ui::MixingRandom r(1);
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

    ui::MixingRandom a(5), b(5);
    a.reseedFromClock();
    b.reseedFromClock();
    a.reseedFromClock();
    EXPECT_NE(a.next(), b.next());
}

TEST(Random, SharedSourceCanBeScripted) {
    ui::ScriptedRandom script{0.25, 0.5};
    script.setFallback(0.75);
    ui::setRng(&script);
    EXPECT_EQ(ui::rng().next(), 0.25);
    EXPECT_EQ(ui::rng().next(), 0.5);
    EXPECT_EQ(ui::rng().next(), 0.75);
    ui::rng().reseedFromClock();
    EXPECT_EQ(script.reseeds(), 1);
    ui::setRng(nullptr);
    EXPECT_NE(&ui::rng(), static_cast<ui::RandomSource*>(&script));
}

// A simulator plays one machine a thread: a source, clock or sound player that
// one thread installs must not reach another.
TEST(Registrations, EachThreadHasItsOwn) {
    ui::ScriptedRandom script;
    ui::ManualClock manual;
    ui::RecordingSoundPlayer recording;
    ui::setRng(&script);
    ui::setClock(&manual);
    ui::setSoundPlayer(&recording);
    const void* seen[3] = {};
    ui::ScriptedRandom otherScript;
    std::thread([&] {
        seen[0] = &ui::rng();
        seen[1] = &ui::clock();
        seen[2] = &ui::soundPlayer();
        ui::setRng(&otherScript); // a second machine on its own thread
        ui::setClock(nullptr);
        ui::setSoundPlayer(nullptr);
    }).join();
    EXPECT_NE(seen[0], &script);
    EXPECT_NE(seen[1], &manual);
    EXPECT_NE(seen[2], &recording);
    EXPECT_EQ(&ui::rng(), &script) << "another thread's registration reached this one";
    EXPECT_EQ(&ui::clock(), &manual);
    EXPECT_EQ(&ui::soundPlayer(), &recording);
    ui::setRng(nullptr);
    ui::setClock(nullptr);
    ui::setSoundPlayer(nullptr);
}

TEST(Random, RoughlyUniformOverTwentyPositions) {
    ui::MixingRandom r(99);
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
        EXPECT_EQ(ui::sleepSlice(c.ms), milliseconds(c.ms) + microseconds(200)) << c.ms << " ms";
}
