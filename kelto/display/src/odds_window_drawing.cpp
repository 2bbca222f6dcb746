/*
 * Paints the Odds and Returns window from the state that setCoins and describe leave behind:
 * coins_, sheet_, game_, figures_ and gameLines_. These must be set before the first paint, as the
 * window's constructor does. onPaint draws the wager heading and the coins each line gets. It then
 * draws three parts in turn: the figures panel, the chart of the game so far against the band from
 * par::returnBand, and bars for each source's share of the return. ChartScale maps spins on a log
 * scale and returns on a linear one to pixels inside the chart panel.
 */
#include "core/numbers.h"
#include "display/drawing.h"
#include "display/graphics.h"
#include "display/odds_window.h"
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "engine/settle.h"
#include "engine/strips.h"
#include "odds_window_layout.h"

#include <algorithm>
#include <cmath>

// The Odds and Returns window's drawing: the figures, the sources of the return and
// the chart of the game so far against the band of most games.
namespace display {

using engine::machineState;
using namespace odds;

namespace {

// The figures panel, the game's chart panel (inner edges of their bezels) and the
// column where the sources of the return are drawn.
constexpr int kPanelLeft = 14, kPanelRight = 300;
// The figures panel is 192 pixels tall, exactly what drawFigures uses for the ten figures that
// describe makes.
constexpr int kFiguresTop = 52, kFiguresBottom = 244;
constexpr int kGameTop = 262, kGameBottom = 448;
constexpr int kSourcesLeft = 322, kSourcesRight = 646;
constexpr int kRowHeight = 34;

// The game chart's spins run from 10^2 to 10^7 on a log scale.
constexpr double kFirstDecade = 2, kLastDecade = 7;

const raster::Rgb kBandGreen = raster::rgb(0, 110, 40);
const raster::Rgb kDim = raster::rgb(96, 96, 96);

// Ends the text at right by starting it one text width to the left.
void drawRight(raster::Picture& s, int right, int y, const std::string& text,
               const raster::Font& font, raster::Rgb colour) {
    raster::drawText(s, right - raster::textWidth(font, text), y, text, font, colour);
}

// The rows of the sources chart: the nine pay classes, as the pay chart orders
// them, then the free spins and the pool.
struct Source {
    const char* name;
    int symbol;
};
// drawSources fills the shares by position. The first par::kRegularClasses rows take classReturn
// in order, and the last two take the free-spin and pool returns, so the rows must keep this
// order. Icons repeat: cherries for three rows, and the bolt for both the bolts and the pool.
constexpr Source kSources[] = {
    {"3 Stars", engine::Star},        {"3 Bars", engine::Bar},
    {"3 Melons", engine::Watermelon}, {"3 Bolts", engine::Bolt},
    {"3 Apples", engine::Apple},      {"3 Grapes", engine::Grapes},
    {"3 Cherries", engine::Cherries}, {"2 Cherries", engine::Cherries},
    {"1 Cherry", engine::Cherries},   {"Free spins", engine::AnyBar},
    {"Bonus pool", engine::Bolt},
};
constexpr int kSourceRows = int(std::size(kSources));

// The icon sheet holds four 32-pixel icons to a row, so symbol 6 is taken from (64, 32).
void drawIcon(raster::Picture& s, int x, int y, int symbol) {
    raster::blit(s, x, y, 32, 32, Graphics().iconSheet, 32 * (symbol % 4), 32 * (symbol / 4));
}

// Spins of the game chart to x, and returns to y.
struct ChartScale {
    int left, right, top, bottom;
    double low, high; // returns at the bottom and the top

    // Spins below 1 count as 1, and the decade is clamped to 2 through 7. Anything under 100 spins
    // therefore sits at the left edge and anything over 10 million at the right. 1,000 spins lies
    // a fifth of the way across.
    int x(double spins) const {
        const double d = std::clamp(std::log10(std::max(spins, 1.0)), kFirstDecade, kLastDecade);
        return left +
               int(std::lround((d - kFirstDecade) / (kLastDecade - kFirstDecade) * (right - left)));
    }
    // The value is clamped to the scale's range, with low at the bottom and high at the top.
    int y(double value) const {
        const double v = std::clamp(value, low, high);
        return bottom - int(std::lround((v - low) / (high - low) * (bottom - top)));
    }
};

ChartScale gameScale(const par::Sheet& sheet) {
    // Leaves 44 pixels at the left for the percentage labels and 70 below for the spin labels and
    // the game's text lines.
    ChartScale c{kPanelLeft + 44, kPanelRight - 10, kGameTop + 26, kGameBottom - 70, 0, 0};
    // The band is taken at 100 spins, the chart's left edge, and its edges are widened out to
    // tenths: a band of 0.62 to 1.37 gives a scale of 0.6 to 1.4.
    const par::Band widest = par::returnBand(sheet, std::pow(10.0, kFirstDecade));
    // Whole tenths around the widest band, so the labels read cleanly.
    c.low = std::floor(widest.low * 10) / 10;
    c.high = std::ceil(widest.high * 10) / 10;
    return c;
}

} // namespace

void OddsWindow::onPaint() {
    raster::Picture& s = surface();
    s.fill(background());
    const engine::Money wager = coinValue_ * coins_;
    PrintEmbossedText(s, 14, 6, 0, 0, 15,
                      std::to_string(coins_) + (coins_ == 1 ? " coin at " : " coins at ") +
                          machineState().CoinValueText + ":  " + dollars(wager.dollars()) +
                          " a spin",
                      bold(13.5));
    // Each line's bet count adds its own leading space after the colon.
    std::string dealt = "Coins on lines 1 to 8: ";
    for (auto bets : engine::lineBetsFor(coins_))
        dealt += " " + std::to_string(bets);
    raster::drawText(s, 14, 30, dealt, plain(8.25), paletteColour(15));
    drawRight(s, kWidth - 14, 30, "Exact long-run figures, every stop weighed", plain(8.25),
              paletteColour(15));
    drawFigures(s);
    drawGame(s);
    drawSources(s);
    present();
}

// The headline takes 26 pixels, each other row 17, and the rule before entry 4 another 7. Ten
// figures therefore end at 6 + 26 + 9 × 17 + 7 = 192 pixels, the panel's full height, and more
// figures would run past its bottom.
void OddsWindow::drawFigures(raster::Picture& s) const {
    DrawSunkenFrame(s, kPanelLeft, kFiguresTop, kPanelRight, kFiguresBottom);
    raster::fillRect(s, kPanelLeft, kFiguresTop, kPanelRight, kFiguresBottom, paletteColour(0));
    const raster::Font big = bold(13.5), caption = bold(9.75), part = plain(9.75);
    int y = kFiguresTop + 6;
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        const auto& [name, value] = figures_[i];
        // Entries 1 to 3 are the parts of the return: indented 24 pixels, in the plain font and a
        // dimmer colour.
        const bool isPart = i >= 1 && i <= 3;
        if (i == 0) {
            raster::drawText(s, kPanelLeft + 8, y + 2, name, caption, paletteColour(14));
            // The headline value uses the larger font and is raised 3 pixels against its caption.
            drawRight(s, kPanelRight - 8, y - 1, value, big, paletteColour(14));
            y += 26;
            continue;
        }
        if (i == 4) {
            raster::drawLine(s, kPanelLeft + 8, y + 2, kPanelRight - 8, y + 2, 1, kDim);
            y += 7;
        }
        raster::drawText(s, kPanelLeft + (isPart ? 24 : 8), y, name, isPart ? part : caption,
                         paletteColour(isPart ? 7 : 15));
        drawRight(s, kPanelRight - 8, y, value, isPart ? part : caption,
                  paletteColour(isPart ? 7 : 11));
        y += 17;
    }
}

void OddsWindow::drawSources(raster::Picture& s) const {
    PrintEmbossedText(s, kSourcesLeft, kFiguresTop - 6, 0, 0, 14, "Where the return comes from",
                      bold(12));
    std::array<double, kSourceRows> shares{};
    for (int c = 0; c < par::kRegularClasses; ++c)
        shares[std::size_t(c)] = sheet_.classReturn[std::size_t(c)];
    shares[kSourceRows - 2] = sheet_.freeSpinReturn;
    shares[kSourceRows - 1] = sheet_.poolReturn;
    // Bars are scaled to the largest share: with a largest share of 0.30, a share of 0.15 fills
    // half the bar column. If no share is positive, every bar has zero length.
    const double most = *std::max_element(shares.begin(), shares.end());
    const raster::Font label = bold(9.75), value = bold(9.75);
    const int barLeft = kSourcesLeft + 118, barRight = kSourcesRight - 64;
    for (int r = 0; r < kSourceRows; ++r) {
        const Source& src = kSources[r];
        // Rows are 34 pixels apart, starting 20 below the figures' top, so the eleventh row's icon
        // ends at 444, above the buttons at 462.
        const int y = kFiguresTop + 20 + kRowHeight * r;
        drawIcon(s, kSourcesLeft, y, src.symbol);
        raster::drawText(s, kSourcesLeft + 38, y + 9, src.name, label, paletteColour(15));
        const double share = shares[std::size_t(r)];
        const int end =
            barLeft + (most > 0 ? int(std::lround(share / most * (barRight - barLeft))) : 0);
        const raster::Rgb colour = r < par::kRegularClasses ? paletteColour(14) : paletteColour(11);
        // A zero-length bar draws nothing. Otherwise the shadow goes first, 2 pixels right and
        // down, so the bar covers all of it but its edge.
        if (end > barLeft) {
            raster::fillRect(s, barLeft + 2, y + 8, end + 2, y + 25,
                             paletteColour(1)); // its shadow
            raster::fillRect(s, barLeft, y + 6, end, y + 23, colour);
        }
        drawRight(s, kSourcesRight, y + 9, percent(share), value, paletteColour(15));
    }
}

void OddsWindow::drawGame(raster::Picture& s) const {
    DrawSunkenFrame(s, kPanelLeft, kGameTop, kPanelRight, kGameBottom);
    raster::fillRect(s, kPanelLeft, kGameTop, kPanelRight, kGameBottom, paletteColour(0));
    const raster::Font small = plain(8.25), title = bold(9.75);
    raster::drawText(s, kPanelLeft + 8, kGameTop + 5, "Your game against the odds", title,
                     paletteColour(14));
    const ChartScale c = gameScale(sheet_);
    // The band: for each column of spins, the range 9 games in 10 end in.
    for (int x = c.left; x <= c.right; ++x) {
        // Each pixel column is turned back into a decade, the inverse of ChartScale::x, and the
        // band at that spin count is drawn as a vertical line.
        const double d =
            kFirstDecade + (kLastDecade - kFirstDecade) * (x - c.left) / double(c.right - c.left);
        const par::Band band = par::returnBand(sheet_, std::pow(10.0, d));
        raster::drawLine(s, x, c.y(band.high), x, c.y(band.low), 1, kBandGreen);
    }
    raster::drawLine(s, c.left, c.top, c.left, c.bottom, 1, paletteColour(7));
    raster::drawLine(s, c.left, c.bottom, c.right, c.bottom, 1, paletteColour(7));
    // Break-even, dotted, and the machine's long-run return.
    if (c.low < 1 && c.high > 1)
        for (int x = c.left; x <= c.right; x += 4)
            s.setPixel(x, c.y(1), paletteColour(7));
    // ChartScale::y clamps the long-run return line into the chart when it falls outside the
    // scale.
    raster::drawLine(s, c.left, c.y(sheet_.totalReturn), c.right, c.y(sheet_.totalReturn), 1,
                     paletteColour(14));
    // Labels the bottom, the top and, only when it lies within the scale, break-even.
    for (double v : {c.low, c.high, 1.0})
        if (v >= c.low && v <= c.high)
            drawRight(s, c.left - 4, c.y(v) - 6, core::formatNumber(v, "##0%"), small,
                      paletteColour(7));
    const char* const decades[] = {"100", "1k", "10k", "100k", "1M", "10M"};
    // One tick per decade from 10^2 to 10^7, six in all.
    for (int d = 0; d <= 5; ++d) {
        const int x = c.x(std::pow(10.0, kFirstDecade + d));
        raster::drawLine(s, x, c.bottom, x, c.bottom + 3, 1, paletteColour(7));
        const int w = raster::textWidth(small, decades[d]);
        // A label centred on its tick is pulled left when it would pass the chart's right end, as
        // the last one at the edge would.
        raster::drawText(s, std::min(x - w / 2, c.right - w), c.bottom + 4, decades[d], small,
                         paletteColour(7));
    }
    raster::drawText(s, kPanelLeft + 6, c.bottom + 4, "spins", small, paletteColour(7));
    // The marker, a white square with a smaller coloured one inside, is drawn only once there is a
    // return. Spin counts beyond 10 million stay at the right edge.
    if (game_.machineReturn) {
        const int x = c.x(game_.spins), y = c.y(*game_.machineReturn);
        raster::fillRect(s, x - 4, y - 4, x + 4, y + 4, paletteColour(15));
        raster::fillRect(s, x - 2, y - 2, x + 2, y + 2, paletteColour(12));
    }
    // The game lines start 48 pixels above the panel's bottom and are 15 apart, so the three lines
    // that describe makes end 3 pixels above it.
    int y = kGameBottom - 48;
    for (const auto& line : gameLines_) {
        raster::drawText(s, kPanelLeft + 8, y, line, small, paletteColour(15));
        y += 15;
    }
}

} // namespace display
