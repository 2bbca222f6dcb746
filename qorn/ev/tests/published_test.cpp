// Figures a reader can check against published tables of the common two-deck
// game (dealer hits soft 17, blackjack 3 to 2, double on any two cards and after
// a split, no surrender): its basic strategy and what that strategy returns.
#include "ev/engine.h"

#include <gtest/gtest.h>

#include <string>

namespace ev {
namespace {

class CommonGame : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        engine = new Engine(house::commonGame());
        table = new StrategyTable(engine->strategyTable());
    }
    static void TearDownTestSuite() {
        delete table;
        delete engine;
    }
    static Engine* engine;
    static StrategyTable* table;
};
Engine* CommonGame::engine = nullptr;
StrategyTable* CommonGame::table = nullptr;

// Published basic strategy returns -0.4% to -0.5% for this game (house edge
// tables: one deck -0.02%, two decks -0.32%, soft 17 hit -0.20%, no resplit
// -0.03%, double after split +0.13%: -0.44%).
TEST_F(CommonGame, BasicStrategyReturnsLessThanHalfAPercentBelowEven) {
    const double value = engine->tableReturn(*table).value;
    EXPECT_GT(value, -0.005);
    EXPECT_LT(value, -0.004);
    // Playing on the cards seen can only do better, and not by much.
    const double best = engine->bestReturn().value;
    EXPECT_GT(best, value);
    EXPECT_LT(best - value, 0.0005);
}

// A blackjack paid 2 to 1 instead of 3 to 2 is worth about 2.3 points.
TEST_F(CommonGame, BlackjackPaidTwoToOneAddsAboutTwoPointThreePoints) {
    house::Rules rules = house::commonGame();
    rules.blackjack = {2, 1};
    Engine twoToOne(rules);
    const double gain =
        twoToOne.tableReturn(twoToOne.strategyTable()).value - engine->tableReturn(*table).value;
    EXPECT_NEAR(gain, 0.023, 0.001);
}

struct ChartCell {
    const char* hand; // "hard 16", "soft 18", "pair 8"
    int up;           // 1 = ace
    Action action;
};

// Cells of the published two-deck chart for this game that no rule-of-thumb
// detail moves.
const ChartCell kChart[] = {
    {"hard 16", 10, Action::Hit},   {"hard 13", 2, Action::Stand},  {"hard 12", 2, Action::Hit},
    {"hard 12", 4, Action::Stand},  {"hard 11", 1, Action::Double}, {"hard 10", 9, Action::Double},
    {"hard 9", 2, Action::Double},  {"hard 9", 7, Action::Hit},     {"soft 13", 4, Action::Hit},
    {"soft 13", 5, Action::Double}, {"soft 17", 2, Action::Hit},    {"soft 18", 2, Action::Double},
    {"soft 18", 7, Action::Stand},  {"soft 18", 9, Action::Hit},    {"soft 19", 6, Action::Double},
    {"soft 19", 5, Action::Stand},  {"pair 1", 1, Action::Split},   {"pair 2", 2, Action::Split},
    {"pair 4", 4, Action::Hit},     {"pair 4", 5, Action::Split},   {"pair 5", 9, Action::Double},
    {"pair 8", 10, Action::Split},  {"pair 9", 7, Action::Stand},   {"pair 9", 8, Action::Split},
    {"pair 10", 6, Action::Stand},
};

TEST_F(CommonGame, TheTableIsThePublishedChart) {
    for (const ChartCell& c : kChart) {
        const std::string name = c.hand;
        const int n = std::stoi(name.substr(5));
        const ActionValues& cell = name.starts_with("hard")   ? table->hard(n, c.up)
                                   : name.starts_with("soft") ? table->soft(n, c.up)
                                                              : table->pair(n, c.up);
        EXPECT_EQ(actionName(cell.best()), std::string(actionName(c.action)))
            << name << " against " << valueName(c.up);
    }
}

} // namespace
} // namespace ev
