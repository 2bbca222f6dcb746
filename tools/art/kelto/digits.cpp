// The LED digit strip: one row of glyphs per readout colour, drawn pixel by
// pixel in the row's two colours on black so the segments stay crisp.

#include <array>
#include <string_view>

#include "art.h"

namespace kelto_art {
namespace {

// The 12 x 17 seven-segment figure; letters a..g name the segments
// (a top, b upper right, c lower right, d bottom, e lower left, f upper
// left, g middle). Small gaps at the corners keep the segments apart.
constexpr std::array<const char*, 17> kFigure = {
    ".aaaaaaaaaa.", //
    "f.aaaaaaaa.b", //
    "ff........bb", //
    "ff........bb", //
    "ff........bb", //
    "ff........bb", //
    "ff........bb", //
    "f..gggggg..b", //
    ".gggggggggg.", //
    "e..gggggg..c", //
    "ee........cc", //
    "ee........cc", //
    "ee........cc", //
    "ee........cc", //
    "ee........cc", //
    "e.dddddddd.c", //
    ".dddddddddd.", //
};

// Lit segments of the digits 0 to 9.
constexpr std::array<const char*, 10> kSegments = {
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};

struct LedColours {
    QRgb lit, unlit;
};
constexpr std::array<LedColours, 7> kRows = {{
    {qRgb(0, 0, 255), qRgb(0, 0, 128)},         // Blue
    {qRgb(0, 255, 255), qRgb(0, 128, 128)},     // Cyan
    {qRgb(0, 255, 0), qRgb(0, 128, 0)},         // Green
    {qRgb(255, 0, 255), qRgb(128, 0, 128)},     // Purple
    {qRgb(255, 0, 0), qRgb(128, 0, 0)},         // Red
    {qRgb(255, 255, 255), qRgb(128, 128, 128)}, // White
    {qRgb(255, 255, 0), qRgb(128, 128, 0)},     // Yellow
}};

constexpr int kRowHeight = 21;
constexpr int kCellWidth = 16;
constexpr int kBlankX = 160;
constexpr int kPointX = 176;
constexpr int kColonX = 182;

void paintFigure(QImage& img, int x, int y, const char* lit, const LedColours& c) {
    for (int r = 0; r < int(kFigure.size()); ++r)
        for (int col = 0; col < 12; ++col) {
            const char seg = kFigure[r][col];
            if (seg == '.')
                continue;
            const bool on = std::string_view(lit).find(seg) != std::string_view::npos;
            // Unlit segments are a dim checkerboard: visible as the ghost of the
            // figure, yet far enough below the lit ones to keep the number legible.
            if (on)
                img.setPixel(x + 2 + col, y + 2 + r, c.lit);
            else if ((col + r) % 2 == 0)
                img.setPixel(x + 2 + col, y + 2 + r, c.unlit);
        }
}

void paintDot(QImage& img, int x, int y, QRgb colour) {
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            img.setPixel(x + dx, y + dy, colour);
}

} // namespace

QImage drawDigitStrip() {
    QImage strip(188, 147, QImage::Format_RGB32);
    strip.fill(Qt::black);
    for (int row = 0; row < int(kRows.size()); ++row) {
        const int y = row * kRowHeight;
        const LedColours& c = kRows[row];
        for (int d = 0; d < 10; ++d)
            paintFigure(strip, d * kCellWidth, y, kSegments[d], c);
        paintFigure(strip, kBlankX, y, "", c);
        // The point sits on the baseline of the figures; the colon's dots line
        // up with the two halves of the figure.
        paintDot(strip, kPointX + 2, y + 17, c.lit);
        paintDot(strip, kColonX + 2, y + 6, c.lit);
        paintDot(strip, kColonX + 2, y + 13, c.lit);
    }
    return strip;
}

} // namespace kelto_art
