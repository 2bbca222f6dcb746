/*
 * Shows a modal table of the session's figures: spins, credits, amount borrowed, bets, win or
 * loss, and payoffs split into parts with two return percentages. buildRows places one
 * right-aligned label for each caption and value of the kRows layout, recording each value label
 * and its font under its index. fillValues then writes the numbers from computeGameFigures and the
 * machine state through the same indices. A label whose text is wider than its box grows to the
 * left.
 */
#include "display/stats_window.h"

#include "core/numbers.h"
#include "display/drawing.h"
#include "engine/machine_state.h"

#include <algorithm>
#include <memory>

namespace display {

using engine::machineState;

namespace {

const char* const kMoney = "$#,###,##0.00";
const char* const kPercent = "###0.00%";

const raster::Rgb kRed = raster::rgb(255, 0, 0);
const raster::Rgb kWhite = raster::rgb(255, 255, 255);
const raster::Rgb kYellow = raster::rgb(255, 255, 0);
const raster::Rgb kBlue = raster::rgb(0, 0, 255);

const raster::Font kCaptionFont{"MS Sans Serif", 12, true};
const raster::Font kValueFont{"MS Sans Serif", 9.75, true};
const raster::Font kSmallFont{"MS Sans Serif", 8.25, true};

// A label in twips: position, size, colour, font and its design text.
struct Box {
    int n, x, y, w, h;
    raster::Rgb colour;
    const raster::Font* font;
    const char* text;
};

// kNoValue as a value's n marks a row with only a caption, like Payoffs.
constexpr int kNoValue = -1;
struct Row {
    Box caption;
    Box value;
};
const Box kHeading{kNoValue, 0, 0, 0, 0, 0, nullptr, nullptr};

const Row kRows[] = {
    {{0, 120, 360, 1335, 375, kRed, &kCaptionFont, "Spins:"},
     {0, 1560, 360, 1695, 255, kBlue, &kValueFont, "0"}},
    {{1, 0, 720, 1455, 375, kRed, &kCaptionFont, "Credits:"},
     {1, 1560, 720, 1695, 255, kBlue, &kValueFont, "0"}},
    {{6, 0, 1080, 1455, 375, kRed, &kCaptionFont, "Borrowed:"},
     {2, 1560, 1080, 1695, 255, kBlue, &kValueFont, "0"}},
    {{2, 0, 1440, 1455, 375, kRed, &kCaptionFont, "Total Bets:"},
     {11, 1560, 1440, 1695, 255, kBlue, &kValueFont, "0"}},
    {{12, 0, 1800, 1455, 375, kRed, &kCaptionFont, "Won/Lost:"},
     {12, 1560, 1800, 1695, 255, kBlue, &kValueFont, "0"}},
    {{3, 120, 2160, 1335, 375, kRed, &kCaptionFont, "Payoffs:"}, kHeading},
    {{4, 360, 2520, 1335, 255, kWhite, &kCaptionFont, "Total:"},
     {3, 1800, 2520, 1455, 255, kBlue, &kValueFont, "0"}},
    {{5, 360, 2880, 1335, 255, kWhite, &kCaptionFont, "Normal:"},
     {4, 1800, 2880, 1455, 255, kBlue, &kValueFont, "0"}},
    {{8, 0, 3240, 1695, 255, kWhite, &kCaptionFont, "Card Game:"},
     {13, 2040, 3240, 1215, 255, kBlue, &kValueFont, "0"}},
    {{7, 360, 3600, 1335, 255, kWhite, &kCaptionFont, "Bonus:"},
     {5, 2040, 3600, 1215, 255, kBlue, &kValueFont, "0"}},
    {{9, 360, 3960, 2055, 375, kYellow, &kCaptionFont, "Bonus Rolls:"},
     {6, 3000, 3960, 1215, 255, kWhite, &kSmallFont, "0"}},
    {{11, 600, 4320, 1815, 255, kYellow, &kCaptionFont, "Bonus Pool:"},
     {7, 3000, 4320, 1215, 255, kWhite, &kSmallFont, "0"}},
};
// The two percentages beside the Total and Normal payoffs.
const Box kPercentBoxes[] = {
    {9, 3240, 2580, 975, 255, kWhite, &kSmallFont, "0.00%"},
    {10, 3240, 2940, 975, 255, kWhite, &kSmallFont, "0.00%"},
};

} // namespace

// Net is the credits now minus the credits put in, and payoffs add it back to the bets. With bets
// of $100, credits of $80 and $100 put in, net is -$20, total payoffs are $80 and the total return
// is 0.8. Normal payoffs also leave out the free spin and pool wins and the card game's net. The
// returns stay empty when nothing was bet.
GameFigures computeGameFigures(const engine::MachineState& m) {
    GameFigures f;
    f.net = m.Credits - m.CreditsIn;
    f.bonus = m.StatFreeSpinWon + m.StatPoolWon;
    f.totalPayoffs = m.TotalBets + f.net;
    f.normalPayoffs = m.TotalBets + (f.net - f.bonus) - m.CardGameNet;
    if (m.TotalBets > 0) {
        f.totalReturn = double(f.totalPayoffs.cents()) / double(m.TotalBets.cents());
        f.normalReturn = double(f.normalPayoffs.cents()) / double(m.TotalBets.cents());
    }
    return f;
}

// The window size and the OK button are laid out in twips, like the rows.
StatsWindow::StatsWindow(QWidget* owner) : ui::Window(ui::twips(4335), ui::twips(5835), owner) {
    setCaption("Game Statistics");
    setBorder(ui::Border::FixedDialog, false, false);
    setBackground(paletteColour(0));
    font = kSmallFont;
    buildRows();
    ok_ = new ui::Button(this, ui::twips(240), ui::twips(5040), ui::twips(3855), ui::twips(615),
                         "&OK");
    ok_->setDefault(true);
    ok_->onClick = [this] { hide(); };
    ok_->setFocus();
    setEscapeButton(ok_);
    fillValues();
    centreOnScreen();
}

namespace {
// Liberation Sans runs wider than the layout's measures: a right-aligned text that would
// not fit grows its box to the left, keeping the right edge where it was.
void setFitted(ui::Label* l, const std::string& text, const raster::Font& font) {
    l->setText(text);
    const int right = l->x() + l->width();
    const int needed = raster::textWidth(font, text) + 2;
    // A label 80 wide at x 100 that needs 95 moves to x 85 with width 95; its left edge never goes
    // below 0.
    if (needed > l->width()) {
        const int x = std::max(0, right - needed);
        l->setGeometry(x, l->y(), right - x, l->height());
    }
}
} // namespace

void StatsWindow::buildRows() {
    // Every label, caption or value, is right-aligned and starts with its design text.
    auto place = [this](const Box& b) {
        auto* l =
            new ui::Label(this, ui::twips(b.x), ui::twips(b.y), ui::twips(b.w), ui::twips(b.h));
        l->setFont(*b.font);
        l->setColour(b.colour);
        l->setAlign(ui::Align::Right);
        l->setWordWrap(false);
        setFitted(l, b.text, *b.font);
        return l;
    };
    auto placeValue = [this](const Box& b, ui::Label* l) {
        values_[std::size_t(b.n)] = l;
        valueFonts_[std::size_t(b.n)] = b.font;
    };
    for (const Row& r : kRows) {
        captions_[std::size_t(r.caption.n)] = place(r.caption);
        if (r.value.n != kNoValue)
            placeValue(r.value, place(r.value));
    }
    // The percentage boxes take slots 9 and 10 among the values.
    for (const Box& b : kPercentBoxes)
        placeValue(b, place(b));
}

void StatsWindow::fillValues() {
    const auto& m = machineState();
    const GameFigures f = computeGameFigures(m);
    // Each value is formatted and refitted in the font its box was built with.
    auto set = [this](int n, double value, const char* format) {
        const auto i = std::size_t(n);
        setFitted(values_[i], core::formatNumber(value, format), *valueFonts_[i]);
    };
    set(0, m.SpinCount, "###,##0");
    set(1, m.Credits.dollars(), kMoney);
    set(2, m.CreditsIn.dollars(), kMoney);
    set(11, m.TotalBets.dollars(), kMoney);
    set(3, f.totalPayoffs.dollars(), kMoney);
    set(4, f.normalPayoffs.dollars(), kMoney);
    set(13, m.CardGameNet.dollars(), kMoney);
    set(5, f.bonus.dollars(), kMoney);
    set(6, m.StatFreeSpinWon.dollars(), kMoney);
    set(7, m.StatPoolWon.dollars(), kMoney);
    set(12, f.net.dollars(), kMoney);
    // With no bets, the two percentages keep their design text 0.00%.
    if (f.totalReturn) {
        set(10, *f.normalReturn, kPercent);
        set(9, *f.totalReturn, kPercent);
    }
}

// The window is destroyed once its modal run ends.
void showStats(QWidget* owner) {
    auto stats = std::make_unique<StatsWindow>(owner);
    stats->showModal();
}

} // namespace display
