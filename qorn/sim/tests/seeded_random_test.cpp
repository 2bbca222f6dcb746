// The simulator's seeded source: every figure qorn-sim prints for a seed rests on
// these exact numbers, whichever vector width the processor gives the generator.
#include "table_player.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SeededRandom, SequenceIsPinned) {
    qsim::SeededRandom random(1);
    EXPECT_EQ(random.next(), 0.021499482642570511);
    EXPECT_EQ(random.next(), 0.27586075476428995);
    std::vector<double> drawn;
    for (int i = 2; i < 300; ++i)
        drawn.push_back(random.next());
    EXPECT_EQ(drawn[255 - 2], 0.30206208385784605) << "the last of the first buffer";
    EXPECT_EQ(drawn[256 - 2], 0.135755562351493) << "the first of the second";
    EXPECT_EQ(drawn[299 - 2], 0.02560559230466608);
    random.reseedFromClock();
    EXPECT_EQ(random.next(), 0.32951852039206564) << "after a reseed";
    EXPECT_EQ(random.reseeds(), 1);
}

// The shuffle takes its draws in runs: a run must be the single draws, across
// buffer boundaries and reseeds.
TEST(SeededRandom, RunsOfDrawsAreTheSingleDraws) {
    for (std::size_t n : {1, 104, 255, 256, 257, 2080}) {
        qsim::SeededRandom singles(7), runs(7);
        std::vector<double> expected, got(n);
        for (int k = 0; k < 2; ++k) {
            singles.next(); // start the run inside a buffer
            runs.next();
            expected.clear();
            for (std::size_t i = 0; i < n; ++i)
                expected.push_back(singles.next());
            runs.nextMany(got);
            EXPECT_EQ(got, expected) << n << " draws, run " << k;
            singles.reseedFromClock();
            runs.reseedFromClock();
        }
        EXPECT_EQ(runs.next(), singles.next()) << "after runs of " << n;
    }
}

} // namespace
