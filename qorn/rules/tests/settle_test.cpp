// The settlement tables, row by row, on a hand state set up directly.
#include "fake_table.h"

#include "rules/blackjack.h"
#include "rules/state.h"

namespace rules::testing {
namespace {

// These starting credits differ from the dealt tests' 100, so each expected payout reads as a
// plain offset from 50.
constexpr std::int16_t kCredits = 50;

struct UnsplitRow {
    const char* name;
    friend void PrintTo(const UnsplitRow& row, std::ostream* os) { *os << row.name; }
    std::int16_t player;
    std::int16_t dealer;
    std::int16_t playerCards;
    const char* message;
    int paidTimesStake;
    bool playerBusted;
    bool dealerBusted;
    bool winSound;
};

class SettleUnsplit : public TableTest, public ::testing::WithParamInterface<UnsplitRow> {};

// The test sets totals straight onto the table state and calls SettleHand without dealing, so the
// settlement rules are tested apart from play.
TEST_P(SettleUnsplit, FirstRuleThatAppliesDecides) {
    const UnsplitRow& row = GetParam();
    Program.Credits = kCredits;
    Table.CoinsIn = 4;
    Table.HandActive = 1;
    Table.PlayerTotal = row.player;
    Table.DealerTotal = row.dealer;
    Table.PlayerCardCount = row.playerCards;
    // All four action buttons start out shown. After settling only the busted markers may remain,
    // and the size check on view_.shown counts them.
    view_.shown = {Control::Stand, Control::Hit, Control::DoubleDown, Control::Split};
    SettleHand();
    EXPECT_EQ(view_.result, row.message);
    // Payouts are multiples of the 4-coin stake: 0 for a loss, 1 for a push, 2 for a win, 3 for a
    // blackjack; for example, 50 + 4 × 3 = 62.
    EXPECT_EQ(Program.Credits, kCredits + 4 * row.paidTimesStake);
    EXPECT_EQ(view_.read(Readout::Credits), "Credits: " + std::to_string(Program.Credits));
    EXPECT_EQ(view_.isShown(Control::PlayerBusted), row.playerBusted);
    EXPECT_EQ(view_.isShown(Control::DealerBusted), row.dealerBusted);
    EXPECT_EQ(view_.countSounds(Sound::Win), row.winSound ? 1 : 0);
    EXPECT_EQ(view_.shown.size(), std::size_t(row.playerBusted + row.dealerBusted))
        << "every action button hidden";
    EXPECT_EQ(Table.HandActive, 0);
    EXPECT_EQ(Table.CoinsIn, 0);
    EXPECT_TRUE(view_.blinking);
}

// Each number prefix gives the rule's place in the order tried. A player bust decides before a
// dealer bust, so 23 against 24 loses and shows no dealer-bust marker. A two-card 21 against a
// dealer 21 meets the push rule before the blackjack rule. A 21 made of three cards wins only even
// money.
INSTANTIATE_TEST_SUITE_P(
    Table, SettleUnsplit,
    ::testing::Values(
        UnsplitRow{"1_player_busts", 22, 17, 3, "You Lost", 0, true, false, false},
        UnsplitRow{"1_player_bust_before_dealer_bust", 23, 24, 3, "You Lost", 0, true, false,
                   false},
        UnsplitRow{"2_dealer_busts", 18, 22, 2, "You Won!", 2, false, true, true},
        UnsplitRow{"3_push", 18, 18, 3, "Push", 1, false, false, false},
        UnsplitRow{"3_blackjack_against_dealer_21_is_push", 21, 21, 2, "Push", 1, false, false,
                   false},
        UnsplitRow{"4_blackjack", 21, 20, 2, "Blackjack Pays 2-1!", 3, false, false, true},
        UnsplitRow{"5_three_card_21_pays_even_money", 21, 20, 3, "You Won!", 2, false, false, true},
        UnsplitRow{"5_higher_total", 19, 18, 2, "You Won!", 2, false, false, true},
        UnsplitRow{"6_dealer_21_beats_20", 20, 21, 2, "You Lost", 0, false, false, false},
        UnsplitRow{"6_lower_total", 17, 18, 4, "You Lost", 0, false, false, false}),
    [](const auto& row) { return std::string(row.param.name); });

struct SplitRow {
    const char* name;
    friend void PrintTo(const SplitRow& row, std::ostream* os) { *os << row.name; }
    std::int16_t first;
    std::int16_t second;
    std::int16_t dealer;
    const char* message;
    int paid; // with CoinsIn = 10
    bool dealerBusted;
    bool winSound;
};

class SettleSplit : public TableTest, public ::testing::WithParamInterface<SplitRow> {};

TEST_P(SettleSplit, EachHandCarriesHalfTheCoins) {
    const SplitRow& row = GetParam();
    Program.Credits = kCredits;
    // Ten coins split five to each hand. A won hand returns 10 and a push returns 5, so a win with
    // a push pays 15.
    Table.CoinsIn = 10;
    Table.HandActive = 1;
    Table.SplitMode = 1;
    Table.PlayerCardCount = 2;
    Table.PlayerTotal = row.first;
    Table.SecondHandTotal = row.second;
    Table.DealerTotal = row.dealer;
    SettleHand();
    // The message joins the first hand's result and the second hand's result with a slash.
    EXPECT_EQ(view_.result, row.message);
    EXPECT_EQ(Program.Credits, kCredits + row.paid);
    EXPECT_EQ(view_.isShown(Control::DealerBusted), row.dealerBusted);
    EXPECT_EQ(view_.countSounds(Sound::Win), row.winSound ? 1 : 0);
    EXPECT_EQ(Table.CoinsIn, 0);
}

// In these rows the win sound plays exactly when the second hand wins; the dealer_busts row wins
// its first hand and stays silent. PlayerCardCount is 2, yet a split 21 pays even money (10 on 5),
// not 2-1.
INSTANTIATE_TEST_SUITE_P(
    Table, SettleSplit,
    ::testing::Values(
        SplitRow{"won_and_push", 20, 18, 18, "You Won! / Push", 10 + 5, false, false},
        SplitRow{"lost_and_won", 17, 19, 18, "You Lost / You Won!", 10, false, true},
        SplitRow{"push_and_push", 18, 18, 18, "Push / Push", 5 + 5, false, false},
        SplitRow{"both_bust", 22, 25, 17, "You Lost / You Lost", 0, false, false},
        SplitRow{"dealer_busts", 15, 22, 23, "You Won! / You Lost", 10, true, false},
        SplitRow{"both_win_against_dealer_bust", 12, 13, 22, "You Won! / You Won!", 20, true, true},
        SplitRow{"split_21_pays_even_money", 21, 17, 20, "You Won! / You Lost", 10, false, false},
        SplitRow{"dealer_21_beats_both", 20, 19, 21, "You Lost / You Lost", 0, false, false}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace rules::testing
