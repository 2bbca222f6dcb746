/*
 * RedrawMachine rebuilds the whole face in a fixed order: the wheel frame, the pay lines if shown,
 * the resting wheels, the spin count, the status panel with its lamps, and the coin stacks. Each
 * step writes onto the shared surface and presents it. During a spin only drawSpinFrame runs,
 * copying each wheel's window for one frame of the per-wheel schedule in the machine state. The
 * status panel also sets the accessible readouts and the two need labels.
 */
#include "display/slots_window.h"

#include "core/numbers.h"
#include "display/banner.h"
#include "display/drawing.h"
#include "display/graphics.h"
#include "display/wheel_strips.h"
#include "engine/machine_state.h"
#include "engine/spin.h"
#include "engine/strips.h"

// The machine window's drawing: frame, pay lines, wheels, readouts, lamps and coin
// stacks, all from the machine state and onto the window's surface.
namespace display {

using engine::machineState;

namespace {

const raster::Font kPanelFont{"MS Sans Serif", 8, true};
const raster::Font kLineNumberFont{"MS Sans Serif", 24, true};

// Holds a pay line's ends, its palette colour and pen width, and the point its number is centred
// on.
struct PayLineLook {
    int x1, y1, x2, y2, colour, width;
    int numberCentreX, numberY;
};
// Lines 1 to 8 across the wheel grid, and where their numbers stand.
constexpr PayLineLook kPayLines[8] = {
    {161, 115, 405, 115, 12, 5, 148, 97},  {161, 227, 405, 227, 9, 5, 148, 209},
    {161, 339, 405, 339, 10, 5, 148, 321}, {202, 58, 202, 398, 11, 5, 202, 23},
    {282, 58, 282, 398, 14, 5, 282, 23},   {362, 58, 362, 398, 2, 5, 362, 23},
    {162, 57, 403, 398, 13, 3, 150, 25},   {403, 57, 162, 398, 6, 3, 150, 383},
};

// Where each line's coin stack sits, at the end of its line.
constexpr int kCoinStacks[8][2] = {{410, 106}, {410, 218}, {410, 330}, {188, 403},
                                   {268, 403}, {348, 403}, {410, 403}, {410, 27}};

} // namespace

// Returns the Wager digits' place, where DrawStatusPanel draws the wager, and then the eight
// coin-stack rectangles in line order.
std::vector<QRect> lastBetPlaces() {
    std::vector<QRect> places = {QRect(538, 50, 70, kGlyphHeight)};
    for (const auto& stack : kCoinStacks)
        places.emplace_back(stack[0], stack[1], 31, 21);
    return places;
}

void SlotsWindow::onPaint() {
    RedrawMachine();
}

// Pay lines come before the wheels, so the wheel frames and windows cover them and the lines show
// only between wheels.
void SlotsWindow::RedrawMachine() {
    raster::Picture& s = surface();
    DrawSunkenFrame(s, 124, 25, 441, 424);
    if (machineState().PayLinesShown == 1)
        drawPayLines();
    drawWheels(engine::kRestingFrame);
    DrawSpinCount();
    DrawStatusPanel();
    drawCoinStacks();
    present();
}

void SlotsWindow::drawPayLines() {
    raster::Picture& s = surface();
    for (const auto& l : kPayLines)
        DrawBeveledLine(s, l.x1, l.y1, l.x2, l.y2, l.colour, l.width);
    for (int i = 0; i < 8; ++i) {
        const auto& l = kPayLines[i];
        std::string digit = std::to_string(i + 1);
        int x = l.numberCentreX -
                int(core::roundHalfEven(raster::textWidth(kLineNumberFont, digit) / 2.0));
        PrintEmbossedText(s, x, l.numberY, 8, 15, l.colour, digit, kLineNumberFont);
    }
}

// The resting wheels in their sunken frames.
void SlotsWindow::drawWheels(int frame) {
    for (int w = 0; w < engine::kWheelCount; ++w) {
        const int x = engine::wheelX(w), y = engine::wheelY(w);
        DrawSunkenFrame(surface(), x, y, x + 64, y + 96);
    }
    copyWheelWindows(frame);
}

// The nine 64 x 96 windows of one frame of the spin schedule, from the strip pictures.
void SlotsWindow::copyWheelWindows(int frame) {
    raster::Picture& s = surface();
    const auto& m = machineState();
    for (int w = 0; w < engine::kWheelCount; ++w) {
        // For the given frame, SpinFrames gives the window's X and Y on the machine and the row of
        // the wheel's strip picture to copy from.
        const auto& f = m.SpinFrames[w];
        raster::blit(s, f[engine::FrameX][frame], f[engine::FrameY][frame], 64, 96,
                     StripPicture(engine::StripForWheel(w)), 0, f[engine::FrameOffset][frame]);
    }
}

// Only the wheel windows are redrawn, not their frames, so one spin frame costs nine copies.
void SlotsWindow::drawSpinFrame(int frame) {
    copyWheelWindows(frame);
    present();
}

void SlotsWindow::DrawSpinCount() {
    raster::Picture& s = surface();
    DrawDigits(s, 512, 150, machineState().DigitColor,
               core::formatNumber(machineState().SpinCount, "000000"), BlankLeadingZeros);
    // The accessible Spins value groups thousands instead of padding to six digits;
    // DrawStatusPanel draws these digits again.
    readouts_[3]->setValue(core::formatNumber(machineState().SpinCount, "#,##0"));
    raster::drawText(s, 458, 150, "Spins:", kPanelFont, paletteColour(14));
    present();
}

void SlotsWindow::DrawStatusPanel() {
    raster::Picture& s = surface();
    const auto& m = machineState();
    struct Readout {
        const char* caption;
        int cx, cy;
        double value;
        const char* format;
        int dx, dy, colour, zeroMode;
    };
    // Coin Value always uses palette index 4 and shows its zeros; the other digits follow
    // DigitColor.
    const Readout readouts[] = {
        {"Coin Value:", 458, 35, m.CoinValue.dollars(), "0.00", 458, 50, 4, ShowZeros},
        {"Credits:", 458, 85, m.Credits.dollars(), "0000000.00", 458, 100, m.DigitColor,
         BlankLeadingZeros},
        {"Spins:", 458, 150, double(m.SpinCount), "000000", 512, 150, m.DigitColor,
         BlankLeadingZeros},
        {"Wager:", 538, 35, m.Wager.dollars(), "00.00", 538, 50, m.DigitColor, BlankLeadingZeros},
        {"Bonus Pool:", 5, 35, m.BonusPool.dollars(), "0000.00", 0, 50, m.DigitColor,
         BlankLeadingZeros},
    };
    for (const auto& r : readouts) {
        DrawDigits(s, r.dx, r.dy, r.colour, core::formatNumber(r.value, r.format), r.zeroMode);
        raster::drawText(s, r.cx, r.cy, r.caption, kPanelFont, paletteColour(14));
    }
    auto dollars = [](engine::Money v) {
        return "$" + core::formatNumber(v.dollars(), "#,##0.00");
    };
    // readouts_ follows buildReadouts' order: 0 Coin Value, 1 Wager, 2 Credits, 3 Spins, 4 Bonus
    // Pool, 5 Wheels.
    readouts_[0]->setValue(dollars(m.CoinValue));
    readouts_[1]->setValue(dollars(m.Wager));
    readouts_[2]->setValue(dollars(m.Credits));
    readouts_[4]->setValue(dollars(m.BonusPool));
    // Only between spins: during one the wheels' stops are already fixed.
    readouts_[5]->setValue(spokenWheels());
    labels_[0]->setText("To Win Pool:  " + core::formatNumber(m.PoolNeed, "0"));
    // Shows the sum of the three remaining needs, whose watermelon, grape and apple lamps
    // drawLamps draws.
    labels_[1]->setText("For Bonus:  " +
                        core::formatNumber(m.BonusNeedA + m.BonusNeedB + m.BonusNeedC, "0"));
    drawLamps();
    present();
}

void SlotsWindow::drawLamps() {
    raster::Picture& s = surface();
    const auto& m = machineState();
    const auto& icons = Graphics().iconSheet;
    auto lamp = [&](int x, int y, bool lit, int symbol) {
        if (lit)
            raster::blit(s, x, y, 32, 32, icons, 32 * (symbol % 4), 32 * (symbol / 4));
        else
            raster::blit(s, x, y, 32, 32, Graphics().BlankSpace, 0, 0);
    };
    // A lamp is lit while k is below its need, so PoolNeed 2 lights the first two bolt lamps.
    const int poolX[3] = {5, 35, 65};
    for (int k = 0; k < 3; ++k)
        lamp(poolX[k], 96, k < m.PoolNeed, engine::Bolt);
    // The single watermelon lamp lights only when BonusNeedA is exactly 1.
    lamp(35, 177, m.BonusNeedA == 1, engine::Watermelon);
    const int appleX[2] = {20, 50};
    for (int k = 0; k < 2; ++k)
        lamp(appleX[k], 209, k < m.BonusNeedC, engine::Apple);
    const int grapeX[3] = {5, 35, 65};
    for (int k = 0; k < 3; ++k)
        lamp(grapeX[k], 241, k < m.BonusNeedB, engine::Grapes);
}

void SlotsWindow::drawCoinStacks() {
    raster::Picture& s = surface();
    const auto& m = machineState();
    for (int k = 0; k < 8; ++k) {
        // The coin sheet is read as columns of five 31 x 21 stacks. A bet of 7 coins comes from
        // column 1, row 2, at 31,42.
        int n = std::clamp<int>(m.LineBets[k], 0, 9);
        raster::blit(s, kCoinStacks[k][0], kCoinStacks[k][1], 31, 21, Graphics().Coins,
                     31 * (n / 5), 21 * (n % 5));
    }
    present();
}

} // namespace display
