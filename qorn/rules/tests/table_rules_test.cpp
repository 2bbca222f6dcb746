// The rules a player may choose for the table: the shoe's size, doubles on any
// two cards (which one card can bust) and doubles after a split.
#include "fake_table.h"
#include "rules/blackjack.h"
#include "rules/shoe.h"
#include "rules/state.h"

#include <algorithm>

namespace rules::testing {
namespace {

house::Rules preset(const char* id) {
    return house::presetById(id)->rules;
}

class TableRules : public TableTest {
  protected:
    void TearDown() override {
        resetProgramState(); // the machine's rules again for the next test
        TableTest::TearDown();
    }
};

TEST_F(TableRules, TheShoeHoldsTheChosenDecksAndIsReshuffledAtTheirDepth) {
    for (int decks : house::kDeckChoices) {
        house::Rules r = house::kMachine;
        r.decks = decks;
        ASSERT_TRUE(setHouseRules(r)) << decks;
        ASSERT_EQ(Program.ShoeSize, 52 * decks);
        std::vector<std::int16_t> cards(Program.Shoe.begin() + 1,
                                        Program.Shoe.begin() + 1 + Program.ShoeSize);
        std::sort(cards.begin(), cards.end());
        for (int i = 0; i < Program.ShoeSize; ++i)
            ASSERT_EQ(cards[std::size_t(i)], i + 1) << decks << " decks";
        EXPECT_EQ(Table.ShoePosition, 0);
        EXPECT_EQ(house::reshuffleAfter(r), 45 * decks);
    }
    EXPECT_EQ(house::reshuffleAfter(house::kMachine), 90);
}

TEST_F(TableRules, RulesNoTableDealsAreRefusedAndChangeNothing) {
    ASSERT_TRUE(setHouseRules(preset("six-deck")));
    EXPECT_FALSE(setHouseRules(house::commonGame())); // no limit on a hand's cards
    house::Rules threeDecks = house::kMachine;
    threeDecks.decks = 3;
    EXPECT_FALSE(setHouseRules(threeDecks));
    EXPECT_EQ(houseRules(), preset("six-deck"));
    EXPECT_EQ(Program.ShoeSize, 312);
}

TEST_F(TableRules, ADoubledTwelveThatBustsLosesBothBetsAndTheDealerDrawsNothing) {
    setHouseRules(preset("six-deck"));
    dealHand("TC 2D", "6H 9C", "KS 5S");
    ASSERT_TRUE(view_.isShown(Control::DoubleDown));
    DoubleDown();
    EXPECT_EQ(Table.HandActive, 0);
    EXPECT_EQ(Table.PlayerTotal, 22);
    EXPECT_EQ(Table.DealerCardCount, 2);
    EXPECT_EQ(view_.result, "You Lost");
    EXPECT_EQ(Program.Credits, 90); // 100 less twice the 5 coins
}

TEST_F(TableRules, TheMachineOffersNoDoubleOnTwelveNorAfterASplit) {
    dealHand("TC 2D", "6H 9C");
    EXPECT_FALSE(view_.isShown(Control::DoubleDown));
    resetTableState();
    view_.shown.clear();
    dealHand("5C 5D", "6H 9C", "4S 6S");
    SplitPair();
    EXPECT_EQ(Table.PlayerTotal, 9);
    EXPECT_FALSE(view_.isShown(Control::DoubleDown));
}

TEST_F(TableRules, EachSplitHandMayBeDoubledAndIsPaidOnItsOwnBet) {
    setHouseRules(preset("six-deck"));
    // 8s split against a 6: 8+3 doubled gets a ten (21), 8+2 doubled a nine (19);
    // the dealer's 6+10 draws a 2 for 18.
    dealHand("8C 8D", "6H TC", "3S 2S TD 9D 2C");
    SplitPair();
    ASSERT_EQ(Table.PlayerTotal, 11);
    ASSERT_TRUE(view_.isShown(Control::DoubleDown));
    DoubleDown();
    EXPECT_EQ(Table.PlayerTotal, 21);
    EXPECT_EQ(Table.FirstHandDoubled, 1);
    ASSERT_EQ(Table.SplitHand, 2); // one card, and on to the second hand
    EXPECT_EQ(Table.SecondHandTotal, 10);
    ASSERT_TRUE(view_.isShown(Control::DoubleDown));
    DoubleDown();
    EXPECT_EQ(Table.SecondHandTotal, 19);
    EXPECT_EQ(Table.HandActive, 0);
    EXPECT_EQ(Table.DealerTotal, 18);
    EXPECT_EQ(view_.result, "You Won! / You Won!");
    // 100 less four bets of 5, then each doubled hand paid twice its 10.
    EXPECT_EQ(Program.Credits, 120);
    ASSERT_EQ(view_.settled.size(), 1u);
    EXPECT_EQ(view_.settled[0].wagered, 20);
    EXPECT_TRUE(view_.settled[0].doubled);
}

TEST_F(TableRules, ADoubledSplitHandThatBustsLosesItsDoubleAndTheOtherHandPlaysOn) {
    house::Rules r = preset("six-deck");
    ASSERT_TRUE(setHouseRules(r));
    // 6s split: 6+6 is 12, doubled it gets a king (22); the second hand 6+5 stands
    // on 11 against the dealer's 10+7.
    dealHand("6C 6D", "TH 7C", "6S 5S KD");
    SplitPair();
    ASSERT_EQ(Table.PlayerTotal, 12);
    ASSERT_TRUE(view_.isShown(Control::DoubleDown)); // any two cards
    DoubleDown();
    EXPECT_EQ(Table.PlayerTotal, 22);
    EXPECT_TRUE(view_.isShown(Control::PlayerBusted));
    ASSERT_EQ(Table.SplitHand, 2);
    Stand();
    EXPECT_EQ(Table.HandActive, 0);
    EXPECT_EQ(view_.result, "You Lost / You Lost");
    EXPECT_EQ(Program.Credits, 85); // 100 less 5, 5 and the double's 5
}

} // namespace
} // namespace rules::testing
