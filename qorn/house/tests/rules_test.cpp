/*
 * Checks the rule helpers against hand-picked cases: when the dealer draws, which totals may be
 * doubled, that the presets are playable and found both by id and by rules, that every one of the
 * 180 mixes of switches survives toText and fromText, that malformed lines are refused, and the
 * wording of the table line, payouts and descriptions.
 */
#include "house/rules.h"

#include <gtest/gtest.h>

namespace {

using house::Rules;

// The machine with only the soft-17 rule changed, so a case can isolate that one rule.
Rules standingOnSoft17() {
    Rules r = house::kMachine;
    r.soft17 = house::Soft17::Stand;
    return r;
}

// One call of dealerDraws with its expected answer; name becomes the test's name.
struct DealerCase {
    const char* name;
    Rules rules;
    int total;
    bool soft;
    int cards;
    bool draws;
};

// The soft-17 cases use three cards so the card limit plays no part; the limit cases use a hand of
// 12, which draws on its total alone, so only the ten-card limit can stop it.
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

// The lambda names each instance after its case, as in
// Cases/DealerDraws.FollowsTheTable/hard_16_draws.
INSTANTIATE_TEST_SUITE_P(Cases, DealerDraws, testing::ValuesIn(kDealerCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Doubling, NineToElevenOnTheMachineAnyTwoInTheCommonGame) {
    // Every two-card total from 4 (two 2s) to 21.
    for (int total = 4; total <= 21; ++total) {
        EXPECT_EQ(house::mayDouble(house::kMachine, total), total >= 9 && total <= 11) << total;
        EXPECT_TRUE(house::mayDouble(house::commonGame(), total)) << total;
    }
}

TEST(Doubling, TenAndElevenOnly) {
    Rules r = house::kMachine;
    r.doubleOn = house::DoubleOn::TenEleven;
    for (int total = 4; total <= 21; ++total)
        EXPECT_EQ(house::mayDouble(r, total), total == 10 || total == 11) << total;
}

TEST(Presets, TheMachineFirstAndEachPlayableAndKnownByItsRules) {
    const auto all = house::presets();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0].id, "machine");
    EXPECT_EQ(all[0].name, "This machine");
    for (const house::Preset& p : all) {
        EXPECT_TRUE(house::playable(p.rules)) << p.id;
        EXPECT_EQ(house::presetById(p.id), &p) << p.id;
        // presetOf returns the first match, so getting &p back shows no earlier preset has the
        // same rules.
        EXPECT_EQ(house::presetOf(p.rules), &p) << p.id; // no two presets alike
    }
    EXPECT_EQ(house::presetById("nowhere"), nullptr);
    Rules mixed = house::kMachine;
    mixed.decks = 4;
    // Four decks is a known shoe, but no preset has it with the machine's other rules.
    EXPECT_EQ(house::presetOf(mixed), nullptr);
    // The published game deals any number of cards: no table here draws it.
    EXPECT_FALSE(house::playable(house::commonGame()));
}

TEST(RulesText, EveryPlayableMixComesBackAsItWent) {
    // 5 shoes times 2 soft-17 rules times 3 payouts times 3 doubling rules times 2 DAS choices:
    // 180 mixes, each sent through text and back.
    for (int decks : house::kDeckChoices)
        for (auto soft17 : {house::Soft17::Hit, house::Soft17::Stand})
            for (auto bj : {house::Odds{3, 2}, house::Odds{6, 5}, house::Odds{2, 1}})
                for (auto d : {house::DoubleOn::AnyTwo, house::DoubleOn::NineToEleven,
                               house::DoubleOn::TenEleven})
                    for (bool das : {false, true}) {
                        Rules r = house::kMachine;
                        r.decks = decks;
                        r.soft17 = soft17;
                        r.blackjack = bj;
                        r.doubleOn = d;
                        r.doubleAfterSplit = das;
                        const auto back = house::fromText(house::toText(r));
                        ASSERT_TRUE(back) << house::toText(r);
                        EXPECT_EQ(house::toText(*back), house::toText(r));
                        // The round trip also keeps which preset, if any, the rules are.
                        EXPECT_EQ(house::presetOf(*back), house::presetOf(r));
                    }
    EXPECT_EQ(house::toText(house::kMachine),
              "decks=2 soft17=hit blackjack=2:1 double=9-11 das=no");
}

TEST(RulesText, ALineThatIsNoTableIsRefused) {
    // Refused for: no pairs, too few pairs, a shoe of 3, each bad value, an unknown key, a pair
    // without '=', and a sixth pair.
    for (const char* text : {"", "decks=2", "decks=3 soft17=hit blackjack=2:1 double=9-11 das=no",
                             "decks=2 soft17=maybe blackjack=2:1 double=9-11 das=no",
                             "decks=2 soft17=hit blackjack=7:5 double=9-11 das=no",
                             "decks=2 soft17=hit blackjack=2:1 double=8-11 das=no",
                             "decks=2 soft17=hit blackjack=2:1 double=9-11 das=perhaps",
                             "decks=2 soft17=hit blackjack=2:1 double=9-11 das=no extra=1",
                             "decks=2 soft17=hit blackjack=2:1 double=9-11 das",
                             "decks=2 soft17=hit blackjack=2:1 double=9-11 das=no das=no"})
        EXPECT_FALSE(house::fromText(text)) << text;
}

TEST(RulesText, TheTableLine) {
    // The machine's line, with three spaces between parts.
    EXPECT_EQ(house::shortLine(house::kMachine), "2 decks   H17   BJ 2:1   Double 9-11   No DAS");
    EXPECT_EQ(house::shortLine(house::presetById("single-deck")->rules),
              "1 deck   H17   BJ 3:2   Double 10-11   No DAS");
}

TEST(Odds, WinsWholeCoins) {
    // 2:1 on 3 coins: 3 * 2 / 1 = 6.
    EXPECT_EQ(house::kMachine.blackjack.winOn(3), 6);
    EXPECT_EQ(house::kMachine.insurance.winOn(4), 8);
    // 3:2 on 4 coins: 4 * 3 / 2 = 6, a whole number; perCoin gives the exact 1.5.
    EXPECT_EQ(house::commonGame().blackjack.winOn(4), 6);
    EXPECT_DOUBLE_EQ(house::commonGame().blackjack.perCoin(), 1.5);
}

TEST(Describe, SaysTheMachinesRulesAndOthers) {
    EXPECT_EQ(
        house::describe(house::kMachine),
        (std::vector<std::string>{"Two decks", "the dealer hits a soft 17", "blackjack pays 2 to 1",
                                  "double on 9, 10 or 11 only, not after a split", "one split"}));
    Rules other = house::commonGame();
    // One deck and standing on soft 17 change the first two phrases; commonGame supplies the
    // payout and doubling words.
    other.decks = 1;
    other.soft17 = house::Soft17::Stand;
    EXPECT_EQ(house::describe(other),
              (std::vector<std::string>{
                  "One deck", "the dealer stands on a soft 17", "blackjack pays 3 to 2",
                  "double on any two cards, also after a split", "one split"}));
    EXPECT_EQ(house::shoeWord(house::kMachine), "two-deck");
}

} // namespace
