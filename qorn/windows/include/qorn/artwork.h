// The blackjack program's own pictures: the table's side and action buttons,
// the insurance chips, the opening screen's buttons and the program icon.
#pragma once

#include "ui/picture.h"

#include <QIcon>
#include <array>

namespace qorn {

struct Artwork {
    // Quit, Help, Sound, Credits, Mode, Deal, Bet $1, Max Bet (64 x 40).
    std::array<ui::Picture, 8> side;
    ui::Picture hit, stand, doubleDown, split; // 32 x 32
    std::array<ui::Picture, 11> chips;         // chips 0 to 10, 32 x 32
    // Help, About, Catalog, Quit of the opening screen (64 x 40).
    std::array<ui::Picture, 4> opening;
    ui::Picture strategy; // 62 x 22, the opening screen's Strategy button
    QIcon windowIcon;
};

// Loaded from the built-in resources on first use.
const Artwork& artwork();

// The 32 x 32 icon laid over a background colour (the icon has see-through corners).
ui::Picture iconOn(ui::Rgb background);

} // namespace qorn
