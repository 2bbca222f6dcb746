#include "ui/clock.h"
#include "ui/random.h"

#include <gtest/gtest.h>
#include <set>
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
