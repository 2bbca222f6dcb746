#include "house/rules.h"

#include <gtest/gtest.h>

namespace {

using house::Rules;

Rules standingOnSoft17() {
    Rules r = house::kMachine;
    r.soft17 = house::Soft17::Stand;
    return r;
}

struct DealerCase {
    const char* name;
    Rules rules;
    int total;
    bool soft;
    int cards;
    bool draws;
};

const DealerCase kDealerCases[] = {
    {"hard_16_draws", house::kMachine, 16, false, 2, true},
    {"hard_17_stands", house::kMachine, 17, false, 2, false},
    {"soft_17_draws_on_the_machine", house::kMachine, 17, true, 3, true},
    {"soft_17_stands_where_the_table_says", standingOnSoft17(), 17, true, 3, false},
    {"soft_18_stands", house::kMachine, 18, true, 2, false},
    {"ten_cards_stop_the_machine_dealer", house::kMachine, 12, false, 10, false},
    {"nine_cards_still_draw", house::kMachine, 12, false, 9, true},
    {"no_card_limit_in_the_common_game", house::commonGame(), 12, false, 10, true},
};

class DealerDraws : public testing::TestWithParam<DealerCase> {};

TEST_P(DealerDraws, FollowsTheTable) {
    const DealerCase& c = GetParam();
    EXPECT_EQ(house::dealerDraws(c.rules, c.total, c.soft, c.cards), c.draws);
}

INSTANTIATE_TEST_SUITE_P(Cases, DealerDraws, testing::ValuesIn(kDealerCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Doubling, NineToElevenOnTheMachineAnyTwoInTheCommonGame) {
    for (int total = 4; total <= 21; ++total) {
        EXPECT_EQ(house::mayDouble(house::kMachine, total), total >= 9 && total <= 11) << total;
        EXPECT_TRUE(house::mayDouble(house::commonGame(), total)) << total;
    }
}

TEST(Odds, WinsWholeCoins) {
    EXPECT_EQ(house::kMachine.blackjack.winOn(3), 6);
    EXPECT_EQ(house::kMachine.insurance.winOn(4), 8);
    EXPECT_EQ(house::commonGame().blackjack.winOn(4), 6);
    EXPECT_DOUBLE_EQ(house::commonGame().blackjack.perCoin(), 1.5);
}

TEST(Describe, SaysTheMachinesRulesAndOthers) {
    EXPECT_EQ(
        house::describe(house::kMachine),
        (std::vector<std::string>{"Two decks", "the dealer hits a soft 17", "blackjack pays 2 to 1",
                                  "double on 9, 10 or 11 only, not after a split", "one split"}));
    Rules other = house::commonGame();
    other.decks = 1;
    other.soft17 = house::Soft17::Stand;
    EXPECT_EQ(house::describe(other),
              (std::vector<std::string>{
                  "One deck", "the dealer stands on a soft 17", "blackjack pays 3 to 2",
                  "double on any two cards, also after a split", "one split"}));
    EXPECT_EQ(house::shoeWord(house::kMachine), "two-deck");
}

} // namespace
