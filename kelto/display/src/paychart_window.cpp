/*
 * Draws the payoff chart. On the left are nine regular rows of icons with their multipliers from
 * the machine state's LinePayTable, and on the right five bonus rows with FreeSpinLinePays. A
 * label holds the note about stars. The multipliers are read on every paint, so the chart follows
 * the machine state. The Close button, Enter and Escape all close the window, and showPayChart
 * holds it in a unique_ptr around its showModal call.
 */
#include "display/paychart_window.h"

#include "core/numbers.h"
#include "display/drawing.h"
#include "display/graphics.h"
#include "engine/machine_state.h"
#include "engine/strips.h"

#include <memory>

namespace display {

using engine::machineState;

namespace {

// accessKeyMarkup reads this text, so each ampersand here turns the character after it into
// underlined markup.
const char* const kNote = "STARS are wild and will be used to form the best possible winning line "
                          "(if it is possible to form a "
                          "winning line).  STARS also add to the BONUS POOL.  The POOL will be "
                          "increased by &3 times the current "
                          "Coin Value for each star on the screen.  All payoffs are based on coins "
                          "bet on the winning line (not "
                          "total coins in).";

raster::Font bold(double points) {
    return raster::Font{"MS Sans Serif", points, true};
}

// The regular column: symbol and how many of it the winning line shows.
struct RegularRow {
    int symbol, count;
};
// Row k pairs with LinePayTable[k] in onPaint, so this order must match the table's.
constexpr RegularRow kRegularRows[9] = {
    {engine::Star, 3},     {engine::Bar, 3},      {engine::Watermelon, 3},
    {engine::Bolt, 3},     {engine::Apple, 3},    {engine::Grapes, 3},
    {engine::Cherries, 3}, {engine::Cherries, 2}, {engine::Cherries, 1},
};
// Row k pairs with FreeSpinLinePays[k]; each symbol is drawn three times.
constexpr int kBonusSymbols[5] = {engine::Star, engine::TripleBar, engine::DoubleBar, engine::Bar,
                                  engine::AnyBar};

void drawSymbol(raster::Picture& s, int x, int y, int symbol) {
    raster::blit(s, x, y, 32, 32, Graphics().iconSheet, 32 * (symbol % 4), 32 * (symbol / 4));
}

// Multipliers end at the same right edge whatever their number of digits.
void printRightAligned(raster::Picture& s, int right, int y, int value, const raster::Font& font) {
    const std::string text = core::formatNumber(value, "###0");
    // Subtracting the text's width makes every number end at right.
    const int x = right - int(core::roundHalfEven(raster::textWidth(font, text)));
    PrintEmbossedText(s, x, y, 0, 0, 14, text, font);
}

std::string escaped(char c) {
    switch (c) {
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '&':
        return "&amp;";
    case '"':
        return "&quot;";
    default:
        return std::string(1, c);
    }
}

} // namespace

// Builds the label's rich text from an access-key caption. "&&" gives a literal ampersand, "&C"
// gives an underlined C, and a final lone '&' is kept as an escaped ampersand, so "&Close" becomes
// an underlined C followed by "lose". pre-wrap keeps the double spaces between the note's
// sentences.
std::string accessKeyMarkup(const std::string& caption) {
    std::string html = "<p style=\"white-space:pre-wrap\">";
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            html += caption[i] == '&' ? escaped('&') : "<u>" + escaped(caption[i]) + "</u>";
        } else {
            html += escaped(caption[i]);
        }
    }
    return html + "</p>";
}

PayChartWindow::PayChartWindow(QWidget* owner) : ui::Window(491, 432, owner) {
    setCaption("Payoff Chart");
    rememberPlaceAs("paychart");
    setBorder(ui::Border::FixedDialog, false, false);
    setBackground(paletteColour(9));
    font = bold(8.25);
    note_ = new ui::Label(this, 256, 232, 233, 161);
    note_->setFont(raster::Font{"MS Sans Serif", 9.75, false});
    note_->setColour(paletteColour(15));
    note_->setTextFormat(Qt::RichText);
    note_->setText(accessKeyMarkup(kNote));
    close_ = new ui::Button(this, 272, 392, 201, 33, "&Close");
    close_->setFont(raster::Font{"MS Sans Serif", 9.75, false});
    close_->setDefault(true);
    close_->onClick = [this] { hide(); };
    close_->setFocus();
    setEscapeButton(close_);
    centreOnScreen();
}

void PayChartWindow::onKeyPress(int character) {
    // Character 13, a carriage return, is Enter.
    if (character == 13)
        close_->click();
}

// Regular rows are 40 pixels apart from y 40, and bonus rows 36 apart. The font member is set to
// 14 points for the headings and the crosses, then to 18 for the multipliers.
void PayChartWindow::onPaint() {
    raster::Picture& s = surface();
    const auto& m = machineState();
    s.fill(background());
    setCaption("Payoff Chart");
    font = bold(14);
    PrintEmbossedText(s, 50, 0, 0, 0, 15, "Regular Payoffs", font);
    PrintEmbossedText(s, 290, 0, 0, 0, 15, "Bonus Payoffs", font);
    for (int k = 0; k < 9; ++k) {
        const int y = 40 * k + 40;
        for (int l = 0; l < kRegularRows[k].count; ++l)
            drawSymbol(s, 5 + 36 * l, y, kRegularRows[k].symbol);
        PrintEmbossedText(s, 144, y, 15, 8, 7, "x", font);
    }
    font = bold(18);
    for (int k = 0; k < 9; ++k)
        printRightAligned(s, 230, 40 * k + 38, m.LinePayTable[k], font);
    for (int k = 0; k < 5; ++k) {
        for (int l = 0; l < 3; ++l)
            drawSymbol(s, 260 + 36 * l, 36 * k + 40, kBonusSymbols[k]);
        PrintEmbossedText(s, 400, 36 * k + 37, 15, 8, 7, "x", font);
    }
    for (int k = 0; k < 5; ++k)
        printRightAligned(s, 480, 36 * k + 38, m.FreeSpinLinePays[k], font);
    present();
}

void showPayChart(QWidget* owner) {
    auto chart = std::make_unique<PayChartWindow>(owner);
    chart->showModal();
}

} // namespace display
