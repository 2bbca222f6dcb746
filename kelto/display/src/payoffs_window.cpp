/*
 * Shows the results of one spin in a modal window and lets the player take the win or play double
 * or nothing. The constructor builds the buttons, a readout whose text comes from spokenWinnings,
 * and a one-second timer, and onPaint draws the eight pay lines from the machine state. takeClick
 * and doubleClick share the done_ flag, so the first of a click, a timer tick or a close request
 * settles the win. Each of them stops the timer, stores the window's place and hides the window.
 */
#include "display/payoffs_window.h"

#include "core/numbers.h"
#include "core/text.h"
#include "display/drawing.h"
#include "display/graphics.h"
#include "display/slots_window.h"
#include "engine/controls.h"
#include "engine/machine_state.h"
#include "engine/settle.h"
#include "engine/strips.h"

namespace display {

using engine::machineState;

namespace {
// Palette index for each line's number, in line order; the machine window's pay lines use the same
// indices.
const int kNumberColours[8] = {12, 9, 10, 11, 14, 2, 13, 6};
const raster::Font kPanelFont{"MS Sans Serif", 8, true};
raster::Font bold(double points) {
    return raster::Font{"MS Sans Serif", points, true};
}
} // namespace

// Trims trailing blanks from the program title and groups the spin count by thousands.
std::string payoffsCaption() {
    const auto& m = machineState();
    return core::trimTrailingBlanks(m.ProgramInfo.Title) + " -- Spin #" +
           core::formatNumber(m.SpinCount, "###,##0") + " Results";
}

PayoffsWindow::PayoffsWindow(QWidget* owner) : ui::Window(577, 405, owner) {
    setBackground(paletteColour(7));
    setBorder(ui::Border::FixedDialog, false, true);
    setCaption(payoffsCaption());
    rememberPlaceAs("payoffs");
    font = bold(8.25);
    new ui::Frame(this, 336, 320, 233, 81);
    double_ = new ui::Button(this, 344, 336, 105, 57, "&Double");
    // The buttons keep the window's bold face, only larger.
    double_->setFont(bold(12));
    double_->onClick = [this] { doubleClick(); };
    take_ = new ui::Button(this, 456, 336, 105, 57, "&Take");
    take_->setFont(bold(12));
    // Take is the default button and has the focus, so Enter takes the win.
    take_->setDefault(true);
    take_->onClick = [this] { takeClick(); };
    take_->setFocus();
    double_->setToolTip("Play double or nothing with the win (D)");
    take_->setToolTip("Take the win into the credits (T)");
    // Covers the painted area above the buttons so screen readers can speak the whole result.
    winnings_ = new ui::Readout(this, 0, 0, 577, 320, "Your Winnings");
    winnings_->setValue(spokenWinnings());

    const auto& m = machineState();
    // A stored left of zero or less counts as no remembered place, so the window is centred.
    if (m.PayoffsLeft <= 0)
        centreOnScreen();
    else
        moveTo(ui::twips(m.PayoffsLeft), ui::twips(m.PayoffsTop));
    timer.setInterval(1000);
    timer.onTimer = [this] { timerTick(); };
    timer.setEnabled(true);
}

// Stores the top-left corner multiplied by 15, in the units that the constructor passes back
// through ui::twips.
void PayoffsWindow::rememberPosition() {
    auto& m = machineState();
    m.PayoffsLeft = position().x() * 15;
    m.PayoffsTop = position().y() * 15;
}

void PayoffsWindow::takeClick() {
    // done_ lets the win settle only once.
    if (done_)
        return;
    done_ = true;
    timer.setEnabled(false);
    engine::takeWin();
    rememberPosition();
    hide();
}

void PayoffsWindow::doubleClick() {
    if (done_)
        return;
    done_ = true;
    timer.setEnabled(false);
    // onDouble is copied from the machine window in showPayoffs; if it is empty, the win is taken
    // instead.
    if (onDouble)
        onDouble();
    else
        engine::takeWin(); // without a card game the win is simply taken
    rememberPosition();
    hide();
}

void PayoffsWindow::timerTick() {
    const auto& m = machineState();
    // While Auto Spin is on, the win is taken with no player at the next tick; once the win stop
    // is reached, the window waits.
    if (m.AutoSpinOn == 1 && !engine::winStopReached(m.SpinWin)) {
        timer.setEnabled(false);
        takeClick();
    }
}

void PayoffsWindow::onKeyDown(int key) {
    // A win waiting for the player must not keep Auto Spin from being stopped.
    stopAutoSpinKey(key);
}

// Lists only lines with a positive payout, each with its three symbols. Its amount is coin value
// times line payout times coins bet on the line, so $0.25 x 10 x 2 reads "pays $5.00".
std::string spokenWinnings() {
    const auto& m = machineState();
    auto dollars = [](engine::Money v) {
        return "$" + core::formatNumber(v.dollars(), "#,##0.00");
    };
    std::string text;
    for (int i = 0; i < 8; ++i) {
        if (m.LinePayout[i] <= 0)
            continue;
        text += "Line " + std::to_string(i + 1) + ":";
        for (int k = 0; k < 3; ++k) {
            const int w = engine::kPayLines[i][k];
            text += std::string(k ? ", " : " ") +
                    spokenSymbol(m.WheelStrips[m.WheelStops[w]][engine::StripForWheel(w)]);
        }
        text += " pays " + dollars(m.CoinValue * m.LinePayout[i] * m.LineBets[i]) + ". ";
    }
    text += "Total won: " + dollars(m.SpinWin) + ".";
    // The pool is reported only outside a free spin and once PoolNeed is below 1, as onPaint shows
    // it.
    if (m.InFreeSpin == 0 && m.PoolNeed < 1)
        text += " Bonus pool won: " + dollars(m.BonusPool) + ".";
    return text;
}

bool PayoffsWindow::onCloseRequest() {
    takeClick();
    return true;
}

void PayoffsWindow::onPaint() {
    raster::Picture& s = surface();
    const auto& m = machineState();
    s.fill(background());
    PrintEmbossedText(s, 164, 4, 15, 0, 7, "Your Winnings", bold(24));
    for (int i = 0; i < 8; ++i) {
        const int c = i / 4, r = i % 4;
        const int x1 = 300 * c + 10, y1 = 50 * r + 52, x2 = 300 * c + 266, y2 = 50 * r + 90;
        DrawSunkenFrame(s, x1, y1, x2, y2);
        raster::fillRect(s, x1, y1, x2, y2, paletteColour(9));
        const bool pays = m.LinePayout[i] > 0;
        if (pays) {
            std::string number = core::formatNumber(i + 1, "0");
            // Centred by the width in the machine window's small panel font, as it always was.
            int x = 300 * c + 20 -
                    int(core::roundHalfEven(raster::textWidth(kPanelFont, number) / 2.0));
            PrintEmbossedText(s, x, 50 * r + 50, 15, 8, kNumberColours[i], number, bold(24));
            const engine::Money amount = m.CoinValue * m.LinePayout[i] * m.LineBets[i];
            DrawDigits(s, 300 * c + 160, 50 * r + 60, m.DigitColor,
                       core::formatNumber(amount.dollars(), "0000.00"), BlankLeadingZeros);
            for (int k = 0; k < 3; ++k) {
                const int w = engine::kPayLines[i][k];
                const int sym = m.WheelStrips[m.WheelStops[w]][engine::StripForWheel(w)];
                // The icon sheet holds four 32-pixel symbols per row, so symbol 6 is cut from
                // 64,32.
                raster::blit(s, 300 * c + 45 + 36 * k, 50 * r + 55, 32, 32, Graphics().iconSheet,
                             32 * (sym % 4), 32 * (sym / 4));
            }
        } else {
            DrawDigits(s, 300 * c + 160, 50 * r + 60, m.DigitColor,
                       core::formatNumber(0, "0000.00"), BlankAllZeros);
        }
    }
    DrawSunkenFrame(s, 444, 280, 561, 300);
    DrawDigits(s, 444, 280, m.DigitColor, core::formatNumber(m.SpinWin.dollars(), "00000.00"),
               BlankLeadingZeros);
    PrintEmbossedText(s, 330, 275, 15, 0, 7, "Total Won:", bold(14));
    if (m.InFreeSpin == 0) {
        PrintEmbossedText(s, 5, 320, 15, 0, 7, "Bonus Pool:", bold(18));
        DrawSunkenFrame(s, 166, 330, 266, 350);
        // A pool not yet won is drawn as zero, which BlankAllZeros leaves blank.
        const double pool = m.PoolNeed < 1 ? m.BonusPool.dollars() : 0.0;
        DrawDigits(s, 166, 330, m.DigitColor, core::formatNumber(pool, "0000.00"), BlankAllZeros);
    }
    present();
}

} // namespace display
