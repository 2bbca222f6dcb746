/*
 * Paints the History window from the state that followPlay and showRecord leave. onPaint clears
 * the surface and draws either the session view (title, band caption, chart, figures) or the
 * record view. Scale maps spin counts to x and dollars to y. niceStep picks a grid step and
 * drawGrid draws labelled lines, both shared by the credit chart and the record's bar chart.
 * drawWrapped breaks a note into lines when there are no sessions to show.
 */
#include "core/numbers.h"
#include "display/drawing.h"
#include "display/history_window.h"
#include "engine/machine_state.h"
#include "history_window_layout.h"

#include <algorithm>
#include <cmath>

// The History window's drawing: the chart of the credits against the band of most
// players, its marks and legend, and the figures.
namespace display {

using engine::machineState;
using namespace historylayout;

namespace {

const raster::Rgb kBandGreen = raster::rgb(0, 110, 40);
const raster::Rgb kDim = raster::rgb(96, 96, 96);

raster::Font bold(double points) {
    return raster::Font{"MS Sans Serif", points, true};
}
raster::Font plain(double points) {
    return raster::Font{"MS Sans Serif", points, false};
}

void drawRight(raster::Picture& s, int right, int y, const std::string& text,
               const raster::Font& font, raster::Rgb colour) {
    // The text ends at `right`, since it starts at right minus its width.
    raster::drawText(s, right - raster::textWidth(font, text), y, text, font, colour);
}

// The marks, centred on (x, y).
enum class Mark { FreeSpins, CardWon, CardLost, PoolRose, PoolWon };

void drawMark(raster::Picture& s, Mark mark, int x, int y) {
    switch (mark) {
    case Mark::FreeSpins:
        // Free spins are a 5×5 square.
        raster::fillRect(s, x - 2, y - 2, x + 2, y + 2, paletteColour(11));
        break;
    case Mark::CardWon: // a triangle pointing up, above the point
        // Rows of width 1, 3, 5 and 7 run from y-8 to y-5, the apex at the top.
        for (int r = 0; r < 4; ++r)
            raster::fillRect(s, x - r, y - 8 + r, x + r, y - 8 + r, paletteColour(10));
        break;
    case Mark::CardLost: // pointing down, below the point
        // This is the mirror image, from y+8 up to y+5, apex at the bottom.
        for (int r = 0; r < 4; ++r)
            raster::fillRect(s, x - r, y + 8 - r, x + r, y + 8 - r, paletteColour(12));
        break;
    case Mark::PoolRose: // a tick standing on the axis
        // A 4-pixel vertical tick from y-3 to y.
        raster::fillRect(s, x, y - 3, x, y, paletteColour(14));
        break;
    case Mark::PoolWon: // a diamond
        // The rectangles run from 7×1 to 1×7, and their union is a diamond of radius 3.
        for (int r = 0; r <= 3; ++r)
            raster::fillRect(s, x - (3 - r), y - r, x + (3 - r), y + r, paletteColour(14));
        break;
    }
}

// Spins to x and credits (dollars) to y.
struct Scale {
    int left, right, top, bottom;
    int spins;        // at the right edge
    double low, high; // credits at the bottom and the top
    double step;      // between grid lines

    int x(std::size_t spin) const {
        // Spin 0 maps to left and spin `spins` to right: with left 100, right 600 and 10 spins,
        // spin 3 lands at 250. Both callers pass a positive spins value.
        return left + int(std::lround(double(spin) * (right - left) / spins));
    }
    int y(double credits) const {
        const double v = std::clamp(credits, low, high);
        // Credits outside low..high are clamped to the edge. With low 0, high 100, top 100 and
        // bottom 300, 25 credits gives 250. Both callers set high above low.
        return bottom - int(std::lround((v - low) / (high - low) * (bottom - top)));
    }
};

// Dollars with a minus sign (or a plus, when asked) before the dollar sign.
std::string signedMoney(double dollars, const char* picture, bool plus = false) {
    return (dollars < 0           ? "-"
            : dollars > 0 && plus ? "+"
                                  : "") +
           core::formatNumber(std::abs(dollars), picture);
}

// A step of 1, 2 or 5 times a power of ten that cuts `range` in at most five.
double niceStep(double range) {
    // unit is ten to the floor of log10(range/5), with range at least 1. For 37 the unit is 1, and
    // factors 1, 2 and 5 leave over 5 parts, so the step is 10. A range of 0 gives 0.1.
    double unit = std::pow(10.0, std::floor(std::log10(std::max(range, 1.0) / 5)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (range / (unit * f) <= 5)
            return unit * f;
    return unit * 10;
}

// Dotted grid lines with their dollars. Steps under a dollar are labelled in cents;
// a line counted up to zero is zero, never a "-$0" left by rounding.
void drawGrid(raster::Picture& s, const Scale& c, const raster::Font& font) {
    const char* labels = c.step < 1 ? "$#,##0.00" : "$#,##0";
    // Rounding absorbs floating error in the count of steps.
    const int lines = int(std::lround((c.high - c.low) / c.step));
    for (int k = 0; k <= lines; ++k) {
        double v = c.low + k * c.step;
        if (std::abs(v) < c.step / 1000)
            v = 0;
        // Dots every 4 pixels.
        for (int x = c.left; x <= c.right; x += 4)
            s.setPixel(x, c.y(v), kDim);
        // Labels end 6 pixels left of the axis and are raised 6 pixels to centre on their line.
        drawRight(s, c.left - 6, c.y(v) - 6, signedMoney(v, labels), font, paletteColour(7));
    }
}

// `text` in lines no wider than `width`, broken between words; a word wider than a
// line stands alone on its line.
void drawWrapped(raster::Picture& s, int x, int y, int width, const std::string& text,
                 const raster::Font& font, raster::Rgb colour) {
    const int lineHeight = raster::textHeight(font) + 2;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        // The last word runs to the end of the text.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        const std::string longer = line.empty() ? word : line + " " + word;
        // A word joins the current line unless that would overflow; the first word of a line is
        // always taken.
        if (!line.empty() && raster::textWidth(font, longer) > width) {
            raster::drawText(s, x, y, line, font, colour);
            y += lineHeight;
            line = word;
        } else {
            line = longer;
        }
        // Steps past the space; past the end, the loop stops.
        at = end + 1;
    }
    if (!line.empty())
        raster::drawText(s, x, y, line, font, colour);
}

} // namespace

void HistoryWindow::onPaint() {
    raster::Picture& s = surface();
    s.fill(background());
    // The record view replaces the whole session view.
    if (showingRecord_) {
        drawRecord(s);
        present();
        return;
    }
    const std::size_t spins = history_.points().size();
    // Black shadows are drawn at offsets 0 and 2, with white on top at offset 1.
    PrintEmbossedText(s, 14, 6, 0, 0, 15,
                      "This session: " + core::formatNumber(double(spins), "#,##0") +
                          (spins == 1 ? " paid spin" : " paid spins"),
                      bold(13.5));
    drawRight(s, kWidth - 14, 12,
              "Band for " + std::to_string(coins_) + (coins_ == 1 ? " coin at " : " coins at ") +
                  machineState().CoinValueText,
              plain(8.25), paletteColour(15));
    drawChart(s);
    drawFigures(s);
    present();
}

void HistoryWindow::drawChart(raster::Picture& s) const {
    DrawSunkenFrame(s, kPanelLeft, kChartTop, kPanelRight, kChartBottom);
    // The inside is filled black after the frame's grey fill.
    raster::fillRect(s, kPanelLeft, kChartTop, kPanelRight, kChartBottom, paletteColour(0));
    const raster::Font small = plain(8.25);
    raster::drawText(s, kPanelLeft + 8, kChartTop + 5, "Your credits after every paid spin",
                     bold(9.75), paletteColour(14));
    const auto& points = history_.points();
    const engine::Money sheetWager = coinValue_ * coins_;
    const double start = history_.startCredits().dollars();
    std::vector<CreditsBand> bands;
    double low = start, high = start;
    // The range covers the start, every credit total and every band edge, so nothing is clamped.
    for (const history::Point& p : points) {
        bands.push_back(creditsBand(sheet_, sheetWager, p.base(), p.wagered));
        low = std::min({low, p.spin.creditsAfter.dollars(), bands.back().low});
        high = std::max({high, p.spin.creditsAfter.dollars(), bands.back().high});
    }
    Scale c{kPanelLeft + 62,
            kPanelRight - 12,
            kChartTop + 26,
            kChartBottom - 42,
            std::max(int(points.size()), 10),
            0,
            0,
            niceStep(high - low)};
    // The ends are rounded outward to whole steps: 87 to 132 has a step of 10, giving 80 to 140.
    // high is kept at least one step above low.
    c.low = std::floor(low / c.step) * c.step;
    c.high = std::max(std::ceil(high / c.step) * c.step, c.low + c.step);
    drawGrid(s, c, small);
    // The band between spins is drawn straight from one spin's to the next.
    CreditsBand before{start, start};
    // Each pixel column between two spins gets a vertical band line, interpolated from the
    // previous band, which starts as the zero-width band at the start credits. t is 1 when both
    // spins fall in one column.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int x0 = c.x(i), x1 = c.x(i + 1);
        for (int x = x0; x <= x1; ++x) {
            const double t = x1 > x0 ? double(x - x0) / (x1 - x0) : 1;
            const double lo = before.low + t * (bands[i].low - before.low);
            const double hi = before.high + t * (bands[i].high - before.high);
            raster::drawLine(s, x, c.y(hi), x, c.y(lo), 1, kBandGreen);
        }
        before = bands[i];
    }
    raster::drawLine(s, c.left, c.top, c.left, c.bottom, 1, paletteColour(7));
    raster::drawLine(s, c.left, c.bottom, c.right, c.bottom, 1, paletteColour(7));
    // The credit line starts at the start credits, at spin 0.
    double credits = start;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double next = points[i].spin.creditsAfter.dollars();
        raster::drawLine(s, c.x(i), c.y(credits), c.x(i + 1), c.y(next), 1, paletteColour(15));
        credits = next;
    }
    // Marks sit at the end of each spin's segment, with pool rises on the axis. Several marks on
    // one spin overlap, and the pool win is drawn last.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const engine::PaidSpin& p = points[i].spin;
        const int x = c.x(i + 1), y = c.y(p.creditsAfter.dollars());
        if (p.poolRose)
            drawMark(s, Mark::PoolRose, x, c.bottom - 1);
        if (p.freeSpins > 0)
            drawMark(s, Mark::FreeSpins, x, y);
        if (p.cardGamesWon > 0)
            drawMark(s, Mark::CardWon, x, y);
        if (p.cardGamesLost > 0)
            drawMark(s, Mark::CardLost, x, y);
        if (p.poolWon)
            drawMark(s, Mark::PoolWon, x, y);
    }
    // The label gives the axis span, which is 10 when fewer spins were played.
    drawRight(s, c.right, c.bottom + 4, core::formatNumber(c.spins, "#,##0") + " spins", small,
              paletteColour(7));
    drawLegend(s, c.bottom + 22);
}

void HistoryWindow::drawLegend(raster::Picture& s, int y) const {
    const raster::Font small = plain(8.25);
    int x = kPanelLeft + 10;
    // Each legend text advances x by its width plus 14.
    const auto item = [&](const std::string& text) {
        raster::drawText(s, x, y, text, small, paletteColour(7));
        x += raster::textWidth(small, text) + 14;
    };
    raster::drawLine(s, x, y + 7, x + 12, y + 7, 1, paletteColour(15));
    x += 16;
    item("credits");
    raster::fillRect(s, x, y + 2, x + 12, y + 12, kBandGreen);
    x += 16;
    item("9 players in 10");
    // dy places each mark within the text row: the card-won triangle, drawn 8 above its centre,
    // lands at y+4 to y+7 with dy 12.
    const struct {
        Mark mark;
        const char* text;
        int dy;
    } marks[] = {{Mark::FreeSpins, "free spins", 7},
                 {Mark::CardWon, "card game won", 12},
                 {Mark::CardLost, "lost", 3},
                 {Mark::PoolRose, "pool rose", 10},
                 {Mark::PoolWon, "pool won", 7}};
    for (const auto& m : marks) {
        drawMark(s, m.mark, x + 4, y + m.dy);
        // After each mark, 12 pixels are left before its text.
        x += 12;
        item(m.text);
    }
}

void HistoryWindow::drawFigures(raster::Picture& s) const {
    DrawSunkenFrame(s, kPanelLeft, kFiguresTop, kPanelRight, kFiguresBottom);
    raster::fillRect(s, kPanelLeft, kFiguresTop, kPanelRight, kFiguresBottom, paletteColour(0));
    const raster::Font caption = bold(9.75);
    const int half = (kPanelLeft + kPanelRight) / 2;
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        const auto& [name, value] = figures_[i];
        // Rows 0 to 3 go in the left column and 4 to 7 in the right, 26 pixels apart.
        const int column = int(i) / 4, row = int(i) % 4;
        const int left = column == 0 ? kPanelLeft + 10 : half + 10;
        const int right = column == 0 ? half - 10 : kPanelRight - 10;
        const int y = kFiguresTop + 8 + 26 * row;
        raster::drawText(s, left, y, name, caption, paletteColour(15));
        drawRight(s, right, y, value, caption, paletteColour(11));
    }
    raster::drawLine(s, half, kFiguresTop + 6, half, kFiguresBottom - 6, 1, kDim);
}

// The record: each of the last sessions' net result as a bar (green a gain, red a
// loss), and the best sessions listed below.
void HistoryWindow::drawRecord(raster::Picture& s) const {
    // Sessions folded into monthly totals count too.
    const record::MonthTotals all = record::totalOf(record_);
    PrintEmbossedText(s, 14, 6, 0, 0, 15,
                      "Your record: " + core::formatNumber(double(all.sessions), "#,##0") +
                          (all.sessions == 1 ? " session" : " sessions"),
                      bold(13.5));
    // Net is kept in cents and shown in dollars with its sign.
    drawRight(s, kWidth - 14, 12, "Net " + signedMoney(double(all.net()) / 100, "$#,##0.00", true),
              plain(8.25), paletteColour(15));
    DrawSunkenFrame(s, kPanelLeft, kChartTop, kPanelRight, kChartBottom);
    raster::fillRect(s, kPanelLeft, kChartTop, kPanelRight, kChartBottom, paletteColour(0));
    const raster::Font small = plain(8.25);
    // The axis is fixed at 60 slots, so a bar keeps its width however many sessions there are.
    const auto last = lastSessions(record_, 60);
    raster::drawText(s, kPanelLeft + 8, kChartTop + 5,
                     last.empty() ? std::string("Net result of your sessions")
                     : last.size() == 1
                         ? std::string("Net result of your session")
                         : "Net result of your last " + std::to_string(last.size()) + " sessions",
                     bold(9.75), paletteColour(14));
    // Both ends start at 0, so the zero line is always within the range.
    double low = 0, high = 0;
    for (const record::Session& r : last) {
        low = std::min(low, double(r.net()) / 100);
        high = std::max(high, double(r.net()) / 100);
    }
    Scale c{kPanelLeft + 62,     kPanelRight - 12, kChartTop + 26, kChartBottom - 20, 60, 0, 0,
            niceStep(high - low)};
    c.low = std::floor(low / c.step) * c.step;
    c.high = std::max(std::ceil(high / c.step) * c.step, c.low + c.step);
    drawGrid(s, c, small);
    const int zero = c.y(0);
    for (std::size_t i = 0; i < last.size(); ++i) {
        // Each bar fills its slot less 1 pixel on the left and 2 on the right, and is at least 1
        // pixel wide.
        const int x0 = c.x(i) + 1, x1 = c.x(i + 1) - 2;
        const int y = c.y(double(last[i].net()) / 100);
        // A session with zero net draws no bar; a positive net is green and any other is red.
        if (y != zero)
            raster::fillRect(s, x0, std::min(y, zero), std::max(x0, x1), std::max(y, zero),
                             paletteColour(last[i].net() > 0 ? 10 : 12));
    }
    // The zero line is drawn after the bars, so it shows over them.
    raster::drawLine(s, c.left, zero, c.right, zero, 1, paletteColour(7));
    if (last.empty())
        drawWrapped(s, c.left + 12, c.top + 8, c.right - c.left - 24,
                    recordNote_.empty() ? "No session recorded yet." : recordNote_, small,
                    paletteColour(15));
    DrawSunkenFrame(s, kPanelLeft, kFiguresTop, kPanelRight, kFiguresBottom);
    raster::fillRect(s, kPanelLeft, kFiguresTop, kPanelRight, kFiguresBottom, paletteColour(0));
    // The best sessions on the left, each saved game's sessions on the right.
    constexpr int kNamesLeft = kPanelLeft + 326;
    raster::drawText(s, kPanelLeft + 10, kFiguresTop + 6, "Best sessions", bold(9.75),
                     paletteColour(14));
    raster::drawText(s, kNamesLeft, kFiguresTop + 6, "By saved game", bold(9.75),
                     paletteColour(14));
    // A dotted vertical divider, every other pixel, sits 12 pixels left of the names column.
    for (int x = kFiguresTop + 8; x < kFiguresBottom - 6; x += 2)
        s.setPixel(kNamesLeft - 12, x, kDim);
    // At most four rows per column, 20 pixels apart.
    const auto best = bestSessions(record_, 4);
    for (std::size_t i = 0; i < best.size(); ++i)
        raster::drawText(s, kPanelLeft + 10, kFiguresTop + 28 + 20 * int(i), sessionLine(best[i]),
                         bold(9.75), paletteColour(15));
    const auto names = record::totalsByName(record_);
    // Names come in the order totalsByName gives, and the first four are shown.
    for (std::size_t i = 0; i < names.size() && i < 4; ++i)
        raster::drawText(s, kNamesLeft, kFiguresTop + 28 + 20 * int(i), nameLine(names[i]),
                         bold(9.75), paletteColour(15));
}

} // namespace display
