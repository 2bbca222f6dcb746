// A session played from stacked shoes through the rules, with the coach judging
// each decision as the table does while it is on, checked hand by hand; and the
// entry it makes for the player's record.
#include "history/session_history.h"

#include "history/session_csv.h"

#include "coach/coach.h"
#include "fake_table.h"
#include "rules/blackjack.h"
#include "rules/state.h"

#include <gtest/gtest.h>

namespace history {
namespace {

using rules::HandOutcome;
using rules::Program;
using rules::Table;

// One hand of the scripted session: the cards for the player, the dealer and the draws after the
// deal, the keys to press, and what the history should hold once it settles.
struct HandRow {
    const char* player;
    const char* dealer;
    const char* later;
    const char* actions; // H hit, S stand, D double, P split; C adds credits first
    // The point the hand leaves.
    int credits, wagered, paid;
    bool blackjack, doubled, split;
    int decisions, mistakes; // the coach's, so far
};

// Bets of 4 from 100 credits; every hand 30 seconds.
const HandRow kSession[] = {
    {"AS KD", "9H 7C", "", "", 108, 4, 12, true, false, false, 0, 0},
    {"6C 5D", "9H 7C", "TS 9S", "D", 116, 8, 16, false, true, false, 1, 0},
    // The split is best, so is standing on 18; standing on 13 against a ten is not.
    {"8C 8D", "TH 7C", "TS 5S", "PSS", 116, 8, 8, false, false, true, 4, 1},
    {"TC 7D", "9H TC", "", "CS", 212, 4, 0, false, false, false, 5, 1},
    // Hitting 12 against a 6 is a mistake.
    {"TC 2D", "6H TC", "KS", "H", 208, 4, 0, false, false, false, 6, 2},
};

class Session : public rules::testing::TableTest {
  protected:
    std::int64_t now_ = 1'765'000'000;
    SessionHistory history_{[this] { return now_; }};
    coach::Coach coach_;
    // Summed here from the coach's own answers, to check the history's sum against.
    double cost_ = 0; // the coach's own sum of the mistakes' costs

    // The choices the table's controls offer right now, so the coach judges only among those.
    coach::Offered offered() const {
        return {view_.isShown(rules::Control::Hit), view_.isShown(rules::Control::DoubleDown),
                view_.isShown(rules::Control::Split)};
    }

    // Judges the action as the table does, then plays it.
    void decide(ev::Action chosen, void (*operation)()) {
        // A decision is judged and counted only when the coach gives advice for it; otherwise the
        // action is just played.
        if (const auto advice = coach_.advise(Table, offered())) {
            const auto mistake = coach_.noteDecision(*advice, chosen);
            history_.noteDecision(mistake.has_value(), mistake ? mistake->credits : 0);
            cost_ += mistake ? mistake->credits : 0;
        }
        // The action runs after judging, so the coach sees the table as the player did when
        // choosing.
        operation();
    }

    void play(const HandRow& row) {
        std::string actions = row.actions;
        // A leading C presses add-credits before the deal, which is how hand 4 ends at 212
        // credits: 116 + 100 - 4.
        if (!actions.empty() && actions[0] == 'C') {
            rules::AddCredits();
            actions.erase(0, 1);
        }
        const std::size_t settled = view_.settled.size();
        // Every hand bets 4.
        dealHand(row.player, row.dealer, row.later, 4);
        for (char a : actions) {
            ASSERT_EQ(Table.HandActive, 1) << "the hand ended before " << a;
            if (a == 'H')
                decide(ev::Action::Hit, rules::Hit);
            else if (a == 'S')
                decide(ev::Action::Stand, rules::Stand);
            else if (a == 'D')
                decide(ev::Action::Double, rules::DoubleDown);
            else if (a == 'P')
                decide(ev::Action::Split, rules::SplitPair);
        }
        // The clock moves 30 seconds before the hand is recorded, so hand n sits at 30n seconds.
        now_ += 30;
        // Exactly one new outcome must have settled, or the last one would belong to another hand.
        ASSERT_EQ(view_.settled.size(), settled + 1) << "one outcome per hand";
        history_.addHand(view_.settled.back());
    }
};

TEST_F(Session, EveryHandLeavesItsPointAndTheCoachFiguresSoFar) {
    const std::int64_t began = now_;
    history_.begin(Program.Credits);
    EXPECT_EQ(history_.startCredits(), 100);
    for (const HandRow& row : kSession) {
        SCOPED_TRACE(std::string(row.player) + " against " + row.dealer);
        play(row);
        const HandPoint& p = history_.hands().back();
        EXPECT_EQ(p.number, int(history_.hands().size()));
        EXPECT_EQ(p.seconds, 30 * p.number);
        EXPECT_EQ(p.outcome, (HandOutcome{row.wagered, row.paid, row.credits, row.blackjack,
                                          row.doubled, row.split, false}));
        // The point's credits after match the machine's meter.
        EXPECT_EQ(p.outcome.creditsAfter, Program.Credits);
        if (row.decisions == 0) {
            EXPECT_FALSE(p.coach) << "no decision judged yet";
        } else {
            ASSERT_TRUE(p.coach);
            EXPECT_EQ(p.coach->decisions, row.decisions);
            EXPECT_EQ(p.coach->mistakes, row.mistakes);
        }
    }

    now_ += 15; // a pause after the last hand counts as time played
    const Figures f = history_.figures();
    EXPECT_EQ(f.hands, 5);
    // Five hands of 30 seconds and the 15-second pause: 165.
    EXPECT_EQ(f.seconds, 165);
    // Stakes 4 + 8 + 8 + 4 + 4 = 28; the double and the split each put in 8.
    EXPECT_EQ(f.wagered, 28);
    // Payouts 12 + 16 + 8 + 0 + 0 = 36.
    EXPECT_EQ(f.paid, 36);
    EXPECT_EQ(f.net, 8) << "the 100 credits added are no winnings";
    // The blackjack (12 back on 4) and the double (16 back on 8) each win 8 beyond their stake.
    EXPECT_EQ(f.biggestWin, 8);
    EXPECT_EQ(f.blackjacks, 1);
    EXPECT_EQ(f.doubles, 1);
    EXPECT_EQ(f.splits, 1);
    EXPECT_EQ(f.insured, 0);
    ASSERT_TRUE(f.coach);
    // Six decisions, two of them mistakes.
    EXPECT_DOUBLE_EQ(f.coach->accuracy(), 4.0 / 6.0);
    EXPECT_GT(cost_, 0);
    EXPECT_DOUBLE_EQ(f.coach->cost, cost_);

    const record::Session s = history_.entry();
    EXPECT_EQ(s.kind, record::kPlay);
    EXPECT_EQ(s.began, began);
    EXPECT_EQ(s.seconds, 165);
    EXPECT_EQ(s.plays, 5);
    // The record keeps cents: 28 credits are 2800.
    EXPECT_EQ(s.moneyIn, 2800);
    EXPECT_EQ(s.moneyOut, 3600);
    EXPECT_EQ(s.biggestWin, 800);
    ASSERT_TRUE(s.coach);
    EXPECT_EQ(s.coach->decisions, 6);
    EXPECT_EQ(s.coach->mistakes, 2);
    // A small tolerance for turning the credits cost into the tally's units.
    EXPECT_NEAR(double(s.coach->mistakesCost), cost_ * 100 * record::kCostUnitsPerCent, 2.0);
    EXPECT_EQ(record::sessionFault(s), "");

    // The same hands as a spreadsheet's rows.
    const std::vector<record::CsvRow> rows = handCsvRows(history_);
    ASSERT_EQ(rows.size(), 5u);
    // The first hand pressed no key, so no decision was judged yet and its last three cells are
    // blank.
    EXPECT_EQ(rows[0],
              (record::CsvRow{"1", "30", "4", "12", "8", "108", "1", "0", "0", "0", "", "", ""}));
    EXPECT_EQ(rows[2][8], "1") << "the split";
    EXPECT_EQ(rows[2][10], "4");
    EXPECT_EQ(rows[2][11], "1");
    EXPECT_EQ(rows[3][5], "212") << "credits added show on the meter";
    // The coach's formatted amount with its first character dropped should equal the row's
    // two-decimal cost.
    EXPECT_EQ(rows[4][12], coach::credits(cost_).substr(1)) << "the cost so far";
    // Header and rows are the same width.
    EXPECT_EQ(handCsvHeader().size(), rows[0].size());
}

TEST_F(Session, WithoutTheCoachTheSessionHasNoCoachFigures) {
    history_.begin(Program.Credits);
    // Nothing is there to record right after begin().
    EXPECT_FALSE(history_.played());
    dealHand("TC 7D", "9H TC", "", 4);
    rules::Stand();
    // A hand with no decision noted leaves the coach figures empty throughout.
    history_.addHand(view_.settled.back());
    EXPECT_TRUE(history_.played());
    EXPECT_FALSE(history_.figures().coach);
    EXPECT_FALSE(history_.entry().coach);
    EXPECT_EQ(history_.figures().biggestWin, 0) << "a loss is no win";
}

TEST_F(Session, AnEndedSessionKeepsItsLengthAndShowsUntilTheNextBegins) {
    history_.begin(100);
    history_.addHand(HandOutcome{4, 8, 104, false, false, false, false});
    now_ += 90;
    // Ends 90 seconds in; the second end() 600 seconds later must not move that.
    history_.end();
    now_ += 600; // the table stays closed
    history_.end();
    EXPECT_TRUE(history_.ended());
    EXPECT_EQ(history_.figures().seconds, 90);
    EXPECT_EQ(history_.entry().seconds, 90);
    EXPECT_EQ(history_.hands().size(), 1u);
    // A new begin() reopens the session.
    history_.begin(104);
    EXPECT_FALSE(history_.ended());
}

TEST_F(Session, BeginStartsAfresh) {
    history_.begin(100);
    history_.addHand(HandOutcome{4, 8, 104, false, false, false, false});
    // A mistake is noted so begin() has coach figures to clear.
    history_.noteDecision(true, 0.5);
    now_ += 60;
    history_.begin(104);
    EXPECT_FALSE(history_.played());
    // Equal to default Figures: no hands, no coach, and 0 seconds, since the clock has not moved
    // since begin().
    EXPECT_EQ(history_.figures(), (Figures{}));
    // The new session starts at the time of the second begin().
    EXPECT_EQ(history_.entry().began, now_);
    EXPECT_EQ(history_.entry().plays, 0);
}

} // namespace
} // namespace history
