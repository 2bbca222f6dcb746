/*
 * Tests for the machine window's drawing and play. glyphAt and readDigits read readouts back by
 * matching pixel blocks against the Digits strip. MachineFixture prepares each test, and
 * ScriptedRandom fixes where the wheels stop. WhenShown hooks act on a PayoffsWindow when it
 * appears during a spin's event processing. The cases cover zero blanking modes, the new-game
 * readouts, coin stacks per line, pay-line drawing, status lamps, the payoffs window, the banner,
 * and a full keyboard bet and spin.
 */
#include "core/clock.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/sound.h"
#include "display/banner.h"
#include "display/drawing.h"
#include "display/graphics.h"
#include "display/payoffs_window.h"
#include "display/slots_window.h"
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "engine/spin.h"
#include "machine_fixture.h"
#include "when_shown.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace display;
using engine::machineState;

namespace {

// Which glyph of colour row `row` the 16 x 21 (or narrower) block at (x, y) shows:
// "0".."9", " " for the blank figure, "." or ":"; "?" when it is none of them.
std::string glyphAt(const raster::Picture& p, int x, int y, int row, int width = 16) {
    // Colour row r of the strip spans y = 21r to 21r + 20, and each glyph starts at its sx column.
    const raster::Picture& strip = Graphics().Digits;
    struct G {
        int sx;
        const char* name;
    };
    const G glyphs[] = {{0, "0"},   {16, "1"},  {32, "2"},  {48, "3"},  {64, "4"},
                        {80, "5"},  {96, "6"},  {112, "7"}, {128, "8"}, {144, "9"},
                        {160, " "}, {176, "."}, {182, ":"}};
    // Glyphs are tried in table order and the first exact pixel match wins; a single differing
    // pixel rejects a glyph.
    for (const auto& g : glyphs) {
        bool same = true;
        for (int dy = 0; dy < 21 && same; ++dy)
            for (int dx = 0; dx < width && same; ++dx)
                same = p.pixel(x + dx, y + dy) == strip.pixel(g.sx + dx, row * 21 + dy);
        if (same)
            return g.name;
    }
    return "?";
}

// Reads a readout drawn by DrawDigits: cells of 16, points of 6.
std::string readDigits(const raster::Picture& p, int x, int y, int row, const std::string& layout) {
    std::string out;
    // The pen moves 16 pixels per cell and 6 per point. For "0000.00" the cells start at x, x+16,
    // x+32, x+48, the point at x+64, then x+70 and x+86.
    int pen = x;
    for (char c : layout) {
        const bool narrow = c == '.';
        out += glyphAt(p, pen, y, row, narrow ? 6 : 16);
        pen += narrow ? 6 : 16;
    }
    return out;
}

class MachineDisplay : public MachineFixture {};

} // namespace

// BlankLeadingZeros keeps the units digit before a point ("0000.00" shows "   0.00") but blanks
// every digit without one. BlankAllZeros leaves only the point for a zero value and keeps nonzero
// cents ("    .50").
TEST_F(MachineDisplay, DigitsShowZerosByMode) {
    struct Case {
        const char* text;
        int mode;
        const char* layout;
        const char* shown;
    } cases[] = {
        {"0000.50", BlankLeadingZeros, "0000.00", "   0.50"},
        {"0000.00", BlankLeadingZeros, "0000.00", "   0.00"},
        {"000000", BlankLeadingZeros, "000000", "      "},
        {"0000000.75", BlankLeadingZeros, "0000000.00", "      0.75"},
        {"0001000.00", BlankLeadingZeros, "0000000.00", "   1000.00"},
        {"0.25", ShowZeros, "0.00", "0.25"},
        {"0000.00", BlankAllZeros, "0000.00", "    .  "},
        {"0000.50", BlankAllZeros, "0000.00", "    .50"},
        {"000042", BlankLeadingZeros, "000000", "    42"},
    };
    for (const auto& c : cases) {
        // Each case draws on a fresh picture filled with palette colour 9, at the same place and
        // colour row that readDigits reads.
        raster::Picture p(200, 30, paletteColour(9));
        DrawDigits(p, 2, 3, 2, c.text, c.mode);
        EXPECT_EQ(readDigits(p, 2, 3, 2, c.layout), c.shown) << c.text << " mode " << c.mode;
    }
}

TEST_F(MachineDisplay, NewGameReadoutsAndCoinValueInRed) {
    SlotsWindow w;
    w.RedrawMachine();
    const raster::Picture& s = w.surface();
    EXPECT_EQ(readDigits(s, 458, 100, 2, "0000000.00"), "   1000.00");
    EXPECT_EQ(readDigits(s, 512, 150, 2, "000000"), "      ");
    EXPECT_EQ(readDigits(s, 0, 50, 2, "0000.00"), "   0.00");
    EXPECT_EQ(readDigits(s, 538, 50, 2, "00.00"), " 0.00");
    // The coin value is read from colour row 4, where the other readouts use row 2.
    EXPECT_EQ(readDigits(s, 458, 50, 4, "0.00"), "0.25");
    EXPECT_EQ(w.poolLabel()->text(), "To Win Pool:  3");
    EXPECT_EQ(w.bonusLabel()->text(), "For Bonus:  6");
}

// File > New Game after a spin: the machine shows the fresh game at once, not the old
// figures until something else repaints them.
TEST_F(MachineDisplay, NewGameAfterASpinShowsTheFreshGame) {
    core::ScriptedRandom script; // every draw 0 stops every wheel on Bar
    core::setRng(&script);
    SlotsWindow w;
    w.show();
    QApplication::processEvents();
    w.banner().timer.setEnabled(false);
    machineState().SpinSpeed = 10;
    // The money and bonus panels of the game the window opened with.
    const QRect panels[] = {{0, 35, 120, 270}, {458, 35, 155, 140}};
    // copy() makes a deep copy, so fresh keeps the opening picture after the surface is redrawn.
    const QImage fresh = w.surface().image().copy();
    QTest::keyClick(&w, Qt::Key_8);
    // The hook is set up before Return, so it clicks Take while the spin is still processing
    // events; seen counts how often it fired.
    uitest::WhenShown<PayoffsWindow> payoffs([](PayoffsWindow* p) { p->takeButton()->click(); });
    QTest::keyClick(&w, Qt::Key_Return);
    ASSERT_EQ(payoffs.seen, 1);
    ASSERT_EQ(machineState().SpinCount, 1);
    // The spin must first change the credits, or the checks after New Game would prove nothing
    // about a redraw.
    ASSERT_NE(readDigits(w.surface(), 458, 100, 2, "0000000.00"), "   1000.00");

    w.fileMenu()->items()[0]->trigger(); // New Game
    const raster::Picture& s = w.surface();
    EXPECT_EQ(readDigits(s, 458, 100, 2, "0000000.00"), "   1000.00");
    EXPECT_EQ(readDigits(s, 512, 150, 2, "000000"), "      ");
    EXPECT_EQ(readDigits(s, 0, 50, 2, "0000.00"), "   0.00");
    EXPECT_EQ(readDigits(s, 538, 50, 2, "00.00"), " 0.00");
    // The money and bonus panels must match the opening picture pixel for pixel, not just in the
    // readouts.
    for (const QRect& r : panels)
        EXPECT_EQ(s.image().copy(r), fresh.copy(r))
            << "panel at " << r.x() << "," << r.y() << " differs from a fresh game's";
    EXPECT_EQ(w.poolLabel()->text(), "To Win Pool:  3");
    EXPECT_EQ(w.bonusLabel()->text(), "For Bonus:  6");
    const std::pair<const char*, const char*> told[] = {
        {"Credits", "$1,000.00"}, {"Spins", "0"}, {"Bonus Pool", "$0.00"}, {"Wager", "$0.00"}};
    for (const auto& [name, value] : told) {
        // queryAccessibleInterface takes a non-const object. The Value each readout gives a screen
        // reader must match the fresh game too.
        QAccessibleInterface* a =
            QAccessible::queryAccessibleInterface(const_cast<ui::Readout*>(w.readout(name)));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(QAccessible::Value).toStdString(), value) << name;
    }
}

TEST_F(MachineDisplay, CoinStacksFollowTheWager) {
    SlotsWindow w;
    // The 31 x 21 block at a line's place is compared with each of the ten coin tiles. Tile n sits
    // at (31 * (n / 5), 21 * (n % 5)); for example, n = 7 sits at (31, 42). A block matching no
    // tile gives -1.
    auto cellAt = [&](int line) {
        const int places[8][2] = {{410, 106}, {410, 218}, {410, 330}, {188, 403},
                                  {268, 403}, {348, 403}, {410, 403}, {410, 27}};
        for (int n = 0; n < 10; ++n) {
            bool same = true;
            for (int dy = 0; dy < 21 && same; ++dy)
                for (int dx = 0; dx < 31 && same; ++dx)
                    same = w.surface().pixel(places[line][0] + dx, places[line][1] + dy) ==
                           Graphics().Coins.pixel(31 * (n / 5) + dx, 21 * (n % 5) + dy);
            if (same)
                return n;
        }
        return -1;
    };
    struct Case {
        int coins;
        int stacks[8];
    } cases[] = {
        {10, {2, 2, 1, 1, 1, 1, 1, 1}},
        {3, {1, 1, 1, 0, 0, 0, 0, 0}},
        {0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {64, {8, 8, 8, 8, 8, 8, 8, 8}},
    };
    for (const auto& c : cases) {
        // The wager is set in dollars at 25 cents a coin, for example 10 coins is $2.50.
        // DrawLineBets then redraws the stacks from it.
        machineState().Wager = engine::Money(0.25) * c.coins;
        engine::DrawLineBets();
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(cellAt(k), c.stacks[k]) << c.coins << " coins, line " << k + 1;
    }
}

TEST_F(MachineDisplay, PayLinesOffLeavesNoTrace) {
    SlotsWindow w;
    machineState().PayLinesShown = 0;
    w.RedrawMachine();
    const QImage clean = w.surface().image().copy();
    // Item 0 must draw something; item 1 must restore the exact opening picture and become the
    // checked item.
    w.payLinesClick(0);
    EXPECT_NE(w.surface().image(), clean);
    w.payLinesClick(1);
    EXPECT_EQ(w.surface().image(), clean);
    EXPECT_TRUE(w.payLinesMenu()->items()[1]->isChecked());
    EXPECT_FALSE(w.payLinesMenu()->items()[0]->isChecked());
}

TEST_F(MachineDisplay, LampsShowTheCounters) {
    SlotsWindow w;
    // A lamp counts as lit when either sampled point differs from palette colour 9.
    auto lit = [&](int x, int y) {
        return w.surface().pixel(x + 16, y + 16) != paletteColour(9) ||
               w.surface().pixel(x + 10, y + 10) != paletteColour(9);
    };
    auto& m = machineState();
    // Pool lamps are at y = 96. The bonus rows are y = 177 with one lamp (BonusNeedA), y = 209
    // with two (BonusNeedC) and y = 241 with three (BonusNeedB). The second state shows this
    // mapping: BonusNeedB = 1 lights only (5, 241).
    m.PoolNeed = 0;
    m.BonusNeedA = 1;
    m.BonusNeedB = 3;
    m.BonusNeedC = 2;
    w.DrawStatusPanel();
    EXPECT_FALSE(lit(5, 96) || lit(35, 96) || lit(65, 96));
    EXPECT_TRUE(lit(35, 177) && lit(20, 209) && lit(50, 209) && lit(5, 241) && lit(35, 241) &&
                lit(65, 241));
    EXPECT_EQ(w.bonusLabel()->text(), "For Bonus:  6");
    // A negative PoolNeed is shown as written in the label, and no bonus lamp of a zero count
    // stays lit.
    m.PoolNeed = -1;
    m.BonusNeedA = 0;
    m.BonusNeedB = 1;
    m.BonusNeedC = 0;
    w.DrawStatusPanel();
    EXPECT_EQ(w.poolLabel()->text(), "To Win Pool:  -1");
    EXPECT_FALSE(lit(35, 177) || lit(20, 209) || lit(50, 209) || lit(35, 241) || lit(65, 241));
    EXPECT_TRUE(lit(5, 241));
    // PoolNeed 2 lights the first two pool lamps and leaves the third dark.
    m.PoolNeed = 2;
    w.DrawStatusPanel();
    EXPECT_TRUE(lit(5, 96) && lit(35, 96));
    EXPECT_FALSE(lit(65, 96));
}

TEST_F(MachineDisplay, PayoffsBoxesShowOnlyPayingLines) {
    SlotsWindow machine;
    auto& m = machineState();
    m.WheelStops.fill(6); // Bar on every wheel
    m.LineBets = {2, 0, 0, 0, 0, 0, 0, 0};
    m.LinePayout = {50, 0, 0, 0, 0, 0, 0, 0};
    m.SpinWin = 25;
    PayoffsWindow p(&machine);
    // The window is refreshed and events are processed before it is shown, so it draws from the
    // state set above.
    p.refresh();
    QApplication::processEvents();
    p.show();
    QApplication::processEvents();
    const raster::Picture& s = p.surface();
    EXPECT_EQ(readDigits(s, 160, 60, 2, "0000.00"), "  25.00");
    EXPECT_EQ(readDigits(s, 460, 60, 2, "0000.00"), "    .  ") << "line 5 does not pay";
    EXPECT_EQ(readDigits(s, 444, 280, 2, "00000.00"), "   25.00");
    // The bar symbol sits in line 1's box, and not in line 2's.
    const raster::Picture& icons = Graphics().iconSheet;
    EXPECT_EQ(s.pixel(45 + 16, 55 + 16), icons.pixel(32 + 16, 16));
    EXPECT_EQ(s.pixel(45 + 16, 105 + 16), paletteColour(9));
    EXPECT_EQ(readDigits(s, 166, 330, 2, "0000.00"), "    .  ")
        << "an unwon pool shows only the point";
    // The caption counts as present if any pixel of colour 15 lies in the band y 320 to 349, x 5
    // to 149.
    auto bonusPoolCaption = [&] {
        for (int y = 320; y < 350; ++y)
            for (int x = 5; x < 150; ++x)
                if (s.pixel(x, y) == paletteColour(15))
                    return true;
        return false;
    };
    EXPECT_TRUE(bonusPoolCaption());
    m.InFreeSpin = 1;
    p.refresh();
    QApplication::processEvents();
    EXPECT_FALSE(bonusPoolCaption()) << "a free spin shows no pool";
    p.hide();
}

// With a win of 100 the table wants an automatic take only when auto spin is on and WinStopValue
// is 0 or above the win. 100 exactly leaves the win untaken, while 101 takes it.
TEST_F(MachineDisplay, PayoffsTakeAndTheAutomaticTake) {
    SlotsWindow machine;
    auto& m = machineState();
    m.SpinWin = 100;
    m.Credits = 500;
    struct Case {
        int autoOn;
        int winStop;
        bool takes;
    } cases[] = {
        {0, 0, false},
        {1, 0, true},
        {1, 100, false},
        {1, 101, true},
    };
    for (const auto& c : cases) {
        m.Credits = 500;
        m.AutoSpinOn = std::int16_t(c.autoOn);
        m.WinStopValue = c.winStop;
        PayoffsWindow p(&machine);
        // The timer handler is called directly, so the check does not wait on a real timer.
        p.timerTick();
        EXPECT_EQ(m.Credits, c.takes ? 600.f : 500.f) << c.autoOn << " " << c.winStop;
    }
    m.Credits = 500;
    PayoffsWindow p(&machine);
    p.show();
    p.close(); // the close box takes the win
    EXPECT_EQ(m.Credits, 600.f);
    EXPECT_GT(m.PayoffsLeft, -1);
}

// An offset of 5000, far past the strip width, must wrap into [0, w). "Hi" makes a strip narrower
// than the band, so it has to be tiled.
TEST_F(MachineDisplay, BannerWrapsAndTilesAShortStrip) {
    raster::Picture band(617, 432, paletteColour(9));
    Banner b(band);
    machineState().BannerText = "Hi";
    machineState().BannerFlag = 0;
    b.BannerOffset = 5000;
    b.tick();
    const int w = b.stripWidth();
    EXPECT_LT(w, 640);
    EXPECT_GE(b.BannerOffset, 0);
    EXPECT_LT(b.BannerOffset, w);
    // The band repeats the strip with period w: no unpainted pixels past the first copy.
    for (int x = 0; x + w < 617; x += 7)
        for (int y = 0; y < 20; y += 3)
            ASSERT_EQ(band.pixel(x, y), band.pixel(x + w, y)) << x << "," << y;
    // clear() must repaint the whole width with colour 9, checked along row 10.
    b.clear();
    for (int x = 0; x < 617; x += 5)
        ASSERT_EQ(band.pixel(x, 10), paletteColour(9));
}

TEST_F(MachineDisplay, KeyboardBetAndSpinSettlesTheCredits) {
    // Every draw 0 stops every wheel on Bar: one coin on line 1 pays 50 coins.
    core::ScriptedRandom script;
    core::setRng(&script);
    SlotsWindow w;
    w.show();
    QApplication::processEvents();
    machineState().SpinSpeed = 10;
    QTest::keyPress(&w, Qt::Key_B);
    QTest::keyRelease(&w, Qt::Key_B);
    // 0.25, 999.75, 12.5 and 1012.25 are exact in binary floating point, so exact equality is
    // sound.
    EXPECT_EQ(machineState().Wager, 0.25f);
    EXPECT_EQ(machineState().Credits, 999.75f);
    // Runs inside the spin's event processing and takes the win when Payoffs opens.
    uitest::WhenShown<PayoffsWindow> payoffs([](PayoffsWindow* p) { p->takeButton()->click(); });
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(payoffs.seen, 1);
    EXPECT_EQ(machineState().SpinCount, 1);
    EXPECT_EQ(machineState().SpinWin, 12.5f);
    // 999.75 + 12.5 = 1012.25, and the wager returns to 0 once the spin settles.
    EXPECT_EQ(machineState().Credits, 1012.25f);
    EXPECT_EQ(machineState().Wager, 0.f);
    EXPECT_EQ(machineState().SpinReady, 1);
    // After the spin settles, the File menu is enabled again and the credits readout shows the new
    // total.
    EXPECT_TRUE(w.fileMenu()->isEnabled());
    EXPECT_EQ(readDigits(w.surface(), 458, 100, 2, "0000000.00"), "   1012.25");
}
