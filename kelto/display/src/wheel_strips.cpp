#include "display/wheel_strips.h"

#include "display/graphics.h"

#include <array>
#include <string>

namespace display {

namespace {

// Code at position k: digits 2k+1 and 2k+2 of the text, counted from 1.
int codeAt(const std::string& pattern, int k) {
    const auto at = std::size_t(2 * k);
    return (pattern[at] - '0') * 10 + (pattern[at + 1] - '0');
}

// Copies `rows` rows of symbol `code`'s sheet cell, starting at row `fromRow`
// of the cell, to row `toRow` of the strip.
void copyCell(raster::Picture& strip, int toRow, const raster::Picture& sheet, int code,
              int fromRow, int rows) {
    if (code < 0 || code >= engine::SymbolCount)
        return;
    const int sx = kSymbolCell * (code % 4);
    const int sy = kSymbolCell * (code / 4) + fromRow;
    raster::blit(strip, 0, toRow, kSymbolCell, rows, sheet, sx, sy);
}

} // namespace

raster::Picture drawStripPicture(const raster::Picture& sheet, engine::StripSet set, int strip) {
    const std::string pattern = set == engine::StripSet::FreeSpin ? engine::freeSpinPattern()
                                                                  : engine::regularPattern(strip);
    constexpr int half = kSymbolCell / 2;
    raster::Picture picture(kStripPictureWidth, kStripPictureHeight, raster::rgb(255, 255, 255));
    copyCell(picture, 0, sheet, codeAt(pattern, 19), half, half);
    for (int k = 0; k < engine::kStripPositions; ++k)
        copyCell(picture, engine::kFirstSymbolRow + engine::kPositionRows * k, sheet,
                 codeAt(pattern, k), 0, kSymbolCell);
    // Copies of positions 0 and 1 below the last, so any 96-row window wraps seamlessly.
    const int below = engine::kFirstSymbolRow + engine::kStripRepeat;
    copyCell(picture, below, sheet, codeAt(pattern, 0), 0, kSymbolCell);
    copyCell(picture, below + engine::kPositionRows, sheet, codeAt(pattern, 1), 0, half);
    return picture;
}

const raster::Picture& StripPicture(int strip) {
    // Both sets are drawn once; which one the wheels show follows InFreeSpin.
    static const auto sets = [] {
        std::array<std::array<raster::Picture, engine::kStripCount>, 2> drawn;
        for (int p = 0; p < engine::kStripCount; ++p) {
            drawn[0][std::size_t(p)] =
                drawStripPicture(Graphics().SymbolSheet, engine::StripSet::Regular, p);
            drawn[1][std::size_t(p)] =
                drawStripPicture(Graphics().SymbolSheet, engine::StripSet::FreeSpin, p);
        }
        return drawn;
    }();
    const std::size_t set = engine::stripSetInPlace() == engine::StripSet::FreeSpin ? 1 : 0;
    return sets[set][std::size_t(strip)];
}

} // namespace display
