/*
 * Builds the wheel strips from digit patterns: each pattern is four pieces joined into text in
 * which every two digits give one symbol code, with three regular strips and one free-spin strip.
 * BuildWheels copies the strips of the set in play into the machine state by position and strip,
 * along with both pay tables. symbolOnWheel and symbolInSight read a wheel's symbol back from its
 * stop or its resting window offset, giving Blank for anything out of range.
 */
#include "engine/strips.h"

#include "engine/machine_state.h"

namespace engine {

namespace {

// Names are listed in code order, from 0 to SymbolCount minus 1.
constexpr std::string_view kSymbolNames[SymbolCount] = {
    "Star",   "Bar",      "Watermelon", "Bolt",      "Apple", "Grapes",
    "AnyBar", "Cherries", "TripleBar",  "DoubleBar", "Lemon", "Blank"};

// Each pattern is kept as the four ten-digit pieces it is joined from.
constexpr std::string_view kRegularPieces[3][4] = {
    {"0510020710", "0401050003", "0502041002", "0107100304"},
    {"0510020710", "0401050003", "0510040703", "0201071004"},
    {"0510020710", "0401050003", "0502030405", "0710030204"},
};
// The free-spin strip serves every wheel, as freeSpinPattern takes no strip.
constexpr std::string_view kFreeSpinPieces[4] = {"1101110901", "0011011108", "1101110901",
                                                 "0011011108"};

// Wheel w uses strip kStripOfWheel[w]: wheels 0, 5 and 7 use strip 0.
constexpr int kStripOfWheel[kWheelCount] = {0, 1, 2, 1, 2, 0, 2, 0, 1};

// Indexed by regular line class; the free-spin table below by free-spin class 0 to 4.
constexpr std::array<std::int16_t, 9> kLinePays = {250, 50, 20, 18, 14, 12, 10, 3, 1};
constexpr std::array<std::int16_t, 5> kFreeSpinPays = {100, 50, 30, 20, 10};

std::string join(const std::string_view (&pieces)[4]) {
    std::string text;
    for (auto piece : pieces)
        text += piece;
    return text;
}

// Code at position k: digits 2k+1 and 2k+2 of the text, counted from 1.
int codeAt(const std::string& pattern, int k) {
    const auto at = std::size_t(2 * k);
    // At k = 3 it reads offsets 6 and 7 of the joined text.
    return (pattern[at] - '0') * 10 + (pattern[at + 1] - '0');
}

} // namespace

std::string_view symbolName(int symbol) {
    return symbol >= 0 && symbol < SymbolCount ? kSymbolNames[symbol] : std::string_view("?");
}

std::string regularPattern(int strip) {
    // strip must be 0, 1 or 2, the three regular patterns.
    return join(kRegularPieces[strip]);
}

std::string freeSpinPattern() {
    return join(kFreeSpinPieces);
}

std::array<std::int16_t, kStripPositions> stripSymbols(StripSet set, int strip) {
    const std::string pattern =
        set == StripSet::FreeSpin ? freeSpinPattern() : regularPattern(strip);
    std::array<std::int16_t, kStripPositions> symbols{};
    for (int k = 0; k < kStripPositions; ++k)
        symbols[std::size_t(k)] = std::int16_t(codeAt(pattern, k));
    return symbols;
}

const std::array<std::int16_t, 9>& linePays() {
    return kLinePays;
}

const std::array<std::int16_t, 5>& freeSpinPays() {
    return kFreeSpinPays;
}

int StripForWheel(int wheel) {
    return wheel >= 0 && wheel < kWheelCount ? kStripOfWheel[wheel] : 0;
}

int symbolOnWheel(int wheel) {
    const auto& m = machineState();
    if (wheel < 0 || wheel >= kWheelCount)
        return Blank;
    const int stop = m.WheelStops[std::size_t(wheel)];
    if (stop < 0 || stop >= kStripPositions)
        return Blank;
    // WheelStrips is indexed by position first and strip second, as BuildWheels fills it.
    return m.WheelStrips[std::size_t(stop)][std::size_t(StripForWheel(wheel))];
}

int symbolInSight(int wheel) {
    const auto& m = machineState();
    if (wheel < 0 || wheel >= kWheelCount)
        return Blank;
    const int offset = m.SpinFrames[std::size_t(wheel)][FrameOffset][kRestingFrame];
    if (offset < 0 || offset >= kStripRepeat)
        return Blank;
    // The position under the window's middle row; position 0 comes again after 19.
    constexpr int kMiddleRow = 96 / 2;
    // Adding half the 96-row window finds the row under its middle; dividing by rows per position
    // gives the position, wrapped onto the strip.
    const int position = (offset + kMiddleRow - kFirstSymbolRow) / kPositionRows % kStripPositions;
    return m.WheelStrips[std::size_t(position)][std::size_t(StripForWheel(wheel))];
}

StripSet stripSetInPlace() {
    return machineState().InFreeSpin == 1 ? StripSet::FreeSpin : StripSet::Regular;
}

void BuildWheels() {
    auto& m = machineState();
    // The set follows InFreeSpin, so a change to it shows on the wheels only once BuildWheels runs
    // again.
    const StripSet set = stripSetInPlace();
    for (int p = 0; p < kStripCount; ++p) {
        const auto symbols = stripSymbols(set, p);
        for (int k = 0; k < kStripPositions; ++k)
            m.WheelStrips[std::size_t(k)][std::size_t(p)] = symbols[std::size_t(k)];
    }
    m.LinePayTable = kLinePays;
    m.FreeSpinLinePays = kFreeSpinPays;
}

} // namespace engine
