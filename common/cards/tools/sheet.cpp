#include "sheet.h"

#include "cards/cards.h"

namespace cards {

raster::Picture cardSheet() {
    // Tall enough for the lowest double-size card (top 560, 196 rows) and a margin.
    raster::Picture sheet(1060, 760, raster::rgb(0, 128, 0));

    for (int s = 0; s <= 3; ++s)
        for (int r = 1; r <= 13; ++r)
            DrawCard(sheet, std::int16_t(10 + 80 * (r - 1)), std::int16_t(10 + 105 * s),
                     std::int16_t(13 * s + r));
    DrawCardBack(sheet, 10, 430);
    DrawCard(sheet, 90, 430, 53);
    DrawCard(sheet, 170, 430, 104);
    DrawCard(sheet, 250, 430, 1);
    DrawCard(sheet, 290, 430, 14);

    DrawCardLarge(sheet, 10, 540, 13);
    DrawCardLarge(sheet, 166, 540, 66);
    DrawCardBackLarge(sheet, 322, 540);
    DrawCardLarge(sheet, 478, 540, 25);
    DrawCardLarge(sheet, 538, 560, 40);
    return sheet;
}

} // namespace cards
