// The machine's picture store: every picture the windows copy from, loaded once.
#pragma once

#include "ui/picture.h"

#include <array>

namespace display {

struct GraphicsStore {
    ui::Picture SymbolSheet;                     // 256 x 192, symbols at 64 x 64 on white
    ui::Picture IconSheet;                       // 128 x 96, symbols at 32 x 32 on the window blue
    ui::Picture Digits;                          // 188 x 147, seven colour rows of LED glyphs
    ui::Picture Coins;                           // 62 x 105, coin stacks for 0..9 coins
    ui::Picture Banner;                          // 20 rows high; width set from the banner text
    ui::Picture BlankSpace;                      // 32 x 32 of the window blue
    std::array<ui::Picture, 3> spin, Bet1, Bet8; // normal, pressed, dimmed
    ui::Picture Logo;                            // 107 x 118
    ui::Picture Icon;                            // 32 x 32
};

// Loaded the first time it is asked for; lives until the program ends.
GraphicsStore& Graphics();

} // namespace display
