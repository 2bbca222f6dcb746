/*
 * Tests the line tables for regular and free spins, and then SettleSpin on grids placed straight
 * onto the wheels without spinning. Each settlement case shows a grid, sets a wager in coins and
 * clears SpinReady as a finished spin would, then settles. The results are read from machine
 * state, the fake view's recorded calls, the sound records and the random source's reseed count.
 * The cases cover line payouts, the pool growing with stars, the bonus counters, pool and
 * free-spin wins, which cue is chosen and what a minimized window or sound off changes.
 */
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "engine/settle.h"
#include "engine/strips.h"
#include "machine_fixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// ---- line classes ----

struct LineCase {
    const char* name;
    int s1, s2, s3;
    int expectedClass; // -1 for no win
};

class RegularLineClassTest : public ::testing::TestWithParam<LineCase> {};

// Classes are tried in order and the first that fits wins. The rows show stars standing in for
// other symbols, and partial classes counting only from the first wheel: Cherries Cherries Lemon
// is class 7, while Lemon Cherries Cherries pays nothing.
TEST_P(RegularLineClassTest, FirstMatchingClass) {
    const auto& c = GetParam();
    EXPECT_EQ(regularLineClass(c.s1, c.s2, c.s3), c.expectedClass);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RegularLineClassTest,
    ::testing::Values(LineCase{"ThreeStars", Star, Star, Star, 0},
                      LineCase{"StarBarStarIsBarsNotStars", Star, Bar, Star, 1},
                      LineCase{"TwoStarsStandInForWatermelon", Star, Watermelon, Star, 2},
                      LineCase{"Bolts", Bolt, Star, Bolt, 3},
                      LineCase{"Apples", Apple, Apple, Apple, 4},
                      LineCase{"Grapes", Grapes, Grapes, Star, 5},
                      LineCase{"ThreeCherries", Cherries, Cherries, Cherries, 6},
                      LineCase{"CherriesCherriesLemon", Cherries, Cherries, Lemon, 7},
                      LineCase{"StarStarLemon", Star, Star, Lemon, 7},
                      LineCase{"StarLemonLemon", Star, Lemon, Lemon, 8},
                      LineCase{"CherriesBarBar", Cherries, Bar, Bar, 8},
                      LineCase{"LemonCherriesCherriesPaysNothing", Lemon, Cherries, Cherries, -1},
                      LineCase{"LemonStarStarPaysNothing", Lemon, Star, Star, -1},
                      LineCase{"MixedFruit", Apple, Grapes, Apple, -1}),
    [](const auto& row) { return std::string(row.param.name); });

// The free-spin table has its own classes, made of stars and the three bar kinds. A line that
// begins with Blank pays nothing.
class FreeSpinLineClassTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(FreeSpinLineClassTest, FirstMatchingClass) {
    const auto& c = GetParam();
    EXPECT_EQ(freeSpinLineClass(c.s1, c.s2, c.s3), c.expectedClass);
}

INSTANTIATE_TEST_SUITE_P(Lines, FreeSpinLineClassTest,
                         ::testing::Values(LineCase{"ThreeStars", Star, Star, Star, 0},
                                           LineCase{"TripleBars", TripleBar, Star, TripleBar, 1},
                                           LineCase{"DoubleBars", DoubleBar, DoubleBar, Star, 2},
                                           LineCase{"Bars", Bar, Bar, Bar, 3},
                                           LineCase{"MixedBars", Bar, DoubleBar, TripleBar, 4},
                                           LineCase{"BlankBarBarPaysNothing", Blank, Bar, Bar, -1}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- settlement ----

class SettleTest : public enginetest::MachineTest {
  protected:
    // Settles `grid` with a wager of `coins` coins, as after a spin.
    void settle(const std::string& grid, int coins) {
        showGrid(grid);
        setWagerCoins(coins);
        machineState().SpinReady = 0;
        SettleSpin();
    }
};

// Row 1 pays 50 on a 2-coin line and another line pays 1 on a 1-coin line. That gives 50 × 2 ×
// $0.25 + 1 × 1 × $0.25 = $25.25. The one star adds $0.75 to the pool. Credits rise because the
// fake view takes the win when the payoffs are shown.
TEST_F(SettleTest, WorkedExampleTwelveCoinsAt25Cents) {
    auto& m = machineState();
    const auto creditsBefore = m.Credits;
    setWagerCoins(12);
    EXPECT_EQ(m.LineBets, (std::array<std::int16_t, 8>{2, 2, 2, 2, 1, 1, 1, 1}));
    settle("Lemon Lemon Cherries / Bar Star Bar / Lemon Lemon Lemon", 12);
    EXPECT_EQ(m.LinePayout, (std::array<std::int16_t, 8>{0, 50, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(m.SpinWin, 25.25f);
    EXPECT_EQ(m.StarsOnScreen, 1);
    EXPECT_EQ(m.BonusPool, 0.75f);
    EXPECT_EQ(view_.payoffsShown, 1);
    EXPECT_EQ(m.Credits, creditsBefore + 25.25f) << "the fake window takes";
    EXPECT_EQ(winCues(), 1);
    EXPECT_EQ(loseCues(), 0);
    // Back to idle.
    EXPECT_EQ(m.SpinReady, 1);
    EXPECT_EQ(m.Wager, 0);
    EXPECT_EQ(view_.calls.back(), "buttons on");
}

// A win reseeds only once, for the settlement itself; no losing cue is drawn.
TEST_F(SettleTest, StepsRunInOrder) {
    settle("Lemon Lemon Cherries / Bar Star Bar / Lemon Lemon Lemon", 12);
    EXPECT_EQ(view_.calls,
              (std::vector<std::string>{"status", "payoffs", "menus on", "buttons on"}));
    EXPECT_EQ(random_.reseeds(), 1);
}

TEST_F(SettleTest, LinesWithoutCoinsNeitherPayNorAdvance) {
    auto& m = machineState();
    // Three coins: lines 0..2 only. Column 0 (line 3) is watermelons, row 0 is bolts.
    settle("Watermelon Lemon Lemon / Watermelon Lemon Lemon / Watermelon Lemon Lemon", 3);
    EXPECT_EQ(m.LinePayout[3], 0);
    EXPECT_EQ(m.BonusNeedA, 1);
    EXPECT_EQ(loseCues(), 1);
    EXPECT_EQ(view_.payoffsShown, 0);
}

struct PoolCase {
    const char* name;
    int coins;
    const char* grid;
    Money growth;
};

class PoolGrowthTest : public SettleTest, public ::testing::WithParamInterface<PoolCase> {};

// Seven coins never grow the pool, even with three stars showing. At 8 coins it grows $0.75 per
// star, so three stars add $2.25. Growth depends on the stars and does not rise with the wager: 64
// coins with no stars add nothing.
TEST_P(PoolGrowthTest, GrowsWithStarsFromEightCoins) {
    const auto& c = GetParam();
    settle(c.grid, c.coins);
    EXPECT_EQ(machineState().BonusPool, c.growth);
}

INSTANTIATE_TEST_SUITE_P(
    Pool, PoolGrowthTest,
    ::testing::Values(PoolCase{"SevenCoinsNeverGrow", 7,
                               "Star Lemon Lemon / Lemon Star Lemon / Lemon Lemon Star", 0},
                      PoolCase{"EightCoinsOnePerLine", 8,
                               "Star Lemon Lemon / Lemon Lemon Lemon / Lemon Lemon Lemon", 0.75f},
                      PoolCase{"ThreeStarsEightCoins", 8,
                               "Star Lemon Lemon / Lemon Star Lemon / Lemon Lemon Star", 2.25f},
                      PoolCase{"NoStars", 64,
                               "Lemon Lemon Lemon / Lemon Lemon Lemon / Lemon Lemon Lemon", 0}),
    [](const auto& row) { return std::string(row.param.name); });

// Two bolt lines take PoolNeed from 1 to -1 before the payoffs are shown, yet the pool of 40 is
// still intact then; it is paid when the win is taken. SpinWin = 2 lines × 18 × $0.25 × 2 coins +
// 40 = 58. Afterwards the need resets to 3, the pool empties and the pool statistic books the 40.
// Only the pool cue KELTO5 is heard, played asynchronously.
TEST_F(SettleTest, TwoBoltLinesWithOneNeededPayThePoolOnce) {
    auto& m = machineState();
    m.PoolNeed = 1;
    m.BonusPool = 40;
    const auto credits = m.Credits;
    Money poolSeenByPayoffs = -1;
    int needSeenByPayoffs = 99;
    view_.onPayoffs = [&] {
        poolSeenByPayoffs = m.BonusPool;
        needSeenByPayoffs = m.PoolNeed;
        takeWin();
    };
    // Rows 0 and 1 are bolt lines (2 coins each at 16 coins).
    settle("Bolt Bolt Bolt / Bolt Bolt Bolt / Lemon Lemon Lemon", 16);
    EXPECT_EQ(needSeenByPayoffs, -1);
    EXPECT_EQ(poolSeenByPayoffs, 40);
    EXPECT_EQ(m.SpinWin, 2 * 18 * 0.25f * 2 + 40);
    EXPECT_EQ(m.Credits, credits + m.SpinWin);
    EXPECT_EQ(m.PoolNeed, 3);
    EXPECT_EQ(m.BonusPool, 0);
    EXPECT_EQ(m.StatPoolWon, 40);
    EXPECT_EQ(winCues(), 0) << "the pool cue replaces the win cue";
    ASSERT_EQ(sound_.played.size(), 1u);
    EXPECT_EQ(sound_.played[0].path, "/nonexistent/kelto-engine-test/KELTO5.WAV");
    EXPECT_EQ(sound_.played[0].wait, core::Wait::Async);
}

// Clearing the last grapes line (BonusNeedB) with the other two counters already at zero awards
// three free spins and refills the counters to their new-game 1, 3 and 2, which sum to 6.
TEST_F(SettleTest, LastMissingGrapesLineAwardsThreeFreeSpins) {
    auto& m = machineState();
    m.BonusNeedA = 0;
    m.BonusNeedC = 0;
    m.BonusNeedB = 1;
    settle("Grapes Grapes Grapes / Lemon Lemon Lemon / Lemon Lemon Lemon", 1);
    EXPECT_EQ(m.FreeSpinsLeft, 3);
    EXPECT_EQ(m.BonusNeedA + m.BonusNeedB + m.BonusNeedC, 6);
}

// Three apple lines against a need of one leave the counter at 0, not -2.
TEST_F(SettleTest, BonusCountersStopAtZero) {
    auto& m = machineState();
    m.BonusNeedC = 1;
    // Rows 0..2 apples would take three; only one was needed.
    settle("Apple Apple Apple / Apple Apple Apple / Apple Apple Apple", 3);
    EXPECT_EQ(m.BonusNeedC, 0);
}

// BuildWheels must run after InFreeSpin is set, so the strips hold the bar symbols that showGrid
// searches for. With one coin per line, 100 + 10 pays 110 × $0.25 = $27.50, all counted as
// free-spin winnings. The pool stays at 5 despite the star line.
TEST_F(SettleTest, FreeSpinPaysFromItsTableAndCountsTheWin) {
    auto& m = machineState();
    m.InFreeSpin = 1;
    BuildWheels();
    m.PoolNeed = 1;
    m.BonusPool = 5;
    // Row 0: Star Star Star (100); row 1: Bar DoubleBar TripleBar (10); row 2: Blank Bar Bar (0).
    settle("Star Star Star / Bar DoubleBar TripleBar / Blank Bar Bar", 3);
    EXPECT_EQ(m.LinePayout[0], 100);
    EXPECT_EQ(m.LinePayout[1], 10);
    EXPECT_EQ(m.LinePayout[2], 0);
    EXPECT_EQ(m.SpinWin, 110 * 0.25f);
    EXPECT_EQ(m.StatFreeSpinWon, 110 * 0.25f);
    EXPECT_EQ(m.BonusPool, 5) << "free spins do not grow the pool";
}

// While minimized, no payoffs are shown, yet the $25.25 still reaches credits, and no cue is
// played.
TEST_F(SettleTest, MinimizedWindowStillTakesTheWin) {
    auto& m = machineState();
    view_.minimized = true;
    const auto credits = m.Credits;
    settle("Lemon Lemon Cherries / Bar Star Bar / Lemon Lemon Lemon", 12);
    EXPECT_EQ(view_.payoffsShown, 0);
    EXPECT_EQ(m.Credits, credits + 25.25f);
    EXPECT_TRUE(sound_.played.empty()) << "no cue while minimized";
}

// Minimized pool win: one coin on a bolt line pays 18 × $0.25 = $4.50, plus the pool of 12, for
// $16.50. The pool is booked and its need reset to 3.
TEST_F(SettleTest, MinimizedPoolWinIsCreditedAndBooked) {
    auto& m = machineState();
    view_.minimized = true;
    m.PoolNeed = 1;
    m.BonusPool = 12;
    const auto credits = m.Credits;
    settle("Bolt Bolt Bolt / Lemon Lemon Lemon / Lemon Lemon Lemon", 1);
    EXPECT_EQ(m.Credits, credits + 18 * 0.25f + 12);
    EXPECT_EQ(m.StatPoolWon, 12);
    EXPECT_EQ(m.PoolNeed, 3);
}

// The losing cue is chosen by its own draw, played synchronously, and costs a second reseed.
TEST_F(SettleTest, LosingSpinKeepsCreditsAndPlaysOneLosingCue) {
    auto& m = machineState();
    const auto credits = m.Credits;
    random_.push(0.7); // floor(0.7 * 3) = 2
    settle("Lemon Lemon Lemon / Lemon Lemon Lemon / Lemon Lemon Lemon", 8);
    EXPECT_EQ(m.Credits, credits);
    ASSERT_EQ(sound_.played.size(), 1u);
    EXPECT_EQ(sound_.played[0].path, "/nonexistent/kelto-engine-test/KELTO2.WAV");
    EXPECT_EQ(sound_.played[0].wait, core::Wait::Sync);
    EXPECT_EQ(random_.reseeds(), 2) << "settlement and the losing cue each reseed";
}

// A win draws its cue too, offset by one past the losing cues' range, and plays it synchronously.
TEST_F(SettleTest, WinCueChosenByTheDraw) {
    random_.push(0.5); // floor(0.5 * 3) + 1 = 2 -> KELTOB
    settle("Cherries Lemon Lemon / Lemon Lemon Lemon / Lemon Lemon Lemon", 1);
    ASSERT_EQ(sound_.played.size(), 1u);
    EXPECT_EQ(sound_.played[0].path, "/nonexistent/kelto-engine-test/KELTOB.WAV");
    EXPECT_EQ(sound_.played[0].wait, core::Wait::Sync);
}

// Sound off silences both outcomes, so neither the losing nor the winning settlement records a
// play.
TEST_F(SettleTest, SoundOffSilencesTheOutcome) {
    machineState().SoundOn = 0;
    settle("Lemon Lemon Lemon / Lemon Lemon Lemon / Lemon Lemon Lemon", 8);
    settle("Cherries Lemon Lemon / Lemon Lemon Lemon / Lemon Lemon Lemon", 8);
    EXPECT_TRUE(sound_.played.empty());
}

} // namespace
