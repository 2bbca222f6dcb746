// The machine's own sheets: figures that follow from the strips by hand, and what
// the wager must and must not change.
#include "engine/strips.h"
#include "par/par.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each regular strip holds one Star in 20 positions, so three Stars on any line
// come one spin in 8,000; three Bars need Bar or Star on each wheel of the line,
// but not three Stars.
TEST(GameSheet, HandCountedLineOdds) {
    const par::Sheet sheet = par::compute(8);
    for (int line = 0; line < par::kLines; ++line)
        EXPECT_DOUBLE_EQ(sheet.lines[std::size_t(line)].regular[0].probability, 1.0 / 8000)
            << "line " << line + 1;
    // Lines 1 to 7 read one wheel of each strip (2, 2 and 1 Bars); line 8 reads
    // three wheels of strip 2 (1 Bar).
    EXPECT_DOUBLE_EQ(sheet.lines[0].regular[1].probability, (3.0 * 3 * 2 - 1) / 8000);
    EXPECT_DOUBLE_EQ(sheet.lines[7].regular[1].probability, (2.0 * 2 * 2 - 1) / 8000);
}

// In the long run a pool pays out exactly what the Stars put in: three coins a Star
// from eight coins on, and nothing below.
TEST(GameSheet, PoolReturnsWhatTheStarsPutIn) {
    const par::Reels reels = par::gameReels();
    double starsPerSpin = 0;
    for (int w = 0; w < par::kWheels; ++w) {
        const auto& strip = reels.regular[std::size_t(engine::StripForWheel(w))];
        starsPerSpin +=
            double(std::count(strip.begin(), strip.end(), engine::Star)) / double(strip.size());
    }
    for (int coins : {1, 7, 8, 9, 13, 64}) {
        const par::Sheet sheet = par::compute(coins);
        const double put = coins >= 8 ? 3 * starsPerSpin : 0;
        EXPECT_NEAR(sheet.poolReturn * coins, put, 1e-12) << coins << " coins";
        EXPECT_GT(sheet.poolWins, 0) << coins << " coins";
    }
}

// The pool's share at eight coins is exactly 16.875%: printed at two places it rounds
// up, as the number pictures round every half, in kelto-par as in the Odds window.
TEST(GameSheet, PercentsRoundHalvesAwayFromZero) {
    const double pool = par::compute(8).poolReturn;
    ASSERT_NEAR(pool, 0.16875, 1e-12); // a hair below it, as summed
    const struct {
        double share;
        int decimals;
        const char* text;
    } cases[] = {
        {pool, 2, "16.88%"}, {pool, 3, "16.875%"},    {0.16875, 2, "16.88%"},
        {0.0, 2, "0.00%"},   {1.10445, 2, "110.45%"}, {0.000125, 4, "0.0125%"},
        {0.5, 0, "50%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(par::percentText(c.share, c.decimals), c.text)
            << c.share << " at " << c.decimals << " places";
}

// Sixty-four coins are eight on every line: the lines and free spins pay eight
// times what one coin a line makes, while the Stars still put three coins each into
// the pool, so the pool's share falls to an eighth.
TEST(GameSheet, EightCoinsALineScaleOneCoinALineButNotThePool) {
    const par::Sheet one = par::compute(8);
    const par::Sheet eight = par::compute(64);
    for (auto [a, b] : {std::pair{one.lineReturn, eight.lineReturn},
                        {one.freeSpinReturn, eight.freeSpinReturn},
                        {one.hitFrequency, eight.hitFrequency},
                        {one.freeSpinRuns, eight.freeSpinRuns},
                        {one.poolWins, eight.poolWins},
                        {one.meanPool, eight.meanPool},
                        {one.poolReturn / 8, eight.poolReturn}})
        EXPECT_NEAR(a, b, 1e-12 * std::max(1.0, a));
    for (auto [a, b] : {std::pair{one.lineSd, eight.lineSd},
                        {one.freeSpinSd, eight.freeSpinSd},
                        {one.freeSpinRunMean, eight.freeSpinRunMean}})
        EXPECT_NEAR(8 * a, b, 1e-9 * b);
}

// Only lines that carry coins count: fewer than eight coins leave lines out of the
// bonus steps and the hits, so more coins never lower the chances.
TEST(GameSheet, MoreLinesMoreChances) {
    par::Sheet before = par::compute(1);
    for (int coins = 2; coins <= 8; ++coins) {
        const par::Sheet sheet = par::compute(coins);
        EXPECT_GT(sheet.hitFrequency, before.hitFrequency) << coins;
        for (std::size_t j = 0; j < sheet.steps.size(); ++j)
            EXPECT_GE(sheet.steps[j].chance, before.steps[j].chance) << coins;
        EXPECT_GE(sheet.freeSpinRuns, before.freeSpinRuns) << coins;
        before = sheet;
    }
}

TEST(ReturnBand, NarrowsWithTheSquareRootOfTheSpins) {
    const par::Sheet sheet = par::compute(8);
    const par::Band small = par::returnBand(sheet, 1e5);
    const par::Band large = par::returnBand(sheet, 1e7);
    EXPECT_LT(small.low, sheet.totalReturn);
    EXPECT_GT(small.high, sheet.totalReturn);
    EXPECT_NEAR((small.high - small.low) / (large.high - large.low), 10, 1e-9);
    // The spread of one spin is far larger than any return: a single spin's band
    // starts at nothing.
    EXPECT_EQ(par::returnBand(sheet, 1).low, 0);
}

} // namespace
