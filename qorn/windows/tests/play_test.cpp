// Whole sessions of blackjack played through the real windows on a real X server,
// at 1x, 2x and 3x: after every step, every window shows what a repaint from the
// state draws, and at 2x and 3x exactly its 1x picture enlarged.
#include "fake_table.h"
#include "modal_helper.h"
#include "play_check.h"

#include "core/random.h"
#include "qorn/insure_dialog.h"
#include "qorn/opening_window.h"
#include "qorn/preferences.h"
#include "qorn/program.h"
#include "qorn/strategy_window.h"
#include "qorn/summary_window.h"
#include "qorn/table_rules_window.h"
#include "qorn/table_window.h"
#include "rules/state.h"
#include "ui/zoom.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace qorn::testing {
namespace {

// The same shuffles on every run: the clock is never stirred in.
class SeededRandom final : public core::RandomSource {
  public:
    // Plays one scripted session of blackjack through the opening screen and the table at zoom 1,
    // 2 and 3, and hands each step to PlayCheck. SeededRandom gives the same shuffles for each
    // zoom, and NoTooltips keeps tooltips out of the pictures. Session holds only the opening, and
    // looks up the table each time it is asked, since the table comes and goes. Small factories
    // turn clicks, keys and stacked deals into Script::Act lambdas. writeSession lays out every
    // step with an optional condition for when it has settled. The test then resets the program
    // per zoom, plays the script, and reports the faults PlayCheck gathered across all the runs.
    double next() override { return source_.next(); }
    void reseedFromClock() override {}

  private:
    // A fixed seed. Assigning a fresh SeededRandom in the test restarts the sequence from here for
    // each zoom.
    core::MixingRandom source_{20261214};
};

// Tooltips come and go with the mouse's rest, not with the game.
class NoTooltips : public QObject {
  protected:
    // Returning true swallows ToolTip events on every object the filter is installed on; all other
    // events pass on.
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::ToolTip; }
};

using uitest::Script;

struct Session {
    Opening* opening = nullptr;
    // The result is null until the table has been opened, so the acts call this when they run, not
    // when they are built.
    TableWindow* table() const { return opening ? opening->table() : nullptr; }
};

// A click on a control of the table.
Script::Act onTable(Session& s, ui::PictureButton* TableControls::*control) {
    // Session is captured by reference and the control by member pointer, so the control is looked
    // up on the live table at click time; the Session must outlive the script.
    return [&s, control] { uitest::click(*s.table(), s.table()->controls().*control); };
}
Script::Act side(Session& s, SideButton b) {
    return [&s, b] { uitest::click(*s.table(), s.table()->controls().side[b]); };
}
Script::Act tableKey(Session& s, int key) {
    return [&s, key] { uitest::key(*s.table(), key); };
}
// Deals the next hand from these cards (player, dealer up, player, dealer's hole, then
// the draws in turn).
Script::Act deal(Session& s, const char* cards) {
    return [&s, cards] {
        // The shoe is stacked before the Deal click, so the deal draws exactly these cards.
        rules::testing::stackShoe(cards);
        uitest::click(*s.table(), s.table()->controls().side[DealButton]);
    };
}

// A click on a chip of the insurance dialog.
Script::Act chip(int coins) {
    return [coins] {
        Insure* d = uitest::shownWindowOf<Insure>();
        // The coin count is used as the index: 0 declines the insurance and 1 takes it.
        uitest::click(*d, d->chips[std::size_t(coins)]);
    };
}

// Every step of a session a player may take, as one script.
void writeSession(Script& script, Session& s) {
    script.step("the opening screen", [] {});
    script.step(
        "the cards clicked: the table opens",
        [&s] {
            uitest::clickAt(*s.opening, {170, 60});
        },
        [&s, &script] {
            // The step counts as settled only when the script is idle, the table is visible and
            // the demo timer is off, so no demo deal changes the table after it is looked at.
            return script.idle() && s.table() && s.table()->isVisible() &&
                   !s.table()->demoTimer().isEnabled();
        });
    script.step("bet one", side(s, BetOneButton));
    script.step("bet one more", side(s, BetOneButton));
    // The player holds ten and six, 16, against the dealer's 8.
    script.step("16 against 8 dealt", deal(s, "TH 8D 6C QS 5H 4S"));
    script.step("the hint", onTable(s, &TableControls::hint));
    script.step("hit: 21", onTable(s, &TableControls::hit));
    script.step("stand: the dealer draws and busts", onTable(s, &TableControls::stand));
    script.step("the coach switched on", onTable(s, &TableControls::coach));
    script.step("a pair of sevens against 6", deal(s, "7H 6D 7C TS 3H TD 9C"));
    script.step("split", onTable(s, &TableControls::split));
    script.step("hit the first hand", onTable(s, &TableControls::hit));
    script.step("stand on the first hand", onTable(s, &TableControls::stand));
    script.step("stand on the second hand: the dealer plays", onTable(s, &TableControls::stand));
    // Worked through: the player has 6 + 5 = 11 against an up 5 with a ten in the hole, 15. The
    // double draws the 9 for 20, and the dealer draws the 8 to 23 and busts.
    script.step("11 against 5", deal(s, "6H 5D 5C TS 9H 8S"));
    script.step("double", onTable(s, &TableControls::doubleDown));
    script.step("12 against 7 dealt", deal(s, "TH 7D 2C QS 9S"));
    script.step("stand on 12", onTable(s, &TableControls::stand));
    // The ace is up and the king is in the hole, so the insurance taken two steps later meets a
    // dealer's blackjack.
    script.step("the dealer shows an ace: insurance offered", deal(s, "TH AD 9C KS"),
                uitest::shows<Insure>());
    script.step(
        "the hint at the insurance question",
        [] { uitest::key(*uitest::shownWindowOf<Insure>(), Qt::Key_I); }, uitest::shows<Insure>());
    script.step("insurance taken: the dealer has blackjack", chip(1));
    script.step("an ace again", deal(s, "9H AD 8C 7S"), uitest::shows<Insure>());
    script.step("insurance declined", chip(0));
    script.step("stand on 17 against the ace", onTable(s, &TableControls::stand));
    script.step("a blackjack", deal(s, "AH 9D KC 7S"));
    script.step("the largest bet", side(s, MaxBetButton));
    script.step("a bust", deal(s, "TH 9D 6C 7S KH"));
    script.step("hit on 16: busted", onTable(s, &TableControls::hit));
    // Mode switches the table to large cards; the second Mode click returns it to small cards.
    script.step("large cards", side(s, Mode));
    script.step("a hand with large cards", deal(s, "3H 9D 4C 8S 2H 5D"));
    script.step("hit", onTable(s, &TableControls::hit));
    script.step("hit again", onTable(s, &TableControls::hit));
    script.step("the hint with large cards", onTable(s, &TableControls::hint));
    script.step("stand", onTable(s, &TableControls::stand));
    script.step("large pair split", deal(s, "8H TD 8C 7S 3H 2D TC 9S"));
    script.step("split the eights", onTable(s, &TableControls::split));
    script.step("stand", onTable(s, &TableControls::stand));
    script.step("stand on the second", onTable(s, &TableControls::stand));
    script.step("small cards again", side(s, Mode));
    // R, T and L open the summary, the strategy chart and the table rules. shows<T>() makes the
    // step wait until that window is up.
    script.step("the summary", tableKey(s, Qt::Key_R), uitest::shows<SummaryWindow>());
    script.step("the summary closed", [] {
        SummaryWindow* w = uitest::shownWindowOf<SummaryWindow>();
        uitest::click(*w, w->ok);
    });
    script.step("the strategy chart", tableKey(s, Qt::Key_T), uitest::shows<StrategyWindow>());
    script.step("the chart's cursor moved",
                [] { uitest::key(*uitest::shownWindowOf<StrategyWindow>(), Qt::Key_Down); });
    script.step("the chart closed",
                [] { uitest::key(*uitest::shownWindowOf<StrategyWindow>(), Qt::Key_Escape); });
    script.step("the table rules", tableKey(s, Qt::Key_L), uitest::shows<TableRulesWindow>());
    // The rules window stays open after 4 is pressed; the choice is kept by the OK click in the
    // next step.
    script.step(
        "six decks chosen",
        [] { uitest::key(*uitest::shownWindowOf<TableRulesWindow>(), Qt::Key_4); },
        uitest::shows<TableRulesWindow>());
    script.step("six decks kept: a fresh shoe", [] {
        TableRulesWindow* w = uitest::shownWindowOf<TableRulesWindow>();
        uitest::click(*w, w->okButton());
    });
    script.step("eights split against a 6", deal(s, "8H 6D 8C TS 3H 2D TC 9S 4C"));
    script.step("split at six decks", onTable(s, &TableControls::split));
    script.step("the first split hand doubled", onTable(s, &TableControls::doubleDown));
    script.step("the second split hand doubled: the dealer plays",
                onTable(s, &TableControls::doubleDown));
    script.step("credits", side(s, Credits));
    // The coach has been on since its switch earlier in the session, so quitting shows a summary
    // before the opening screen returns.
    script.step("quit the table: the coach sums up", side(s, Quit), uitest::shows<SummaryWindow>());
    script.step(
        "the summary closed: the opening screen again",
        [] {
            SummaryWindow* w = uitest::shownWindowOf<SummaryWindow>();
            uitest::click(*w, w->ok);
        },
        [&s, &script] { return script.idle() && s.opening->isVisible(); });
}

TEST(PlayedAtEverySize, ASessionOfEveryKindOfHand) {
    QuietProgram quiet;
    SeededRandom seeded;
    NoTooltips noTooltips;
    qApp->installEventFilter(&noTooltips);
    Opening* opening = nullptr;
    // The caption area of the opening screen is left out of the comparison while the opening is
    // shown, because it changes with the clock. The test checks below that this rectangle is the
    // caption label's geometry.
    uitest::PlayCheck check({}, {{"ZUNO Video Blackjack", QRect(2, 144, 238, 57),
                                  "the opening screen's caption cycles every two seconds",
                                  [&opening] { return opening && opening->isVisible(); }}});
    for (int zoom : {1, 2, 3}) {
        SCOPED_TRACE(zoom);
        // For each zoom the same random source, reset state, coach off and machine rules give the
        // same hands, so the 2x and 3x pictures can be compared to the 1x one.
        core::setRng(&seeded);
        seeded = SeededRandom();
        rules::resetProgramState();
        rules::resetTableState();
        startUp();
        setCoachOn(false); // as a first run finds it
        setTableRules(house::kMachine);
        Opening shown;
        opening = &shown;
        EXPECT_EQ(shown.captionLabel->geometry(), QRect(2, 144, 238, 57));
        // The zoom is based on the opening's 1x client size; if the screen is too small for the
        // zoom, setZoom leaves a different value and the run stops.
        ui::startZoom(QSize(shown.clientWidth(), shown.clientHeight()), false);
        ui::setZoom(zoom);
        ASSERT_EQ(ui::zoom(), zoom) << "the test screen has no room for it";
        shown.show();
        Session session{&shown};
        Script script;
        writeSession(script, session);
        check.startRun(zoom);
        auto look = [&](const std::string& step) {
            // The result blinks with the clock: every size is looked at while it shows.
            if (TableWindow* t = session.table(); t && t->blinkTimer().isEnabled()) {
                // Stopping the blink and showing the result makes every zoom capture the same
                // frame.
                t->blinkTimer().setEnabled(false);
                t->controls().result->show();
            }
            check.look(step);
        };
        EXPECT_TRUE(script.play(look)) << script.failure();
        shown.hide();
        opening = nullptr;
        QApplication::processEvents();
    }
    // Global state is put back for the tests that follow. The faults are reported only after all
    // three runs, because each run is compared against the 1x run.
    qApp->removeEventFilter(&noTooltips);
    core::setRng(nullptr);
    ui::setZoom(1);
    setTableRules(house::kMachine);
    rules::resetProgramState();
    for (const std::string& f : check.faults())
        ADD_FAILURE() << f;
}

} // namespace
} // namespace qorn::testing
