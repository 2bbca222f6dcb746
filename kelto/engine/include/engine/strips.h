// Symbols, the four strip patterns, the wheel-to-strip map, the pay tables and
// the strip pictures the spin animation copies from.
#pragma once

#include "engine/machine_state.h"
#include "ui/picture.h"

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

std::string_view SymbolName(int symbol);

// The 40-digit pattern texts, each joined from its four ten-digit pieces.
std::string RegularPattern(int strip); // strip 0..2
std::string FreeSpinPattern();

enum class StripSet { Regular, FreeSpin };
// The symbols of strip pattern `strip` (0..2) of a set, by position 0..19: what
// WheelStrips holds while that set is on the wheels.
std::array<std::int16_t, kStripPositions> StripSymbols(StripSet set, int strip);

// Coins paid per coin on a line, by pay class (see RegularLineClass, FreeSpinLineClass).
const std::array<std::int16_t, 9>& LinePays();
const std::array<std::int16_t, 5>& FreeSpinPays();

// Strip pattern used by a wheel; any other wheel number gives 0.
int StripForWheel(int wheel);
// Symbol shown in the middle of wheel `wheel` when it rests at its WheelStops;
// Blank for a wheel or stop that is not on the machine.
int SymbolOnWheel(int wheel);
// Symbol in the middle of wheel `wheel`'s window as the machine draws it at rest
// (frame 130 of SpinFrames): the stop after a spin, and before the first spin the
// picture the window opened with, whatever WheelStops holds then. Blank for a wheel
// or a strip offset that is not on the machine.
int SymbolInSight(int wheel);

constexpr int kSymbolCell = 64;
constexpr int kStripPictureWidth = 64;
constexpr int kStripPictureHeight = 1452;
constexpr int kPositionRows = 66;   // a strip position's rows in the strip picture
constexpr int kFirstSymbolRow = 34; // where position 0's symbol starts in it
constexpr int kStripRepeat = kStripPositions * kPositionRows;
constexpr int kSymbolSheetWidth = 256;
constexpr int kSymbolSheetHeight = 192;

// The symbol sheet (4 x 3 cells of 64 x 64) and the three strip pictures drawn
// from it. Without a sheet, BuildWheels fills only the tables.
struct WheelPictureStore {
    ui::Picture symbolSheet;
    std::array<ui::Picture, 3> strips;
};
WheelPictureStore& WheelPictures();
void SetSymbolSheet(const ui::Picture& sheet); // a null picture removes it

// Fills WheelStrips for the current InFreeSpin, the pay tables and, when a
// symbol sheet is present, the three strip pictures.
void BuildWheels();

} // namespace engine
