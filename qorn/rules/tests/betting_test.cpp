// Coins, credits and the deal, against the fake window.
#include "fake_table.h"

#include "rules/blackjack.h"
#include "rules/state.h"

namespace rules::testing {
namespace {

using Betting = TableTest;

TEST_F(Betting, MaxBetWithNineCreditsDoesNothing) {
    Program.Credits = 9;
    BetMax();
    EXPECT_EQ(Program.Credits, 9);
    EXPECT_EQ(Table.CoinsIn, 0);
    EXPECT_EQ(Table.HandActive, 0);
    EXPECT_TRUE(view_.messages.empty());
    EXPECT_TRUE(view_.readouts.empty());
}

TEST_F(Betting, MaxBetTopsUpTheStakeAndDeals) {
    stackShoe("TC 9H 8D 7C");
    BetOne();
    BetOne();
    BetMax();
    EXPECT_EQ(Program.Credits, 90);
    EXPECT_EQ(Table.LastBet, 10);
    EXPECT_EQ(Table.HandActive, 1);
}

TEST_F(Betting, WithThreeCreditsBetOneWorksTwiceThenDeals) {
    Program.Credits = 3;
    stackShoe("TC 9H 8D 7C");
    view_.blinking = true;
    BetOne();
    EXPECT_FALSE(view_.blinking);
    BetOne();
    EXPECT_EQ(Table.CoinsIn, 2);
    EXPECT_EQ(Program.Credits, 1);
    EXPECT_EQ(view_.read(Readout::CoinsIn), "Coins In: 2");
    EXPECT_EQ(view_.countSounds(Sound::Coin), 2);
    EXPECT_EQ(Table.HandActive, 0);
    BetOne();
    EXPECT_EQ(Table.HandActive, 1);
    EXPECT_EQ(Table.CoinsIn, 2);
    EXPECT_EQ(Table.LastBet, 2);
    EXPECT_EQ(Program.Credits, 1);
}

TEST_F(Betting, BetOneStopsAtMaxBetAndDeals) {
    stackShoe("TC 9H 8D 7C");
    for (int i = 0; i < 10; ++i)
        BetOne();
    EXPECT_EQ(Table.CoinsIn, 10);
    EXPECT_EQ(Table.HandActive, 0);
    BetOne();
    EXPECT_EQ(Table.HandActive, 1);
}

TEST_F(Betting, DealWithoutABetRepeatsTheLastStakeAfterABlackjack) {
    dealHand("AS KD", "9H 7C", "TC 9D 8H 7S");
    ASSERT_EQ(Program.Credits, 110);
    Deal();
    EXPECT_EQ(Table.HandActive, 1);
    EXPECT_EQ(Table.CoinsIn, 5);
    EXPECT_EQ(Program.Credits, 105);
    EXPECT_EQ(view_.read(Readout::CoinsIn), "Coins In: 5");
    EXPECT_EQ(view_.read(Readout::Credits), "Credits: 105");
}

TEST_F(Betting, ButtonsOfBettingDoNothingDuringAHand) {
    dealHand("TC 8D", "9H 7C");
    const auto credits = Program.Credits;
    BetOne();
    BetMax();
    Deal();
    EXPECT_EQ(Program.Credits, credits);
    EXPECT_EQ(Table.CoinsIn, 5);
    EXPECT_TRUE(view_.messages.empty());
}

TEST_F(Betting, DealWithNothingToBetExplainsWhy) {
    struct Row {
        std::int16_t credits;
        std::int16_t lastBet;
        const char* message;
    };
    const Row rows[] = {
        {4, 0, "You must place a bet first!"},
        {4, 5, "You must place a bet first!"}, // re-bet not covered
        {0, 5, "You are out of credits.  Click on credits to increase your credits by 100."}};
    for (const Row& r : rows) {
        SetUp();
        view_ = FakeTable{};
        Program.Credits = r.credits;
        Table.LastBet = r.lastBet;
        Deal();
        EXPECT_EQ(view_.messages, std::vector<std::string>{r.message}) << r.credits;
        EXPECT_EQ(view_.titles, std::vector<std::string>{kTitle});
        EXPECT_EQ(Program.Credits, r.credits);
        EXPECT_EQ(Table.HandActive, 0);
    }
}

TEST_F(Betting, DealClearsTotalsAndSplitLabels) {
    view_.shown = {Control::HandTwoLabel, Control::SecondHandTotal, Control::DealerBusted,
                   Control::PlayerBusted, Control::SecondHandBusted};
    Deal();
    EXPECT_TRUE(view_.shown.empty());
    EXPECT_EQ(view_.read(Readout::SecondHandTotal), "0");
}

TEST_F(Betting, CreditsButtonWorksDuringAHand) {
    dealHand("TC 8D", "9H 7C");
    AddCredits();
    EXPECT_EQ(Program.Credits, 195);
    EXPECT_EQ(view_.read(Readout::Credits), "Credits: 195");
}

TEST_F(Betting, CreditsButtonRefusesToPassTheMeterLimit) {
    Program.Credits = 32667;
    AddCredits();
    EXPECT_EQ(Program.Credits, 32767);
    AddCredits();
    EXPECT_EQ(Program.Credits, 32767);
    EXPECT_EQ(view_.lastMessage(),
              "The credit meter holds at most 32767 credits.  No credits were added.");
}

TEST_F(Betting, PayoutStopsAtTheMeterLimit) {
    Program.Credits = 32765;
    dealHand("AS KD", "9H 7C");
    EXPECT_EQ(Program.Credits, 32767);
    EXPECT_EQ(view_.lastMessage(), "The credit meter holds at most 32767 credits.  The rest of "
                                   "this payout could not be added.");
}

TEST_F(Betting, SilentWithSoundOff) {
    Program.SoundOn = 0;
    BetOne();
    dealHand("AS KD", "9H 7C");
    EXPECT_TRUE(view_.sounds.empty());
}

TEST_F(Betting, OpenTableStartsBlinkingWithAFreshShoe) {
    Table.layout = layoutAfterSwitch(CardMode::Small);
    Table.CoinsIn = 4;
    openTable();
    EXPECT_EQ(Table.layout, startLayout());
    EXPECT_EQ(Table.CoinsIn, 0);
    EXPECT_EQ(view_.result, kPlaceYourBet);
    EXPECT_TRUE(view_.blinking);
    EXPECT_EQ(view_.read(Readout::Credits), "Credits: 100");
    EXPECT_EQ(random_.reseeds(), 1);
    EXPECT_EQ(Table.ShoePosition, 0);
}

} // namespace
} // namespace rules::testing
