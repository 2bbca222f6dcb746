// The machine by keyboard, as a screen reader tells it, and at every size.
#include "about/about_window.h"
#include "core/random.h"
#include "display/banner.h"
#include "display/banner_dialog.h"
#include "display/graphics.h"
#include "display/load_save_dialog.h"
#include "display/paychart_window.h"
#include "display/payoffs_window.h"
#include "display/slots_window.h"
#include "display/stats_window.h"
#include "display/winstop_dialog.h"
#include "engine/machine_state.h"
#include "engine/spin.h"
#include "engine/strips.h"
#include "machine_fixture.h"
#include "ui/zoom.h"
#include "when_shown.h"
#include "zoom_check.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace display;
using engine::machineState;

namespace {

// Each test starts from ZoomedMachineFixture's reset machine: a temporary program folder, recorded
// sound, a manual clock and 1x zoom.
class MachineKeysAndAccess : public ZoomedMachineFixture {};

// Draws come from a script from the first: every draw 0 stops every wheel on Bar.
struct ScriptedDraws {
    // The script becomes the random source as soon as this object is built, so every later draw
    // comes from it. MachineFixture::TearDown sets the source back to null.
    ScriptedDraws() { core::setRng(&script); }
    core::ScriptedRandom script;
};

// A shown machine whose every spin wins (all Bars) at once, its banner still.
struct MachineAtPlay : ScriptedDraws {
    // The window is shown and given one pass of the event loop before any key or pixel is used.
    // The banner timer is then turned off so the banner does not change while a test runs.
    MachineAtPlay() {
        machine.show();
        QApplication::processEvents();
        machine.banner().timer.setEnabled(false);
        machineState().SpinSpeed = 10;
    }
    // A member is built after its base, so the script is in place before the window is
    // constructed.
    SlotsWindow machine;
};

// Gives the text a screen reader reads as the widget's value. When Qt has no accessible interface
// it returns "(none)", so the comparison fails instead of crashing. The const_cast is there
// because queryAccessibleInterface takes a non-const object.
QString accessibleValue(const QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
    return a ? a->text(QAccessible::Value) : QString("(none)");
}

// One press and release of the key, with no modifiers.
void press(QWidget* w, Qt::Key key) {
    QTest::keyClick(w, key);
}

// Before each case, Wager is reset to 0, Credits to 1000 and Auto Spin to off; then the case's own
// setup runs and one key is pressed. One coin is $0.25, so B gives 0.25 and 8 gives 8 x 0.25 =
// 2.0. With Credits 1, the eight-coin bet would cost 2.00, so nothing is wagered.
TEST_F(MachineKeysAndAccess, KeysActAsTheButtonsDo) {
    MachineAtPlay play;
    SlotsWindow& w = play.machine;
    struct Case {
        const char* name;
        Qt::Key key;
        std::function<void()> state;
        std::function<bool()> happened;
    };
    const std::vector<Case> cases = {
        {"B bets one coin", Qt::Key_B, [] {}, [] { return machineState().Wager == 0.25f; }},
        {"8 bets eight coins", Qt::Key_8, [] {}, [] { return machineState().Wager == 2.0f; }},
        {"8 with no credits for them bets nothing", Qt::Key_8, [] { machineState().Credits = 1; },
         [] { return machineState().Wager == 0.0f && machineState().Credits == 1.0f; }},
        {"S stops Auto Spin", Qt::Key_S, [] { machineState().AutoSpinOn = 1; },
         [] { return machineState().AutoSpinOn == 0; }},
        {"S without Auto Spin does nothing", Qt::Key_S, [] {},
         [] { return machineState().AutoSpinOn == 0 && machineState().Wager == 0.0f; }},
        {"N is no key", Qt::Key_N, [] {}, [] { return machineState().Wager == 0.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machineState().Wager = 0;
        machineState().Credits = 1000;
        machineState().AutoSpinOn = 0;
        c.state();
        // The watcher lives for one loop pass and accepts any message box the key opens, so a box
        // cannot hold up the test.
        uitest::WhenShown<QMessageBox> messages([](QMessageBox* m) { m->accept(); });
        press(&w, c.key);
        EXPECT_TRUE(c.happened());
    }
    // Checked after the loop: the Bet 8 tooltip names its key in parentheses, and Spin has an
    // accessible name.
    EXPECT_EQ(w.machineButton(2)->toolTip(), "Bet 8 (8)");
    EXPECT_EQ(w.machineButton(0)->accessibleName(), "Spin");
}

// WinStopValue 1 makes the first all-Bar win stop in a Payoffs window. Pressing S there ends Auto
// Spin, so the timer tick does not Take, and only T closes the window. Credits are 1000 - 0.25 +
// 12.50 = 1012.25, and SpinCount stays 1 because no further auto spin follows.
TEST_F(MachineKeysAndAccess, SStopsAutoSpinWhileAPayoffsWindowWaits) {
    MachineAtPlay play;
    SlotsWindow& w = play.machine;
    machineState().AutoSpinOn = 1;
    machineState().WinStopValue = 1; // every win waits for the player
    press(&w, Qt::Key_B);
    // The handler runs when a PayoffsWindow is shown during the Return press below. seen counts
    // how many appeared.
    uitest::WhenShown<PayoffsWindow> payoffs([](PayoffsWindow* p) {
        press(p, Qt::Key_S);
        EXPECT_EQ(machineState().AutoSpinOn, 0);
        p->timerTick(); // no automatic Take once Auto Spin is off
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(accessibleValue(p->winningsReadout()),
                  "Line 1: Bar, Bar, Bar pays $12.50. Total won: $12.50.");
        press(p, Qt::Key_T); // the underlined T of "&Take"
        EXPECT_FALSE(p->isVisible());
    });
    press(&w, Qt::Key_Return);
    EXPECT_EQ(payoffs.seen, 1);
    EXPECT_EQ(machineState().SpinCount, 1) << "the chain ended with the stopped Auto Spin";
    EXPECT_EQ(machineState().Credits, 1012.25f);
}

// Trace: B moves $0.25 into the Wager, leaving 999.75. The Bar win pays 12.50, so Credits reach
// 999.75 + 12.50 = 1,012.25, written with a thousands separator. The readout's accessible Name
// joins its label and its value.
TEST_F(MachineKeysAndAccess, ReadoutsTellTheMoneyAndTheWheels) {
    MachineAtPlay play;
    SlotsWindow& w = play.machine;
    press(&w, Qt::Key_B);
    EXPECT_EQ(accessibleValue(w.readout("Wager")), "$0.25");
    EXPECT_EQ(accessibleValue(w.readout("Credits")), "$999.75");
    EXPECT_EQ(accessibleValue(w.readout("Coin Value")), "$0.25");
    // Take closes Payoffs so the spin completes and the readouts show the paid result.
    uitest::WhenShown<PayoffsWindow> payoffs([](PayoffsWindow* p) { p->takeButton()->click(); });
    press(&w, Qt::Key_Return);
    EXPECT_EQ(accessibleValue(w.readout("Spins")), "1");
    EXPECT_EQ(accessibleValue(w.readout("Credits")), "$1,012.25");
    EXPECT_EQ(accessibleValue(w.readout("Wheels")),
              "Bar, Bar, Bar / Bar, Bar, Bar / Bar, Bar, Bar");
    QAccessibleInterface* credits =
        QAccessible::queryAccessibleInterface(const_cast<ui::Readout*>(w.readout("Credits")));
    EXPECT_EQ(credits->text(QAccessible::Name), "Credits: $1,012.25");
}

// The symbol whose whole 64 x 64 picture stands in wheel `wheel`'s window on the
// machine's surface, read from the pixels; -1 when none does.
int drawnSymbol(const raster::Picture& surface, int wheel) {
    // The sheet holds 64 x 64 pictures, four to a row, so symbol s sits at column s % 4 and row s
    // / 4. For example, symbol 5 is at (64,64).
    const raster::Picture& sheet = Graphics().SymbolSheet;
    const int x = engine::wheelX(wheel), y = engine::wheelY(wheel);
    // Only symbols below engine::Blank are searched. Each is tried at vertical offsets 0 to 32
    // inside a 96-pixel band from the wheel's top, since a stopped wheel may show its picture at
    // any of these offsets.
    for (int symbol = 0; symbol < engine::Blank; ++symbol)
        for (int row = 0; row + 64 <= 96; ++row) {
            // The comparison stops at the first pixel that differs.
            bool same = true;
            for (int dy = 0; dy < 64 && same; ++dy)
                for (int dx = 0; dx < 64 && same; ++dx)
                    same = surface.pixel(x + dx, y + row + dy) ==
                           sheet.pixel(64 * (symbol % 4) + dx, 64 * (symbol / 4) + dy);
            if (same)
                return symbol;
        }
    return -1;
}

// The Wheels readout says the symbols drawn, before the first spin (when the stops
// are not yet what the wheels show) and after one.
TEST_F(MachineKeysAndAccess, TheWheelsReadoutTellsWhatTheWheelsShow) {
    MachineAtPlay play;
    SlotsWindow& w = play.machine;
    // The symbols are joined the way the readout joins them: ", " within a group of three and " /
    // " before wheels 3 and 6.
    auto drawn = [&w] {
        std::string text;
        for (int wheel = 0; wheel < engine::kWheelCount; ++wheel) {
            if (wheel > 0)
                text += wheel % 3 == 0 ? " / " : ", ";
            const int symbol = drawnSymbol(w.surface(), wheel);
            text += symbol < 0 ? "(nothing)" : spokenSymbol(symbol);
        }
        return text;
    };
    // The surface is painted first so there are pixels to read before any spin.
    w.RedrawMachine();
    EXPECT_EQ(drawn(), "Star, Apple, Star / Apple, Star, Apple / Star, Apple, Star");
    EXPECT_EQ(accessibleValue(w.readout("Wheels")).toStdString(), drawn()) << "at the opening";
    press(&w, Qt::Key_B);
    uitest::WhenShown<PayoffsWindow> payoffs([](PayoffsWindow* p) { p->takeButton()->click(); });
    press(&w, Qt::Key_Return);
    // ASSERT stops the test when no spin happened, because the wheel checks below would then prove
    // nothing.
    ASSERT_EQ(machineState().SpinCount, 1);
    EXPECT_EQ(drawn(), "Bar, Bar, Bar / Bar, Bar, Bar / Bar, Bar, Bar");
    EXPECT_EQ(accessibleValue(w.readout("Wheels")).toStdString(), drawn()) << "after a spin";
}

// Item index i stands for zoom i + 1: zoom 3 checks index 2, and triggering index 1 sets zoom 2.
// Restarting the zoom with half the available screen size moves the check to index 0 and greys
// index 1.
TEST_F(MachineKeysAndAccess, TheSizeMenuFollowsTheZoomAndGreysWhatDoesNotFit) {
    SlotsWindow w;
    ui::setZoom(3);
    EXPECT_EQ(w.sizeMenu()->checkedIndex(), 2);
    EXPECT_EQ(w.zoom(), 3);
    w.sizeMenu()->items()[1]->trigger();
    EXPECT_EQ(ui::zoom(), 2);
    EXPECT_EQ(w.sizeMenu()->checkedIndex(), 1);
    // On a screen that holds only the plain size, the others are greyed.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    ui::startZoom(screen / 2, true);
    EXPECT_EQ(w.sizeMenu()->checkedIndex(), 0);
    EXPECT_TRUE(w.sizeMenu()->items()[0]->isEnabled());
    EXPECT_FALSE(w.sizeMenu()->items()[1]->isEnabled());
}

// Clicks are given in client pixels, so machine coordinates are tripled. Bet 1 covers x 472 to 598
// and y 192 to 266, so y 3*266+2 is still in its last row. x 3*471+2 is in machine column 471,
// just left of it, so Wager stays 0.25. Any message box fails the test.
TEST_F(MachineKeysAndAccess, ClicksAtThreeTimesBetAndSpin) {
    MachineAtPlay play;
    SlotsWindow& w = play.machine;
    ui::setZoom(3);
    QApplication::processEvents();
    QWidget* screen = w.shownClient();
    uitest::WhenShown<QMessageBox> messages([](QMessageBox* m) {
        ADD_FAILURE() << m->text().toStdString();
        m->accept();
    });
    // Bet 1 is at (472,192) 127 x 75 in the machine's pixels; its last pixel row too.
    QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(3 * 472 + 1, 3 * 266 + 2));
    EXPECT_EQ(machineState().Wager, 0.25f);

    QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(3 * 471 + 2, 3 * 200));
    EXPECT_EQ(machineState().Wager, 0.25f) << "one pixel left of the button";
    uitest::WhenShown<PayoffsWindow> payoffs([](PayoffsWindow* p) {
        EXPECT_EQ(p->zoom(), 3);
        // (500,360) lies inside Take's rectangle (456,336) 105 x 57.
        QTest::mouseClick(p->shownClient(), Qt::LeftButton, {}, QPoint(3 * 500, 3 * 360));
    });
    // (530,390) in machine pixels is tripled to client pixels, as with the Bet 1 clicks.
    QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(3 * 530, 3 * 390)); // Spin
    EXPECT_EQ(payoffs.seen, 1);
    EXPECT_EQ(machineState().Credits, 1012.25f) << "Take at three times took the win";
}

TEST_F(MachineKeysAndAccess, EveryWindowIsItsPlainPictureEnlarged) {
    SlotsWindow machine;
    machine.show();
    machine.banner().timer.setEnabled(false);
    EXPECT_EQ(uitest::zoomsExactly(machine), "");
    auto& m = machineState();
    m.WheelStops.fill(6);
    m.LineBets = {2, 0, 0, 0, 0, 0, 0, 0};
    m.LinePayout = {50, 0, 0, 0, 0, 0, 0, 0};
    m.SpinWin = 25;
    std::vector<std::pair<const char*, std::unique_ptr<ui::Window>>> windows;
    windows.emplace_back("Payoffs", std::make_unique<PayoffsWindow>(&machine));
    windows.emplace_back("Pay Chart", std::make_unique<PayChartWindow>(&machine));
    windows.emplace_back("Statistics", std::make_unique<StatsWindow>(&machine));
    windows.emplace_back("Win Stop", std::make_unique<WinStopDialog>(&machine));
    windows.emplace_back("Banner Text", std::make_unique<CustomBanner>(&machine));
    windows.emplace_back(
        "Load", std::make_unique<LoadSaveDialog>(SaveDialogMode::Load,
                                                 std::array<std::string, 10>{"Lucky"}, &machine));
    windows.emplace_back("About",
                         std::make_unique<about::AboutWindow>(
                             about::AboutInfo{"About Kelto", "Kelto v4.3", "A slot machine",
                                              raster::Picture(32, 32, raster::rgb(255, 0, 0))},
                             &machine));
    windows.emplace_back("Catalog", std::make_unique<about::CatalogWindow>(&machine));
    // Only one window is shown at a time: each is shown, compared and hidden before the next.
    for (auto& [name, window] : windows) {
        SCOPED_TRACE(name);
        window->show();
        // A text box's caret blinks: the comparison wants a still picture, so the
        // keyboard goes to a button.
        if (auto* b = window->client()->findChild<QPushButton*>())
            b->setFocus();
        EXPECT_EQ(uitest::zoomsExactly(*window), "");
        window->hide();
    }
}

// The four windows only display something. Each is shown and given a pass of the event loop before
// Escape, and Escape must hide it.
TEST_F(MachineKeysAndAccess, EscapeClosesTheWindowsThatOnlyShowSomething) {
    SlotsWindow machine;
    std::vector<std::pair<const char*, std::unique_ptr<ui::Window>>> windows;
    windows.emplace_back("Pay Chart", std::make_unique<PayChartWindow>(&machine));
    windows.emplace_back("Statistics", std::make_unique<StatsWindow>(&machine));
    windows.emplace_back("About",
                         std::make_unique<about::AboutWindow>(
                             about::AboutInfo{"About Kelto", "Kelto v4.3", "",
                                              raster::Picture(32, 32, raster::rgb(0, 0, 0))},
                             &machine));
    windows.emplace_back("Catalog", std::make_unique<about::CatalogWindow>(&machine));
    for (auto& [name, window] : windows) {
        SCOPED_TRACE(name);
        window->show();
        QApplication::processEvents();
        press(window.get(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    }
}

} // namespace
