// The machine's palette and its drawing primitives: sunken bezels, bevelled
// lines, embossed text and the seven-segment readouts.
#pragma once

#include "raster/picture.h"

#include <string>

namespace display {

// The sixteen colours every machine window numbers its colours by.
raster::Rgb paletteColour(int n);

// A grey sunken bezel whose inner edge is (x1, y1)-(x2, y2); it also erases the
// area three pixels around that rectangle.
void DrawSunkenFrame(raster::Picture& target, int x1, int y1, int x2, int y2);

// A line with a dark edge above-left and a light edge below-right.
void DrawBeveledLine(raster::Picture& target, int x1, int y1, int x2, int y2, int colour,
                     int width);

// The text three times: colour1 at (x, y), colour2 at (x+2, y+2) and the face,
// colour3, at (x+1, y+1).
void PrintEmbossedText(raster::Picture& target, int x, int y, int colour1, int colour2, int colour3,
                       const std::string& text, const raster::Font& font);

// How zeros of a readout are shown.
enum ZeroMode {
    BlankLeadingZeros = 0, // but a zero right before the point shows
    ShowZeros = 1,
    BlankAllZeros = 2, // and every digit of a value of 0 or less
};

// Seven-segment text from colour row `colour` (0..6) of the digit strip.
void DrawDigits(raster::Picture& target, int x, int y, int colour, const std::string& text,
                int zeroMode);

// Source x of a glyph in the digit strip.
constexpr int kBlankGlyphX = 160;
constexpr int kPointGlyphX = 176;
constexpr int kColonGlyphX = 182;
constexpr int kGlyphHeight = 21;

} // namespace display
