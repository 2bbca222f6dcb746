#include "engine/strips.h"

#include "engine/machine_state.h"

namespace engine {

namespace {

constexpr std::string_view kSymbolNames[SymbolCount] = {
    "Star",   "Bar",      "Watermelon", "Bolt",      "Apple", "Grapes",
    "AnyBar", "Cherries", "TripleBar",  "DoubleBar", "Lemon", "Blank"};

// Each pattern is kept as the four ten-digit pieces it is joined from.
constexpr std::string_view kRegularPieces[3][4] = {
    {"0510020710", "0401050003", "0502041002", "0107100304"},
    {"0510020710", "0401050003", "0510040703", "0201071004"},
    {"0510020710", "0401050003", "0502030405", "0710030204"},
};
constexpr std::string_view kFreeSpinPieces[4] = {"1101110901", "0011011108", "1101110901",
                                                 "0011011108"};

constexpr int kStripOfWheel[kWheelCount] = {0, 1, 2, 1, 2, 0, 2, 0, 1};

constexpr std::array<std::int16_t, 9> kLinePays = {250, 50, 20, 18, 14, 12, 10, 3, 1};
constexpr std::array<std::int16_t, 5> kFreeSpinPays = {100, 50, 30, 20, 10};

std::string Join(const std::string_view (&pieces)[4]) {
    std::string text;
    for (auto piece : pieces)
        text += piece;
    return text;
}

// Code at position k: digits 2k+1 and 2k+2 of the text, counted from 1.
int CodeAt(const std::string& pattern, int k) {
    const auto at = std::size_t(2 * k);
    return (pattern[at] - '0') * 10 + (pattern[at + 1] - '0');
}

// Copies `rows` rows of symbol `code`'s sheet cell, starting at row `fromRow`
// of the cell, to row `toRow` of the strip.
void CopyCell(ui::Picture& strip, int toRow, const ui::Picture& sheet, int code, int fromRow,
              int rows) {
    if (code < 0 || code >= SymbolCount)
        return;
    int sx = kSymbolCell * (code % 4);
    int sy = kSymbolCell * (code / 4) + fromRow;
    ui::blit(strip, 0, toRow, kSymbolCell, rows, sheet, sx, sy);
}

void DrawStrip(ui::Picture& strip, const ui::Picture& sheet, const std::string& pattern) {
    constexpr int half = kSymbolCell / 2;
    strip.resize(kStripPictureWidth, kStripPictureHeight, ui::rgb(255, 255, 255));
    CopyCell(strip, 0, sheet, CodeAt(pattern, 19), half, half);
    for (int k = 0; k < kStripPositions; ++k)
        CopyCell(strip, kFirstSymbolRow + kPositionRows * k, sheet, CodeAt(pattern, k), 0,
                 kSymbolCell);
    // Copies of positions 0 and 1 below the last, so any 96-row window wraps seamlessly.
    CopyCell(strip, 1354, sheet, CodeAt(pattern, 0), 0, kSymbolCell);
    CopyCell(strip, 1420, sheet, CodeAt(pattern, 1), 0, half);
}

} // namespace

std::string_view SymbolName(int symbol) {
    return symbol >= 0 && symbol < SymbolCount ? kSymbolNames[symbol] : std::string_view("?");
}

std::string RegularPattern(int strip) {
    return Join(kRegularPieces[strip]);
}

std::string FreeSpinPattern() {
    return Join(kFreeSpinPieces);
}

std::array<std::int16_t, kStripPositions> StripSymbols(StripSet set, int strip) {
    const std::string pattern =
        set == StripSet::FreeSpin ? FreeSpinPattern() : RegularPattern(strip);
    std::array<std::int16_t, kStripPositions> symbols{};
    for (int k = 0; k < kStripPositions; ++k)
        symbols[std::size_t(k)] = std::int16_t(CodeAt(pattern, k));
    return symbols;
}

const std::array<std::int16_t, 9>& LinePays() {
    return kLinePays;
}

const std::array<std::int16_t, 5>& FreeSpinPays() {
    return kFreeSpinPays;
}

int StripForWheel(int wheel) {
    return wheel >= 0 && wheel < kWheelCount ? kStripOfWheel[wheel] : 0;
}

int SymbolOnWheel(int wheel) {
    const auto& m = Machine();
    if (wheel < 0 || wheel >= kWheelCount)
        return Blank;
    const int stop = m.WheelStops[std::size_t(wheel)];
    if (stop < 0 || stop >= kStripPositions)
        return Blank;
    return m.WheelStrips[std::size_t(stop)][std::size_t(StripForWheel(wheel))];
}

int SymbolInSight(int wheel) {
    const auto& m = Machine();
    if (wheel < 0 || wheel >= kWheelCount)
        return Blank;
    const int offset = m.SpinFrames[std::size_t(wheel)][FrameOffset][kRestingFrame];
    if (offset < 0 || offset >= kStripRepeat)
        return Blank;
    // The position under the window's middle row; position 0 comes again after 19.
    constexpr int kMiddleRow = 96 / 2;
    const int position = (offset + kMiddleRow - kFirstSymbolRow) / kPositionRows % kStripPositions;
    return m.WheelStrips[std::size_t(position)][std::size_t(StripForWheel(wheel))];
}

WheelPictureStore& WheelPictures() {
    // Each thread's, like the machine record that BuildWheels fills beside it.
    thread_local WheelPictureStore store;
    return store;
}

void SetSymbolSheet(const ui::Picture& sheet) {
    WheelPictures().symbolSheet = sheet;
}

void BuildWheels() {
    auto& m = Machine();
    auto& store = WheelPictures();
    const StripSet set = m.InFreeSpin == 1 ? StripSet::FreeSpin : StripSet::Regular;
    for (int p = 0; p < kStripCount; ++p) {
        const auto symbols = StripSymbols(set, p);
        for (int k = 0; k < kStripPositions; ++k)
            m.WheelStrips[std::size_t(k)][std::size_t(p)] = symbols[std::size_t(k)];
        if (!store.symbolSheet.isNull())
            DrawStrip(store.strips[std::size_t(p)], store.symbolSheet,
                      set == StripSet::FreeSpin ? FreeSpinPattern() : RegularPattern(p));
    }
    m.LinePayTable = kLinePays;
    m.FreeSpinLinePays = kFreeSpinPays;
}

} // namespace engine
