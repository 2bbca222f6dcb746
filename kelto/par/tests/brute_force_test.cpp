// The enumeration against the engine itself: on reduced machines whose strips are
// cut to two or three symbols, every stop is settled by the engine's SettleSpin and
// the long run is found by iterating the chain those settlements make.
#include "brute_force.h"
#include "par/par.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct MachineCase {
    const char* name;
    const char* regular;
    const char* freeSpin;
    int coins;
    bool bonuses; // the machine wins free spins and pools at this wager
};

void PrintTo(const MachineCase& c, std::ostream* out) {
    *out << c.name;
}

// Relative agreement, or absolute for figures near zero.
void expectSame(double exact, double played, const char* what) {
    EXPECT_NEAR(exact, played, 1e-9 * std::max(1.0, std::abs(played))) << what;
}

class AgainstEveryStop : public ::testing::TestWithParam<MachineCase> {};

TEST_P(AgainstEveryStop, SheetIsWhatTheEnginePaysInTheLongRun) {
    const auto& c = GetParam();
    const par::Reels reels = partest::reelsOf(c.regular, c.freeSpin);
    const par::Sheet sheet = par::compute(*par::enumerate(reels), c.coins);
    std::vector<int> stepClasses;
    for (const auto& step : sheet.steps)
        stepClasses.push_back(step.lineClass);
    const partest::Played played = partest::playEveryStop(reels, c.coins, stepClasses);
    ASSERT_LT(played.poolTail, 1e-13) << "pools beyond the largest the brute force follows";

    if (c.bonuses) {
        EXPECT_GT(played.freeSpinRuns, 0.001);
        EXPECT_GT(played.poolWins, 0.001);
        EXPECT_GT(played.poolReturn, 0.001);
    }
    expectSame(sheet.totalReturn, played.totalReturn, "total return");
    expectSame(sheet.lineReturn, played.lineReturn, "line return");
    expectSame(sheet.freeSpinReturn, played.freeSpinReturn, "free-spin return");
    expectSame(sheet.poolReturn, played.poolReturn, "pool return");
    expectSame(sheet.hitFrequency, played.hitFrequency, "hit frequency");
    expectSame(sheet.freeSpinRuns, played.freeSpinRuns, "free-spin runs");
    expectSame(sheet.poolWins, played.poolWins, "pool wins");
    expectSame(sheet.meanPool, played.meanPool, "mean pool");
    expectSame(sheet.spinSd, played.spinSd, "sd of one spin");
    expectSame(sheet.longRunSd, played.longRunSd, "long-run sd");
    for (std::size_t j = 0; j < sheet.steps.size(); ++j)
        expectSame(sheet.steps[j].chance, played.stepChance[j], "bonus step");
    for (std::size_t l = 0; l < par::kLines; ++l) {
        if (sheet.lines[l].coins == 0)
            continue;
        for (std::size_t k = 0; k < par::kRegularClasses; ++k)
            expectSame(sheet.lines[l].regular[k].probability, played.regularClass[l][k],
                       "pay class");
        for (std::size_t k = 0; k < par::kFreeSpinClasses; ++k)
            expectSame(sheet.lines[l].freeSpin[k].probability, played.freeSpinClass[l][k],
                       "free-spin class");
    }
}

// Every fruit, bolts and Stars on each strip: free spins, pools and every step.
constexpr const char* kEveryBonus = "Star Watermelon Grapes | Star Apple | Star Bolt";
// Cherries in front, bars, nothing that pays; bolts only where one strip fills a line.
constexpr const char* kCherriesAndBars = "Cherries Star Lemon | Bar Cherries | Star Bolt";

INSTANTIATE_TEST_SUITE_P(
    ReducedMachines, AgainstEveryStop,
    ::testing::Values(MachineCase{"EveryBonusFiveCoins", kEveryBonus,
                                  "Star Bar Blank | DoubleBar TripleBar | Bar Star", 5, false},
                      MachineCase{"EveryBonusEightCoins", kEveryBonus,
                                  "Star Bar Blank | DoubleBar TripleBar | Bar Star", 8, true},
                      MachineCase{"EveryBonusThirteenCoins", kEveryBonus,
                                  "Blank Bar | Star TripleBar | DoubleBar Star", 13, true},
                      MachineCase{"CherriesAndBarsThreeCoins", kCherriesAndBars,
                                  "Bar Blank | Star DoubleBar | TripleBar Bar", 3, false},
                      MachineCase{"CherriesAndBarsElevenCoins", kCherriesAndBars,
                                  "Bar Blank | Star DoubleBar | TripleBar Bar", 11, false}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
