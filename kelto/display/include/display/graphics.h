// The machine's picture store: every picture the windows copy from, loaded once.
#pragma once

#include "raster/picture.h"

#include <array>

namespace display {

struct GraphicsStore {
    raster::Picture SymbolSheet; // 256 x 192, symbols at 64 x 64 on white
    raster::Picture iconSheet;   // 128 x 96, symbols at 32 x 32 on the window blue
    raster::Picture Digits;      // 188 x 147, seven colour rows of LED glyphs
    raster::Picture Coins;       // 62 x 105, coin stacks for 0..9 coins
    raster::Picture Banner;      // 20 rows high; width set from the banner text
    raster::Picture BlankSpace;  // 32 x 32 of the window blue
    std::array<raster::Picture, 3> spin, Bet1, Bet8; // normal, pressed, dimmed
    raster::Picture logo;                            // 107 x 118
    raster::Picture icon;                            // 32 x 32
};

// Loaded the first time it is asked for; lives until the program ends.
GraphicsStore& Graphics();

} // namespace display
