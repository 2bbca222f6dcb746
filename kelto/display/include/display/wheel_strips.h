// The strip pictures the wheels are copied from: one picture for each strip of the
// set on the wheels, drawn from the symbol sheet. The engine keeps only the symbols;
// the window alone needs their pictures.
#pragma once

#include "engine/strips.h"
#include "raster/picture.h"

namespace display {

constexpr int kSymbolCell = 64;
constexpr int kStripPictureWidth = 64;
constexpr int kStripPictureHeight = 1452;
constexpr int kSymbolSheetWidth = 256; // 4 x 3 cells of kSymbolCell
constexpr int kSymbolSheetHeight = 192;

// Strip `strip` (0..2) of a set, from `sheet`: each position's symbol at its rows on
// white, with the rows above position 0 and below position 19 repeating the strip's
// other end, so that a window at any offset shows the endless strip.
raster::Picture drawStripPicture(const raster::Picture& sheet, engine::StripSet set, int strip);

// The picture of strip `strip` of the set in place (engine::stripSetInPlace), drawn
// from the machine's symbol sheet the first time it is asked for.
const raster::Picture& StripPicture(int strip);

} // namespace display
