// The card-sheet review picture shows every card whole.
#include "sheet.h"

#include <gtest/gtest.h>

namespace {

TEST(CardSheet, EveryCardEndsAboveTheBottomEdge) {
    const raster::Picture sheet = cards::cardSheet();
    const raster::Rgb table = raster::rgb(0, 128, 0);
    // The lowest card (double size, top 560) must end inside the sheet with table
    // below it; a sheet cut through that card has card pixels in its last row.
    int lowest = -1;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (sheet.pixel(x, y) != table)
                lowest = y;
    EXPECT_GE(lowest, 560 + 190) << "the lowest card's outline is drawn";
    EXPECT_LT(lowest, sheet.height() - 1) << "the lowest card is cut by the sheet's edge";
}

} // namespace
