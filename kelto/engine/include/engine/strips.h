// Symbols, the four strip patterns, the wheel-to-strip map, the pay tables and the
// layout of a strip position in the rows a wheel's window moves over. The pictures
// of the strips are the display's: it draws them from its symbol sheet.
#pragma once

#include "engine/machine_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum Symbol : int {
    Star = 0,
    Bar,
    Watermelon,
    Bolt,
    Apple,
    Grapes,
    AnyBar,
    Cherries,
    TripleBar,
    DoubleBar,
    Lemon,
    Blank,
    SymbolCount
};

std::string_view symbolName(int symbol);

// The 40-digit pattern texts, each joined from its four ten-digit pieces.
std::string regularPattern(int strip); // strip 0..2
std::string freeSpinPattern();

enum class StripSet { Regular, FreeSpin };
// The symbols of strip pattern `strip` (0..2) of a set, by position 0..19: what
// WheelStrips holds while that set is on the wheels.
std::array<std::int16_t, kStripPositions> stripSymbols(StripSet set, int strip);

// Coins paid per coin on a line, by pay class (see regularLineClass, freeSpinLineClass).
const std::array<std::int16_t, 9>& linePays();
const std::array<std::int16_t, 5>& freeSpinPays();

// Strip pattern used by a wheel; any other wheel number gives 0.
int StripForWheel(int wheel);
// Symbol shown in the middle of wheel `wheel` when it rests at its WheelStops;
// Blank for a wheel or stop that is not on the machine.
int symbolOnWheel(int wheel);
// Symbol in the middle of wheel `wheel`'s window as the machine draws it at rest
// (frame 130 of SpinFrames): the stop after a spin, and before the first spin the
// picture the window opened with, whatever WheelStops holds then. Blank for a wheel
// or a strip offset that is not on the machine.
int symbolInSight(int wheel);

constexpr int kPositionRows = 66;   // a strip position's rows in the strip picture
constexpr int kFirstSymbolRow = 34; // where position 0's symbol starts in it
constexpr int kStripRepeat = kStripPositions * kPositionRows;

// The strip set on the wheels: the free-spin strips while InFreeSpin is 1.
StripSet stripSetInPlace();

// Fills WheelStrips for the current InFreeSpin, and the pay tables.
void BuildWheels();

} // namespace engine
