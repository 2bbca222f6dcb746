/*
 * Tests the shoe and the hand arithmetic: card numbers 1 to 104 across two decks, their ranks and
 * values, and hand totals with soft aces. Further tests cover the 20-pass shuffle driven by the
 * fixture's fake random source, the reshuffle point before a deal and in the middle of a hand, and
 * a shoe stacked from card names. The fake counts reseeds and draws and returns a fixed fallback
 * value, which makes the shuffle's result exact.
 */
#include "fake_table.h"

#include "rules/blackjack.h"
#include "rules/shoe.h"
#include "rules/state.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace rules::testing {
namespace {

// The shoe is 1-based: places 1 to ShoeSize must hold each card number from 1 to ShoeSize exactly
// once.
bool shoeIsPermutation() {
    std::vector<std::int16_t> cards(Program.Shoe.begin() + 1,
                                    Program.Shoe.begin() + 1 + Program.ShoeSize);
    std::sort(cards.begin(), cards.end());
    for (int i = 0; i < Program.ShoeSize; ++i)
        if (cards[i] != i + 1)
            return false;
    return true;
}

TEST(RankOf, BothDecksAndKingAtRemainderZero) {
    struct Row {
        std::int16_t card, rank, value;
    };
    // Rank is the card number modulo 13, with remainder 0 read as 13: 39, 52, 91 and 104 are rank
    // 13, while 14, 53 and 66 are aces. Aces are valued 11, ranks 10 to 13 are valued 10, and 58
    // is rank 6, value 6.
    const Row rows[] = {{1, 1, 11},   {10, 10, 10},  {11, 11, 10}, {12, 12, 10}, {13, 13, 10},
                        {14, 1, 11},  {39, 13, 10},  {52, 13, 10}, {53, 1, 11},  {66, 1, 11},
                        {91, 13, 10}, {104, 13, 10}, {58, 6, 6}};
    for (const Row& r : rows) {
        EXPECT_EQ(RankOf(r.card), r.rank) << "card " << r.card;
        EXPECT_EQ(cardValue(r.card), r.value) << "card " << r.card;
    }
}

struct TotalRow {
    const char* name;
    friend void PrintTo(const TotalRow& row, std::ostream* os) { *os << row.name; }
    const char* cards;
    std::int16_t total;
    std::int16_t softAces;
};

class Totals : public TableTest, public ::testing::WithParamInterface<TotalRow> {};

TEST_P(Totals, SoftAcesDropToOneOnlyWhenNeeded) {
    const TotalRow& row = GetParam();
    auto cards = cardsOf(row.cards);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The same cards go into both hands from slot 1, so one row checks both the dealer's and
        // the player's totals.
        Table.DealerCards[i + 1] = cards[i];
        Table.PlayerCards[i + 1] = cards[i];
    }
    ComputeDealerTotal();
    ComputePlayerTotal();
    EXPECT_EQ(Table.DealerTotal, row.total);
    EXPECT_EQ(Table.DealerSoftAces, row.softAces);
    EXPECT_EQ(Table.PlayerTotal, row.total);
    EXPECT_EQ(Table.PlayerSoftAces, row.softAces);
}

// Aces count 11 until the total passes 21, then drop to 1 one at a time. AH 6C TD comes to 27
// until the ace drops, giving 17 with no soft ace. Four aces and a seven start at 51 and drop
// three aces to reach 21, leaving one soft ace. The repeated AC is the second deck's ace.
INSTANTIATE_TEST_SUITE_P(Rules, Totals,
                         ::testing::Values(TotalRow{"blackjack", "AS KD", 21, 1},
                                           TotalRow{"two_aces", "AS AD", 12, 1},
                                           TotalRow{"soft_17", "AH 6C", 17, 1},
                                           TotalRow{"hard_17_after_ten", "AH 6C TD", 17, 0},
                                           TotalRow{"four_aces_and_seven", "AC AD AH AS 7C", 21, 1},
                                           TotalRow{"picture_cards", "JC QD KH", 30, 0},
                                           TotalRow{"second_deck_ace", "AC AC 9D", 21, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

class Shuffle : public TableTest {};

TEST_F(Shuffle, TwentyPassesWithKPinned) {
    // Every draw 0 swaps each place with place 1: one pass rotates the shoe by one.
    random_.setFallback(0.0);
    // The position is set mid-shoe so the test can show that the shuffle resets it to 0.
    Table.ShoePosition = 57;
    ShuffleShoe();
    EXPECT_EQ(random_.reseeds(), 1);
    EXPECT_EQ(random_.drawn(), 20 * Program.ShoeSize);
    EXPECT_EQ(Table.ShoePosition, 0);
    // Twenty one-place rotations of 1..104 leave card 1 at place 21 and put 104 − 20 + 1 = 85 at
    // place 1.
    EXPECT_EQ(Program.Shoe[1], 85);
    EXPECT_EQ(Program.Shoe[20], 104);
    EXPECT_EQ(Program.Shoe[21], 1);
    EXPECT_EQ(Program.Shoe[104], 84);
}

TEST_F(Shuffle, DrawJustBelowOneStaysInTheShoe) {
    // 0.99999999 rounds to 1.0f: the place must still be 104, not 105.
    random_.setFallback(0.99999999);
    ShuffleShoe();
    EXPECT_TRUE(shoeIsPermutation());
}

TEST_F(Shuffle, ReshuffledBeforeTheHandAfterThe91stCard) {
    struct Row {
        std::int16_t used;
        int reseeds;
        std::int16_t positionAfterDeal;
    };
    // With 90 cards used, the deal draws its four from the same shoe, so 90 + 4 = 94. At 91 the
    // shoe is reshuffled first and the deal leaves the position at 4. SetUp reruns for each row so
    // the counts start over.
    for (Row row : {Row{90, 0, 94}, Row{91, 1, 4}}) {
        SetUp();
        Table.ShoePosition = row.used;
        Table.CoinsIn = 1;
        Deal();
        EXPECT_EQ(random_.reseeds(), row.reseeds) << row.used << " cards used";
        EXPECT_EQ(Table.ShoePosition, row.positionAfterDeal) << row.used << " cards used";
    }
}

TEST_F(Shuffle, EmptyShoeMidHandReshufflesTheCardsNotOnTheTable) {
    // 90 used: no reshuffle at the deal, and this hand needs more than the 14 left.
    Table.ShoePosition = 90;
    // The player's ten cards total only 16, so the eight hits end the hand by card count, not by a
    // bust. The deal, the hits and the dealer's two 3s then use up the 14 cards left, so the
    // dealer's further draws come after a reshuffle.
    dealHand("2C 2D", "3C 3D", "2H 2S 2C 2D AC AD AH AS 3H 3S");
    for (int i = 0; i < 8; ++i)
        Hit();
    ASSERT_EQ(Table.HandActive, 0) << "ten cards end the hand and the dealer plays";
    EXPECT_GE(Table.DealerCardCount, 5);
    EXPECT_GE(Table.DealerTotal, 17);
    EXPECT_TRUE(shoeIsPermutation());

    std::vector<std::int16_t> onTable;
    for (int i = 1; i <= kHandSlots; ++i)
        for (std::int16_t c : {Table.PlayerCards[i], Table.DealerCards[i]})
            if (c != 0)
                onTable.push_back(c);
    EXPECT_EQ(std::set<std::int16_t>(onTable.begin(), onTable.end()).size(), onTable.size())
        << "a card on the table was dealt twice";
    // After the mid-hand reshuffle every card on the table must sit in the part of the shoe
    // already dealt, so none of them can be dealt again.
    std::set<std::int16_t> used(Program.Shoe.begin() + 1,
                                Program.Shoe.begin() + 1 + Table.ShoePosition);
    for (std::int16_t c : onTable)
        EXPECT_TRUE(used.count(c)) << "card " << c;
    EXPECT_EQ(random_.reseeds(), 1);
}

TEST_F(Shuffle, StackedShoeKeepsEveryCardOnceAndRefusesBadCards) {
    // The second AS names the other deck's ace, and 10D is read as the same card as TD.
    stackShoe("AS AS 10D");
    EXPECT_EQ(Program.Shoe[1], cardOf("AS"));
    EXPECT_EQ(Program.Shoe[2], cardOf("AS") + 52) << "the second ace of spades is the other deck's";
    EXPECT_EQ(Program.Shoe[3], cardOf("TD"));
    EXPECT_TRUE(shoeIsPermutation());
    // An empty name, a one-character name, a bad rank and a bad suit each throw.
    for (const char* bad : {"", "A", "1S", "AX", "ZS"})
        EXPECT_THROW(cardOf(bad), std::invalid_argument) << bad;
}

} // namespace
} // namespace rules::testing
