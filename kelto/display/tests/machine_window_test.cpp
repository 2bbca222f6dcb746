/*
 * Tests the main machine window's look and its keys: the menu bar's captions and starting check
 * marks, Alt access letters, pay lines read back from the drawn surface, where the controls sit,
 * the Payoffs buttons, and how Qt keys map to machine key codes. Each TEST_F builds a SlotsWindow
 * over the reset state that MachineFixture gives every test. describe() flattens a menu into one
 * string, so each menu is checked with a single comparison. Only the key mapping test runs without
 * the fixture.
 */
#include "core/clock.h"
#include "core/sound.h"
#include "display/drawing.h"
#include "display/payoffs_window.h"
#include "display/slots_window.h"
#include "engine/controls.h"
#include "engine/machine_state.h"
#include "machine_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

using namespace display;

namespace {

// Adds nothing to MachineFixture; it gives these tests their own suite name.
class MachineWindowLook : public MachineFixture {};

// A menu as "caption|caption|-|Submenu>" with separators as "-" and submenus ending in ">".
std::string describe(const QMenu* menu) {
    // Each action's raw text is used, ampersands included. For example, New Game, a separator,
    // then a Borrow submenu gives "New Game|-|Borrow>".
    std::string out;
    for (const QAction* a : menu->actions()) {
        if (!out.empty())
            out += "|";
        if (a->isSeparator())
            out += "-";
        else
            out += a->text().toStdString() + (a->menu() ? ">" : "");
    }
    return out;
}

} // namespace

// The five top-level titles and their items are compared in order, then each radio-style group's
// check mark. At start the checks are 25¢ (index 2), Green (index 2) and Fast (index 1), with the
// first item of every other group. No Borrow amount is checked and Auto Spin is off.
TEST_F(MachineWindowLook, MenuCaptionsAndInitialChecks) {
    SlotsWindow w;
    const QList<QAction*> bar = w.menuBar()->actions();
    struct Row {
        const char* title;
        const char* items;
    } rows[] = {
        {"&File", "New Game|-|Load |Save|-|Statistics|History|Export...|-|Quit"},
        {"&Options",
         "Bet Amount>|Digit Colors>|Pay Lines>|Banner>|Banner Text|Spin Speed>|Sound>|Size>|Coach"},
        {"&Bank", "Borrow>"},
        {"&Auto Play", "Auto Spin|Auto Spin Settings..."},
        {"&Help", "About|-|Manual|-|Payoff Chart|Odds and Returns|-|Catalog"},
    };
    // ASSERT, not EXPECT, because the loop below indexes bar[0] to bar[4].
    ASSERT_EQ(bar.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bar[i]->text().toStdString(), rows[i].title);
        ASSERT_TRUE(bar[i]->menu()) << rows[i].title;
        EXPECT_EQ(describe(bar[i]->menu()), rows[i].items) << rows[i].title;
    }
    struct Group {
        const char* name;
        ui::Menu* menu;
        const char* items;
        int checked;
    } groups[] = {
        {"Bet Amount", w.betAmountMenu(), "$1.00|50\u00a2|25\u00a2|10\u00a2|5\u00a2", 2},
        {"Digit Colors", w.digitColorsMenu(), "Blue|Cyan|Green|Purple|Red|White|Yellow", 2},
        {"Pay Lines", w.payLinesMenu(), "On|Off", 0},
        {"Banner", w.bannerMenu(), "On|Off", 0},
        {"Spin Speed", w.spinSpeedMenu(), "Very Fast|Fast|Medium|Slow", 1},
        {"Sound", w.soundMenu(), "On|Off", 0},
    };
    for (const auto& g : groups) {
        EXPECT_EQ(describe(g.menu->qmenu()), g.items) << g.name;
        for (int k = 0; k < int(g.menu->items().size()); ++k)
            EXPECT_EQ(g.menu->items()[k]->isChecked(), k == g.checked) << g.name << " item " << k;
    }
    // The Borrow submenu is the first action of the Bank menu, which is title index 2.
    const QMenu* borrow = bar[2]->menu()->actions()[0]->menu();
    EXPECT_EQ(describe(borrow), "$1000|$500|$250|$100|$50");
    for (const QAction* a : borrow->actions())
        EXPECT_FALSE(a->isChecked()) << a->text().toStdString();
    EXPECT_FALSE(w.autoSpinItem()->isChecked());
}

// Alt and the underlined letter of a menu title opens that menu, and no two titles
// share a letter.
TEST_F(MachineWindowLook, EachMenuTitleOpensByItsOwnAltLetter) {
    // The window must be active before Alt keys reach its menu bar, so the test waits for
    // activation before starting and again before each title.
    SlotsWindow w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    std::set<QChar> letters;
    for (QAction* title : w.menuBar()->actions()) {
        const QString text = title->text();
        SCOPED_TRACE(text.toStdString());
        // The access letter follows the first '&'. It is uppercased so the set counts a letter
        // once whatever its case, and because Qt::Key_A to Qt::Key_Z equal the uppercase character
        // codes, which the keyClick below depends on.
        const qsizetype amp = text.indexOf('&');
        ASSERT_GE(amp, 0) << "no access letter";
        ASSERT_LT(amp + 1, text.size());
        const QChar letter = text[amp + 1].toUpper();
        EXPECT_TRUE(letters.insert(letter).second) << "letter " << letter.toLatin1() << " twice";
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // After an Alt press the active popup should be that title's own menu.
        QTest::keyClick(&w, Qt::Key(letter.unicode()), Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), title->menu());
        // Escape closes the menu, and again leaves the menu bar.
        for (int i = 0; i < 2 && QApplication::focusWidget(); ++i)
            QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                              : QApplication::focusWidget(),
                            Qt::Key_Escape);
    }
    // Five titles with five distinct letters means no letter is shared.
    EXPECT_EQ(letters.size(), 5u);
}

// Pay lines 1 to 6 seen in a gap between wheel windows: dark grey edge one side,
// the line's colour across its width, white edge the other side.
TEST_F(MachineWindowLook, PayLinesAreBevelledInTheirColours) {
    SlotsWindow w;
    w.RedrawMachine();
    const raster::Picture& s = w.surface();
    struct Row {
        const char* line;
        int x, y;
        bool horizontal;
        int colour;
    } rows[] = {
        {"1", 242, 115, true, 12},  {"2", 242, 227, true, 9},   {"3", 322, 339, true, 10},
        {"4", 202, 171, false, 11}, {"5", 282, 171, false, 14}, {"6", 362, 283, false, 2},
    };
    for (const auto& r : rows) {
        const int dx = r.horizontal ? 0 : 1, dy = r.horizontal ? 1 : 0;
        EXPECT_EQ(s.pixel(r.x - 3 * dx, r.y - 3 * dy), paletteColour(8))
            << "line " << r.line << " dark edge";
        for (int k = -2; k <= 2; ++k)
            EXPECT_EQ(s.pixel(r.x + k * dx, r.y + k * dy), paletteColour(r.colour))
                << "line " << r.line << " at " << k;
        EXPECT_EQ(s.pixel(r.x + 3 * dx, r.y + 3 * dy), paletteColour(15))
            << "line " << r.line << " light edge";
    }
}

// The controls lie inside the window, clear of the wheel bezel and of each other,
// so none hides a wheel, a readout drawn beside it or another control.
TEST_F(MachineWindowLook, ControlsStayClearOfTheWheelsAndOfEachOther) {
    // The bezel's corners are inclusive (124,25) and (441,424), so the +1 gives a 318 x 400
    // rectangle. Each control is checked against the client area, the bezel and every other
    // control, so each pair is tested twice.
    SlotsWindow w;
    const QRect client(0, 0, w.clientWidth(), w.clientHeight());
    const QRect bezel(124, 25, 441 - 124 + 1, 424 - 25 + 1);
    const struct {
        const char* name;
        const QWidget* widget;
    } rows[] = {
        {"pool label", w.poolLabel()},      {"bonus label", w.bonusLabel()},
        {"Bonus Spin", w.bonusSpinLabel()}, {"Spin", w.machineButton(0)},
        {"Bet 1", w.machineButton(1)},      {"Bet 8", w.machineButton(2)},
    };
    for (const auto& r : rows) {
        EXPECT_TRUE(client.contains(r.widget->geometry())) << r.name;
        EXPECT_FALSE(bezel.intersects(r.widget->geometry())) << r.name;
        for (const auto& other : rows) {
            if (&other != &r) {
                EXPECT_FALSE(r.widget->geometry().intersects(other.widget->geometry()))
                    << r.name << " and " << other.name;
            }
        }
    }
    // The Bonus Spin label starts hidden, yet the checks above still place it clear of everything.
    EXPECT_TRUE(w.bonusSpinLabel()->isHidden());
}

// Both buttons must match a bold 12-point reference font's pixel size and sit at fixed places.
// Take is the default button, so Return takes the win.
TEST_F(MachineWindowLook, PayoffsButtonsAreLargerBoldCaptions) {
    SlotsWindow machine;
    PayoffsWindow p(&machine);
    struct Row {
        const char* name;
        const QPushButton* button;
        const char* caption;
        QRect place;
    } rows[] = {
        {"Double", p.doubleButton(), "&Double", {344, 336, 105, 57}},
        {"Take", p.takeButton(), "&Take", {456, 336, 105, 57}},
    };
    const QFont reference = raster::qfont(raster::Font{"MS Sans Serif", 12, true});
    for (const auto& r : rows) {
        EXPECT_EQ(r.button->text().toStdString(), r.caption) << r.name;
        EXPECT_EQ(r.button->geometry(), r.place) << r.name;
        EXPECT_TRUE(r.button->font().bold()) << r.name;
        EXPECT_EQ(r.button->font().pixelSize(), reference.pixelSize()) << r.name;
    }
    EXPECT_TRUE(p.takeButton()->isDefault());
}

// Runs without the fixture because it only calls virtualKeyOf. Return and keypad Enter share one
// code, as do right Windows and Meta. Space and N, which have no machine code, give 0.
TEST(MachineKeys, PlatformKeysMapToTheMachineCodes) {
    struct Row {
        const char* name;
        int qtKey;
        int code;
    } rows[] = {
        {"Return", Qt::Key_Return, 13}, {"keypad Enter", Qt::Key_Enter, 13},
        {"B", Qt::Key_B, 66},           {"right Windows key", Qt::Key_Super_R, 92},
        {"Meta", Qt::Key_Meta, 92},     {"8", Qt::Key_8, 56},
        {"Space", Qt::Key_Space, 0},    {"N", Qt::Key_N, 0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(virtualKeyOf(r.qtKey), r.code) << r.name;
}
