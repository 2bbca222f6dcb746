// A whole game of the slot machine played through its real windows on a real X
// server, at 1x, 2x and 3x: after every step, every window shows what a repaint from
// the state draws, and at 2x and 3x exactly its 1x picture enlarged.
#include "app/menus.h"
#include "cardgame/card_game.h"
#include "cards/codes.h"
#include "core/clock.h"
#include "core/files.h"
#include "core/random.h"
#include "core/sound.h"
#include "display/load_save_dialog.h"
#include "display/payoffs_window.h"
#include "display/slots_window.h"
#include "display/winstop_dialog.h"
#include "engine/machine_state.h"
#include "engine/options.h"
#include "machine_fixture.h"
#include "play_check.h"
#include "played_machine.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

namespace {

using cardgame::CardGame;
using display::LoadSaveDialog;
using display::PayoffsWindow;
using display::SlotsWindow;
using engine::machineState;
using uitest::Script;
using uitest::shownWindowOf;

// Draws that stop the wheels where a step wants them; any other draw is 0.
class Draws final : public core::RandomSource {
  public:
    // Draws are handed out first in, first out. Once the queue is used up, every draw is 0.
    double next() override {
        if (queue_.empty())
            return 0.0;
        const double r = queue_.front();
        queue_.pop_front();
        return r;
    }
    // Does nothing, so a reseed never disturbs the scripted draws.
    void reseedFromClock() override {}
    // The next spin stops on `grid` ("Bar Bar Bar / Lemon Blank Apple / ...").
    void spinTo(const std::string& grid) {
        // Draws left over from an earlier spin are dropped first.
        queue_.clear();
        // In each frame, the wheels still turning draw in order 0 to 8, and only a wheel's last
        // draw is nonzero. Wheel 0 draws once, in frame 0. Wheel 2 draws in frames 0 to 24. For a
        // stop of 3 the draw is drawFor((3+14)%20) = drawFor(17), and (17-14) mod 20 gives back 3.
        const auto stops = enginetest::stopsFor(enginetest::parseGrid(grid));
        // Wheel w draws in frames 0..12w; the draw of its last blur frame P stops it
        // at (P - 14) mod 20.
        for (int f = 0; f < 130; ++f)
            for (int w = 0; w < 9; ++w)
                if (f <= 12 * w)
                    queue_.push_back(
                        f == 12 * w ? enginetest::drawFor((stops[std::size_t(w)] + 14) % 20) : 0.0);
    }
    // And the spin after it, once the settlement has made its own draws.
    void thenSpinTo(const std::string& grid) {
        // spinTo() clears queue_, so the first spin's draws are moved aside before it runs. This
        // needs a spinTo() call before it.
        std::deque<double> first = std::move(queue_);
        first.push_back(0.0); // the settlement's choice of cue
        spinTo(grid);
        first.insert(first.end(), queue_.begin(), queue_.end());
        queue_ = std::move(first);
    }

  private:
    std::deque<double> queue_;
};

// The test only waits for the machine to come to rest after this spin; no Payoffs window is
// expected.
constexpr const char* kLosing =
    "Lemon Watermelon Apple / Apple Grapes Lemon / Watermelon Lemon Grapes";
// The top row of bars wins; the other rows are those of kLosing.
constexpr const char* kBars = "Bar Bar Bar / Apple Grapes Lemon / Watermelon Lemon Grapes";

// The exceptions in staleOnPurpose() capture this by reference, so each run reassigns it rather
// than making a new one.
struct Game {
    SlotsWindow* machine = nullptr;
    Draws* draws = nullptr;
    // Set by the steps and read by the exception for the wheels.
    bool freeSpinLast = false; // the wheels show where the last free spin stopped
};

// Window title that exceptions use to match the machine window.
constexpr const char* kMachine = "Kelto Video Slots";

// What the machine leaves showing on purpose after a step, though a repaint from the
// state would draw it otherwise.
std::vector<uitest::Exception> staleOnPurpose(const Game& g) {
    std::vector<uitest::Exception> stale;
    for (const QRect& place : display::lastBetPlaces())
        stale.push_back({kMachine, place,
                         "settlement clears the wager without drawing it: the wager readout and "
                         "the coin stacks show the bet just played until the next bet",
                         [] { return machineState().Wager == 0; }});
    // Applies only while freeSpinLast is set.
    stale.push_back({kMachine, QRect(170, 60, 230, 330),
                     "the end of the free spins puts the regular strips back without drawing "
                     "them: the wheels show where the last free spin stopped until the next "
                     "spin, and a repaint would draw the regular strips at those stops",
                     [&g] { return g.freeSpinLast; }});
    // The title is Spin #1 to Spin #11, one exception for each.
    for (int spin = 1; spin < 12; ++spin)
        stale.push_back({QString("Kelto Video Slots -- Spin #%1 Results").arg(spin),
                         QRect(444, 280, 118, 24),
                         "the card game books the stake at once; the Payoffs window behind it "
                         "shows the win it offered until it closes with the game",
                         [] { return shownWindowOf<CardGame>() != nullptr; }});
    return stale;
}

bool machineAtRest(Script& script) {
    // Idle alone is not enough; SpinReady of 1 means the machine takes a new spin.
    return script.idle() && machineState().SpinReady == 1;
}

// The guess that wins (or loses) on the card in play.
Script::Act guess(bool right) {
    // The card is read when the step runs, not when the script is written. With rank 10, higher
    // wins, so a right guess clicks Higher and a wrong one Lower. With rank 5, the reverse.
    return [right] {
        CardGame* g = shownWindowOf<CardGame>();
        const int rank = cards::RankOf(g->game().deck()(g->game().CardCount()));
        const bool higherWins = rank >= 8;
        const bool higher = higherWins == right;
        uitest::click(*g, higher ? g->higherButton() : g->lowerButton());
    };
}

bool cardDealt() {
    // Null-checked, because it is polled before the card game is shown.
    CardGame* g = shownWindowOf<CardGame>();
    return g && g->game().guessAwaited();
}
bool cardTurned() {
    CardGame* g = shownWindowOf<CardGame>();
    return g && g->game().guessed();
}
const std::function<bool()> kPayoffsShown = uitest::shows<PayoffsWindow>();

// A click on a button of the Payoffs window or of the card game that shows.
template <class W> Script::Act press(ui::Button* (W::*button)() const) {
    // The window is looked up when the act runs, so it is whichever one is showing then.
    return [button] {
        W* w = shownWindowOf<W>();
        uitest::click(*w, (w->*button)());
    };
}
const Script::Act kTakeWin = press(&PayoffsWindow::takeButton);
const Script::Act kDoubleWin = press(&PayoffsWindow::doubleButton);

void writeGame(Script& script, Game& g) {
    SlotsWindow& m = *g.machine;
    // Each spin clears freeSpinLast, queues the draws for the grid, then presses button 0.
    auto spin = [&g, &m](const char* grid) {
        return [&g, &m, grid] {
            g.freeSpinLast = false;
            g.draws->spinTo(grid);
            uitest::click(m, m.machineButton(0));
        };
    };
    auto menu = [&m](const QStringList& path) {
        return [&m, path] {
            EXPECT_TRUE(uitest::chooseMenu(m, path)) << path.join(" > ").toStdString();
        };
    };
    // Acts only on a shown ui::Window that is the top modal one.
    auto top = [](auto pick) {
        return [pick] {
            for (QWidget* w : uitest::topLevelShown())
                if (auto* window = qobject_cast<ui::Window*>(w); window && uitest::isTopModal(w))
                    pick(*window);
        };
    };
    auto escape = top([](ui::Window& w) { uitest::key(w, Qt::Key_Escape); });
    // Used as the wait condition for steps that end with the machine at rest.
    auto rest = [&script] { return machineAtRest(script); };

    script.step("the machine", [] {});
    script.step("the banner off", menu({"Options", "Banner", "Off"}));
    script.step("bet one", [&m] { uitest::click(m, m.machineButton(1)); });
    script.step("a losing spin", spin(kLosing), rest);
    script.step("bet eight", [&m] { uitest::click(m, m.machineButton(2)); });
    script.step("a row of bars", spin(kBars), kPayoffsShown);
    script.step("take", kTakeWin, rest);
    script.step("the coach on", menu({"Options", "Coach"}));
    script.step("bars again", spin(kBars), kPayoffsShown);
    // The double steps alternate: a card is dealt, then turned, and a wrong guess loses the
    // doubled win.
    script.step("double", kDoubleWin, cardDealt);
    script.step("a right guess", guess(true), cardTurned);
    script.step("double again", press(&CardGame::doubleButton), cardDealt);
    script.step("a wrong guess", guess(false), cardTurned);
    script.step("OK after the loss", press(&CardGame::takeButton), rest);
    script.step("bars once more", spin(kBars), kPayoffsShown);
    script.step("double once more", kDoubleWin, cardDealt);
    script.step("a right guess", guess(true), cardTurned);
    script.step("take the doubled win", press(&CardGame::takeButton), rest);
    // Three grapes lines, two apple lines and a watermelon line win three free spins.
    for (const char* grid : {"Grapes Grapes Grapes / Grapes Grapes Grapes / Grapes Grapes Grapes",
                             "Apple Apple Apple / Apple Apple Apple / Apple Apple Apple",
                             "Watermelon Watermelon Watermelon / Watermelon Watermelon Watermelon"
                             " / Watermelon Watermelon Watermelon"}) {
        // Each of the three grids wins free spins when its win is taken.
        script.step(std::string("nine of a kind: ") + grid, spin(grid), kPayoffsShown);
        script.step(
            "take",
            [&g] {
                // Free spins won run as soon as the win is taken.
                g.freeSpinLast = machineState().FreeSpinsLeft > 0;
                kTakeWin();
            },
            [&script] { return kPayoffsShown() || machineAtRest(script); });
    }
    // The take button is clicked only if a Payoffs window shows, so a step where the machine is
    // already at rest just counts on.
    for (int i = 0; i < 4; ++i)
        script.step(
            "the free spins' wins taken",
            [&g] {
                // From here until the next spin, the wheels show the last free spin's stops.
                g.freeSpinLast = true;
                if (auto* p = shownWindowOf<PayoffsWindow>())
                    uitest::click(*p, p->takeButton());
            },
            [&script] { return kPayoffsShown() || machineAtRest(script); });
    script.step(
        "Auto Spin asks for its win stop",
        [&m] {
            EXPECT_TRUE(uitest::chooseMenu(m, {"Auto Play", "Auto Spin"}));
        },
        uitest::shows<display::WinStopDialog>());
    script.step("a win stop of $5", [] {
        auto* d = shownWindowOf<display::WinStopDialog>();
        d->box()->setText("5");
        uitest::click(*d, d->okButton());
    });
    // Two spins are queued: Auto Spin goes on past the loss, and the bars win exceeds the $5 win
    // stop.
    script.step(
        "Auto Spin: a loss, then a win over the win stop",
        [&g, &m] {
            g.freeSpinLast = false;
            g.draws->spinTo(kLosing);
            g.draws->thenSpinTo(kBars);
            uitest::click(m, m.machineButton(0));
        },
        kPayoffsShown);
    script.step(
        "Auto Spin stopped at the win",
        [] { uitest::key(*shownWindowOf<PayoffsWindow>(), Qt::Key_S); }, kPayoffsShown);
    script.step("take", kTakeWin, rest);
    // Save, New Game, then Load of slot 1 checks that the saved game comes back.
    script.step("saved: the slots", menu({"File", "Save"}), uitest::shows<LoadSaveDialog>());
    script.step(
        "slot 1 chosen",
        [] {
            auto* d = shownWindowOf<LoadSaveDialog>();
            uitest::click(*d, d->slotButton(0));
        },
        uitest::shows<LoadSaveDialog>());
    script.step("named and saved", [] {
        auto* d = shownWindowOf<LoadSaveDialog>();
        d->nameBox()->setText("Lucky");
        uitest::click(*d, d->okButton());
    });
    script.step("a new game", menu({"File", "New Game"}));
    script.step("load: the slots", menu({"File", "Load "}), uitest::shows<LoadSaveDialog>());
    script.step("slot 1 loaded", [] {
        auto* d = shownWindowOf<LoadSaveDialog>();
        uitest::click(*d, d->slotButton(0));
    });
    script.step("borrowed", menu({"Bank", "Borrow", "$500"}));
    script.step("a dollar coin", menu({"Options", "Bet Amount", "$1.00"}));
    script.step("bet one dollar", [&m] { uitest::click(m, m.machineButton(1)); });
    script.step("spin for a dollar", spin(kLosing), rest);
    script.step("red digits", menu({"Options", "Digit Colors", "Red"}));
    script.step("pay lines off", menu({"Options", "Pay Lines", "Off"}));
    // Every window of the menus that only shows something, opened and closed by Escape.
    const auto modalOpen = [] { return QApplication::activeModalWidget() != nullptr; };
    // Each of these windows only shows something, so Escape closes it with no other effect.
    const std::vector<std::pair<std::string, QStringList>> windows = {
        {"statistics", {"File", "Statistics"}},
        {"the pay chart", {"Help", "Payoff Chart"}},
        {"odds and returns", {"Help", "Odds and Returns"}},
        {"about", {"Help", "About"}},
        {"the catalog", {"Help", "Catalog"}}};
    for (const auto& [name, path] : windows) {
        script.step(name, menu(path), modalOpen);
        script.step(name + " closed", escape);
    }
    script.step("the banner text", menu({"Options", "Banner Text"}), modalOpen);
    script.step("the banner text kept", top([](ui::Window& w) {
                    for (auto* b : w.client()->findChildren<ui::Button*>())
                        if (b->text() == "OK" || b->text() == "&OK")
                            uitest::click(w, b);
                }));
    // Goes to another size and straight back; processEvents() lets the windows redraw at the other
    // size in between.
    script.step("size changed and back", [] {
        const int z = ui::zoom();
        ui::setZoom(z == 1 ? 2 : 1);
        QApplication::processEvents();
        ui::setZoom(z);
    });
    script.step("a last spin", spin(kBars), kPayoffsShown);
    script.step("take", kTakeWin, rest);
}

TEST(PlayedAtEverySize, AWholeGameOfTheMachine) {
    core::RecordingSoundPlayer sounds;
    core::ManualClock clock;
    Draws draws;
    Game game;
    // One check for all sizes; staleOnPurpose() holds a reference to game, which each run refills.
    uitest::PlayCheck check(staleOnPurpose(game), {});
    for (int zoom : {1, 2, 3}) {
        SCOPED_TRACE(zoom);
        PlayedMachine run(zoom, sounds, clock, draws);
        ASSERT_EQ(run.fault(), "");
        SlotsWindow& machine = run.window();
        // Assignment also puts freeSpinLast back to false for the new run.
        game = {&machine, &draws};
        Script script;
        writeGame(script, game);
        check.startRun(zoom);
        EXPECT_TRUE(script.play([&](const std::string& step) { check.look(step); }))
            << script.failure();
    }
    // Zoom goes back to 1x so later tests do not start enlarged. Faults from every size are
    // reported together at the end.
    ui::setZoom(1);
    for (const std::string& f : check.faults())
        ADD_FAILURE() << f;
}

} // namespace
