// What each settled hand tells the view: its stake with doubles, splits and
// insurance, what it paid back and how it was played, from whole stacked hands.
#include "fake_table.h"

#include "rules/blackjack.h"
#include "rules/state.h"

#include <cstdint>

namespace rules::testing {
namespace {

// Each row is one stacked hand: the player's and dealer's cards, the cards drawn later in order,
// the insurance chips clicked and the actions played, together with the single outcome it must
// settle to.
struct OutcomeRow {
    const char* name;
    friend void PrintTo(const OutcomeRow& row, std::ostream* os) { *os << row.name; }
    const char* player;
    const char* dealer;
    const char* later;
    std::int16_t chip;   // insurance, when the dealer shows an ace
    const char* actions; // H hit, S stand, D double, P split
    HandOutcome outcome;
};

// The arguments follow HandOutcome's field order: amount wagered, amount paid back, credits after
// settling, then the blackjack, doubled, split and insured flags.
HandOutcome made(int wagered, int paid, int credits, bool blackjack, bool doubled, bool split,
                 bool insured) {
    return {wagered, paid, credits, blackjack, doubled, split, insured};
}

class Outcomes : public TableTest, public ::testing::WithParamInterface<OutcomeRow> {};

TEST_P(Outcomes, OneOutcomePerHandWithWhatWasPutInAndPaid) {
    const OutcomeRow& row = GetParam();
    // These are the chip clicks the fake view replays when insurance is offered; the rows with 0
    // settle uninsured.
    view_.chipClicks = {row.chip};
    dealHand(row.player, row.dealer, row.later, 4);
    // Every action needs the hand to still be open. An action string that runs past the end of the
    // hand fails at the assertion instead of calling into a settled table.
    for (const char* a = row.actions; *a != 0; ++a) {
        ASSERT_EQ(Table.HandActive, 1) << "the hand ended before action " << *a;
        switch (*a) {
        case 'H':
            Hit();
            break;
        case 'S':
            Stand();
            break;
        case 'D':
            DoubleDown();
            break;
        case 'P':
            SplitPair();
            break;
        }
    }
    ASSERT_EQ(Table.HandActive, 0);
    ASSERT_EQ(view_.settled.size(), 1u);
    EXPECT_EQ(view_.settled[0], row.outcome);
    // In every row the credits equal 100 plus paid minus wagered; for example, the double that
    // wins gives 100 + 16 − 8 = 108.
    EXPECT_EQ(view_.settled[0].creditsAfter, Program.Credits);
    // Whatever was bet left the meter, whatever was paid came back.
    EXPECT_EQ(Program.Credits, 100 + row.outcome.net());
}

// Wagered counts the stake, its double or the split's second bet, plus the insurance chips, so the
// insured rows bet 4 + 2 = 6. The natural at the deal needs no actions and pays 12 on 4. The split
// row wins 8 with its 18 against 17 and loses its 13.
INSTANTIATE_TEST_SUITE_P(
    Table, Outcomes,
    ::testing::Values(OutcomeRow{"blackjack_at_the_deal", "AS KD", "9H 7C", "", 0, "",
                                 made(4, 12, 108, true, false, false, false)},
                      OutcomeRow{"stand_and_lose", "TC 7D", "9H TC", "", 0, "S",
                                 made(4, 0, 96, false, false, false, false)},
                      OutcomeRow{"hit_and_bust", "TC 6D", "9H 7C", "9S", 0, "H",
                                 made(4, 0, 96, false, false, false, false)},
                      OutcomeRow{"push", "TC 8D", "9H 9C", "", 0, "S",
                                 made(4, 4, 100, false, false, false, false)},
                      OutcomeRow{"double_and_win", "6C 5D", "9H 7C", "TS 9S", 0, "D",
                                 made(8, 16, 108, false, true, false, false)},
                      OutcomeRow{"split_one_won_one_lost", "8C 8D", "TH 7C", "TS 5S", 0, "PSS",
                                 made(8, 8, 100, false, false, true, false)},
                      OutcomeRow{"insured_against_a_blackjack", "TC 9D", "AH QC", "", 2, "",
                                 made(6, 6, 100, false, false, false, true)},
                      OutcomeRow{"insured_and_played_on", "TC 9D", "AH 7C", "", 2, "S",
                                 made(6, 8, 102, false, false, false, true)}));

} // namespace
} // namespace rules::testing
