// Whole hands played from a stacked shoe against the fake window.
#include "fake_table.h"

#include "rules/blackjack.h"
#include "rules/state.h"

namespace rules::testing {
namespace {

using Hands = TableTest;

bool anyActionShown(const FakeTable& v) {
    return v.isShown(Control::Stand) || v.isShown(Control::Hit) || v.isShown(Control::DoubleDown) ||
           v.isShown(Control::Split);
}

TEST_F(Hands, BlackjackAgainstNineSevenPaysThreeTimesAtTheDeal) {
    dealHand("AS KD", "9H 7C");
    EXPECT_FALSE(anyActionShown(view_));
    EXPECT_EQ(view_.result, "Blackjack Pays 2-1!");
    EXPECT_EQ(Program.Credits, 95 + 15);
    EXPECT_EQ(view_.read(Readout::Credits), "Credits: 110");
    EXPECT_EQ(view_.read(Readout::DealerTotal), "16") << "hole card turned up";
    EXPECT_EQ(view_.drawn.back().card, cardOf("7C"));
    EXPECT_EQ(view_.drawn.back().at, (Place{130, 45}));
    EXPECT_EQ(view_.countSounds(Sound::Win), 1);
    EXPECT_EQ(view_.countSounds(Sound::Card), 4);
    EXPECT_EQ(Table.HandActive, 0);
    EXPECT_EQ(Table.CoinsIn, 0);
    EXPECT_EQ(view_.read(Readout::CoinsIn), "Coins In: 5") << "keeps the last stake";
    EXPECT_TRUE(view_.blinking);
}

TEST_F(Hands, DealDrawsHoleCardFaceDownAndShowsOnlyTheUpCard) {
    dealHand("TC 8D", "9H 7C");
    ASSERT_EQ(view_.drawn.size(), 4u);
    EXPECT_EQ(view_.drawn[0].at, (Place{50, 210}));
    EXPECT_EQ(view_.drawn[1].at, (Place{50, 45}));
    EXPECT_EQ(view_.drawn[2].at, (Place{130, 210}));
    EXPECT_EQ(view_.drawn[3].card, 0) << "the hole card is a back";
    EXPECT_EQ(view_.read(Readout::DealerTotal), "9");
    EXPECT_EQ(view_.read(Readout::PlayerTotal), "18");
    EXPECT_EQ(Table.DealerTotal, 16);
    EXPECT_EQ(view_.insuranceDialogs, 0);
}

TEST_F(Hands, BlackjackAgainstDealerBlackjackWithTwoChipInsurance) {
    view_.chipClicks = {2};
    dealHand("AS KD", "AH QC");
    EXPECT_EQ(view_.insuranceDialogs, 1);
    EXPECT_EQ(view_.messages, (std::vector<std::string>{
                                  "Dealer has Blackjack.  Your insurance bet of $2 paid $4!"}));
    EXPECT_EQ(view_.titles, (std::vector<std::string>{"ZUNO Video Blackjack"}));
    EXPECT_EQ(view_.result, "Push");
    // 100 - 5 stake - 2 insurance + 6 insurance + 5 stake back.
    EXPECT_EQ(Program.Credits, 104);
    EXPECT_FALSE(anyActionShown(view_));
}

TEST_F(Hands, LostInsuranceLeavesThePlayerToAct) {
    view_.chipClicks = {3};
    dealHand("TC TD", "AH 5C");
    EXPECT_EQ(view_.lastMessage(),
              "Dealer doesn't have Blackjack.  You lost your insurance bet of $3.");
    EXPECT_EQ(Program.Credits, 92);
    EXPECT_EQ(view_.read(Readout::Credits), "Credits: 92");
    EXPECT_TRUE(view_.isShown(Control::Stand));
    EXPECT_TRUE(view_.isShown(Control::Hit));
    EXPECT_TRUE(view_.isShown(Control::Split));
    EXPECT_FALSE(view_.isShown(Control::DoubleDown));
    EXPECT_EQ(Table.HandActive, 1);
    EXPECT_EQ(view_.read(Readout::DealerTotal), "11") << "the hole card stays down";
}

TEST_F(Hands, InsuranceChipAboveTheCreditsIsRefusedAndTheDialogStaysOpen) {
    Program.Credits = 10;
    view_.chipClicks = {7, 3};
    dealHand("TC TD", "AH 5C");
    ASSERT_EQ(view_.messages.size(), 2u);
    EXPECT_EQ(view_.messages[0], "You do not have enough credits to make that insurance bet.");
    EXPECT_EQ(Program.InsuranceBet, 3);
    EXPECT_EQ(Program.Credits, 2);
    EXPECT_FALSE(view_.isShown(Control::Split)) << "2 credits do not cover the 5 coins in";
}

TEST_F(Hands, InsuranceChipIsIndependentOfTheStake) {
    Program.Credits = 20;
    EXPECT_TRUE(insuranceChipClicked(10));
    EXPECT_EQ(Program.InsuranceBet, 10);
    EXPECT_TRUE(insuranceChipClicked(0));
    EXPECT_EQ(Program.InsuranceBet, 0);
}

struct OfferRow {
    const char* name;
    friend void PrintTo(const OfferRow& row, std::ostream* os) { *os << row.name; }
    const char* player;
    bool doubleDown;
    bool split;
};

class Offers : public TableTest, public ::testing::WithParamInterface<OfferRow> {};

TEST_P(Offers, DoubleOnNineToElevenSplitOnSameRank) {
    dealHand(GetParam().player, "9H 7C");
    EXPECT_TRUE(view_.isShown(Control::Stand));
    EXPECT_TRUE(view_.isShown(Control::Hit));
    EXPECT_EQ(view_.isShown(Control::DoubleDown), GetParam().doubleDown);
    EXPECT_EQ(view_.isShown(Control::Split), GetParam().split);
}

INSTANTIATE_TEST_SUITE_P(Rules, Offers,
                         ::testing::Values(OfferRow{"king_queen_no_pair", "KC QD", false, false},
                                           OfferRow{"two_tens", "TC TD", false, true},
                                           OfferRow{"nine", "5C 4D", true, false},
                                           OfferRow{"ten_pair_of_fives", "5C 5D", true, true},
                                           OfferRow{"eleven", "6C 5D", true, false},
                                           OfferRow{"twelve", "8C 4D", false, false},
                                           OfferRow{"eight_pair_of_fours", "4C 4D", false, true},
                                           OfferRow{"soft_19", "AC 8D", false, false},
                                           OfferRow{"two_aces", "AC AD", false, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Hands, DoubleAndSplitNeedTheCreditsToCoverTheStake) {
    Program.Credits = 9;
    dealHand("5C 5D", "9H 7C");
    EXPECT_FALSE(view_.isShown(Control::DoubleDown));
    EXPECT_FALSE(view_.isShown(Control::Split));
}

struct DealerRow {
    const char* name;
    friend void PrintTo(const DealerRow& row, std::ostream* os) { *os << row.name; }
    const char* dealer;
    const char* draws;
    std::int16_t cards;
    std::int16_t total;
};

class DealerDraws : public TableTest, public ::testing::WithParamInterface<DealerRow> {};

TEST_P(DealerDraws, HitsSoft17StandsOnHard17) {
    dealHand("TC 9D", GetParam().dealer, GetParam().draws);
    Stand();
    EXPECT_EQ(Table.DealerCardCount, GetParam().cards);
    EXPECT_EQ(Table.DealerTotal, GetParam().total);
    EXPECT_EQ(view_.read(Readout::DealerTotal), std::to_string(GetParam().total));
    EXPECT_EQ(Table.HandActive, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DealerDraws,
    ::testing::Values(DealerRow{"soft_17_draws", "AH 6C", "4D", 3, 21},
                      DealerRow{"soft_17_hole_ace_draws", "6H AC", "2D", 3, 19},
                      DealerRow{"hard_17_stands", "TH 7C", "4D", 2, 17},
                      DealerRow{"ace_six_ten_is_hard_17", "AH 6C", "TD 4D", 3, 17},
                      DealerRow{"sixteen_draws_to_bust", "TH 6C", "8D", 3, 24}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Hands, DealerCardsDealtAtOverlappingPlaces) {
    dealHand("TC 9D", "2H 3C", "2D 3D 8H");
    Stand();
    ASSERT_EQ(Table.DealerCardCount, 5);
    EXPECT_EQ(Table.DealerTotal, 18);
    // Cards 3, 4, 5 at 210, 235, 260 in the window-start layout.
    std::vector<std::int16_t> xs;
    for (const auto& d : view_.drawn)
        if (d.at.y == 45 && d.card != 0)
            xs.push_back(d.at.x);
    EXPECT_EQ(xs, (std::vector<std::int16_t>{50, 130, 210, 235, 260}));
}

TEST_F(Hands, SplitAcesGetOneCardEachAndPayEvenMoney) {
    dealHand("AC AD", "TH 7C", "9S TS");
    ASSERT_TRUE(view_.isShown(Control::Split));
    SplitPair();
    EXPECT_FALSE(anyActionShown(view_));
    EXPECT_EQ(Table.PlayerCards[2], cardOf("9S"));
    EXPECT_EQ(Table.PlayerCards[7], cardOf("TS"));
    EXPECT_EQ(Table.PlayerTotal, 20);
    EXPECT_EQ(Table.SecondHandTotal, 21);
    EXPECT_EQ(Table.DealerCardCount, 2);
    EXPECT_EQ(view_.result, "You Won! / You Won!");
    // 100 - 5 - 5 for the split, then CoinsIn (10) per won hand.
    EXPECT_EQ(Program.Credits, 110);
    EXPECT_TRUE(view_.isShown(Control::HandTwoLabel));
    EXPECT_TRUE(view_.isShown(Control::SecondHandTotal));
}

TEST_F(Hands, SplitMovesTheSecondCardAndDealsOneToEachHand) {
    dealHand("8C 8D", "TH 7C", "3S 2S");
    SplitPair();
    EXPECT_EQ(Table.CoinsIn, 10);
    EXPECT_EQ(Program.Credits, 90);
    EXPECT_EQ(view_.read(Readout::CoinsIn), "Coins In: 10");
    EXPECT_EQ(view_.repaints, 1);
    EXPECT_EQ(Table.PlayerCards[6], cardOf("8D"));
    EXPECT_EQ(view_.read(Readout::PlayerTotal), "11");
    EXPECT_EQ(view_.read(Readout::SecondHandTotal), "10");
    EXPECT_EQ(Table.PlayerCardCount, 2);
    EXPECT_EQ(Table.SplitHand, 1);
    ASSERT_GE(view_.drawn.size(), 3u);
    auto n = view_.drawn.size();
    EXPECT_EQ(view_.drawn[n - 3].at, (Place{250, 210}));
    EXPECT_EQ(view_.drawn[n - 2].at, (Place{75, 210}));
    EXPECT_EQ(view_.drawn[n - 1].at, (Place{275, 210}));
}

struct SplitPlaceRow {
    const char* name;
    friend void PrintTo(const SplitPlaceRow& row, std::ostream* os) { *os << row.name; }
    CardMode mode;
    HitStandX underSecond;
    Place secondHandThirdCard;
};

class SecondSplitHand : public TableTest, public ::testing::WithParamInterface<SplitPlaceRow> {};

TEST_P(SecondSplitHand, FiveCardFirstHandEndsAndHitStandMoveUnderTheSecond) {
    const SplitPlaceRow& row = GetParam();
    Table.layout = layoutAfterSwitch(row.mode);
    dealHand("2C 2D", "TH 7C", "2H 9S 2S 3C 3D 5H");
    SplitPair();
    Hit();
    Hit();
    EXPECT_EQ(Table.SplitHand, 1);
    Hit(); // fifth card of the first hand: 2 2 2 3 3 = 12, it ends by itself
    EXPECT_EQ(Table.SplitHand, 2);
    EXPECT_EQ(Table.PlayerCardCount, 2);
    EXPECT_EQ(view_.hitStand, row.underSecond);
    EXPECT_TRUE(view_.isShown(Control::Hit));

    Hit(); // 2 + 9 + 5 = 16 on the second hand
    EXPECT_EQ(view_.drawn.back().at, row.secondHandThirdCard);
    EXPECT_EQ(view_.read(Readout::SecondHandTotal), "16");
    Stand();
    EXPECT_EQ(view_.hitStand, (HitStandX{80, 120}));
    EXPECT_EQ(Table.HandActive, 0);
    EXPECT_EQ(view_.result, "You Lost / You Lost");
}

INSTANTIATE_TEST_SUITE_P(
    BothModes, SecondSplitHand,
    ::testing::Values(SplitPlaceRow{"small", CardMode::Small, {280, 320}, {282, 210}},
                      SplitPlaceRow{"large", CardMode::Large, {400, 440}, {460, 310}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Hands, FiveCardSecondHandEndsAndTheDealerPlays) {
    dealHand("2C 2D", "TH 6C", "TS 2H 2S 3C 4D", 4);
    SplitPair();
    Stand(); // first hand 2 + T = 12 stands
    Hit();
    Hit();
    Hit(); // second hand 2 2 2 3 4 = 13 in five cards
    EXPECT_EQ(Table.HandActive, 0);
    EXPECT_EQ(Table.DealerCardCount, 3) << "the dealer drew to 16";
}

TEST_F(Hands, BothSplitHandsBustWithoutTheDealerDrawing) {
    dealHand("8C 8D", "TH 6C", "TS TD 9C 9D");
    SplitPair();
    Hit();
    EXPECT_TRUE(view_.isShown(Control::PlayerBusted));
    EXPECT_EQ(Table.SplitHand, 2);
    Hit();
    EXPECT_TRUE(view_.isShown(Control::SecondHandBusted));
    EXPECT_EQ(Table.DealerCardCount, 2);
    EXPECT_EQ(view_.read(Readout::DealerTotal), "16");
    EXPECT_EQ(view_.result, "You Lost / You Lost");
    EXPECT_EQ(view_.hitStand, (HitStandX{80, 120}));
    EXPECT_EQ(Program.Credits, 90);
}

struct DoubleRow {
    const char* name;
    friend void PrintTo(const DoubleRow& row, std::ostream* os) { *os << row.name; }
    const char* dealer;
    const char* dealerDraws;
    const char* result;
    std::int16_t credits;
};

class DoubledTenDrawsAnAce : public TableTest, public ::testing::WithParamInterface<DoubleRow> {};

TEST_P(DoubledTenDrawsAnAce, TwentyOneInThreeCardsIsNoBlackjack) {
    dealHand("6C 4D", GetParam().dealer, std::string("AS ") + GetParam().dealerDraws);
    ASSERT_TRUE(view_.isShown(Control::DoubleDown));
    DoubleDown();
    EXPECT_EQ(Table.PlayerTotal, 21);
    EXPECT_EQ(Table.PlayerCardCount, 3);
    EXPECT_EQ(view_.drawn[4].at, (Place{210, 210}));
    EXPECT_EQ(view_.result, std::string(GetParam().result));
    EXPECT_EQ(Program.Credits, GetParam().credits);
    EXPECT_EQ(Table.LastBet, 5) << "the re-bet repeats the undoubled stake";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DoubledTenDrawsAnAce,
    ::testing::Values(DoubleRow{"dealer_17_pays_double_stake", "TH 7C", "", "You Won!", 110},
                      DoubleRow{"dealer_21_pushes", "TH 6C", "5D", "Push", 100}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Hands, UnsplitHandOfTenCardsStandsByItself) {
    dealHand("2C 2D", "TS 8S", "2H 2S 2C 2D AC AD AH AS");
    for (int i = 0; i < 8; ++i)
        Hit();
    EXPECT_EQ(Table.PlayerCardCount, 10);
    EXPECT_EQ(Table.PlayerTotal, 16);
    EXPECT_EQ(Table.HandActive, 0);
    EXPECT_EQ(view_.result, "You Lost");
    Hit(); // a stray click after the hand cannot reach an eleventh slot
    EXPECT_EQ(Table.PlayerCardCount, 10);
}

TEST_F(Hands, DealerHandOfTenCardsStops) {
    dealHand("TC TD", "2C 2D", "2H 2S 2C 2D AC AD AH AS 5C");
    Stand();
    EXPECT_EQ(Table.DealerCardCount, 10);
    EXPECT_EQ(Table.DealerTotal, 16);
    EXPECT_EQ(view_.result, "You Won!");
}

} // namespace
} // namespace rules::testing
