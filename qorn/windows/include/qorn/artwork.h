// The blackjack program's own pictures: the table's side and action buttons,
// the insurance chips, the opening screen's buttons and the program icon.
#pragma once

#include "raster/picture.h"

#include <QIcon>
#include <array>

namespace qorn {

struct Artwork {
    // Quit, Help, Sound, Credits, Mode, Deal, Bet $1, Max Bet (64 x 40).
    std::array<raster::Picture, 8> side;
    raster::Picture hit, stand, doubleDown, split; // 32 x 32
    std::array<raster::Picture, 11> chips;         // chips 0 to 10, 32 x 32
    // Help, About, Catalog, Quit of the opening screen (64 x 40).
    std::array<raster::Picture, 4> opening;
    raster::Picture strategy; // 62 x 22, the opening screen's Strategy button
    QIcon windowIcon;
};

// Loaded from the built-in resources on first use.
const Artwork& artwork();

// The 32 x 32 icon laid over a background colour (the icon has see-through corners).
raster::Picture iconOn(raster::Rgb background);

} // namespace qorn
