#include "display/graphics.h"
#include "display/wheel_strips.h"
#include "engine/machine_state.h"

#include <gtest/gtest.h>

#include <string>

using namespace display;

namespace {

// A sheet whose every cell is one flat colour, with its lower half a shade
// darker, so each strip row tells which symbol and which half it came from.
raster::Rgb cellColour(int code, bool lowerHalf) {
    return raster::rgb(20 * code + 10, lowerHalf ? 100 : 200, 50);
}

raster::Picture syntheticSheet() {
    raster::Picture sheet(kSymbolSheetWidth, kSymbolSheetHeight);
    for (int y = 0; y < kSymbolSheetHeight; ++y)
        for (int x = 0; x < kSymbolSheetWidth; ++x)
            sheet.setPixel(x, y, cellColour((y / 64) * 4 + x / 64, y % 64 >= 32));
    return sheet;
}

// What row `row` of strip `pattern` must show: the symbol and half, or white.
raster::Rgb expectedRow(const std::string& pattern, int row) {
    auto code = [&](int k) { return std::stoi(pattern.substr(2 * std::size_t(k), 2)); };
    const raster::Rgb white = raster::rgb(255, 255, 255);
    if (row < 32)
        return cellColour(code(19), true);
    if (row >= 1420)
        return cellColour(code(1), false);
    if (row >= 1354)
        return row < 1418 ? cellColour(code(0), row - 1354 >= 32) : white;
    int k = (row - 34) / 66, inCell = (row - 34) % 66;
    if (row < 34 || inCell >= 64)
        return white;
    return cellColour(code(k), inCell >= 32);
}

TEST(StripPictures, DrawEveryRowOfEveryStripFromTheSheet) {
    const raster::Picture sheet = syntheticSheet();
    for (auto set : {engine::StripSet::Regular, engine::StripSet::FreeSpin}) {
        for (int p = 0; p < 3; ++p) {
            const raster::Picture strip = drawStripPicture(sheet, set, p);
            ASSERT_EQ(strip.width(), 64);
            ASSERT_EQ(strip.height(), 1452);
            const std::string pattern = set == engine::StripSet::FreeSpin
                                            ? engine::freeSpinPattern()
                                            : engine::regularPattern(p);
            for (int row = 0; row < 1452; ++row)
                for (int x : {0, 63})
                    ASSERT_EQ(strip.pixel(x, row), expectedRow(pattern, row))
                        << "free spin " << (set == engine::StripSet::FreeSpin) << " strip " << p
                        << " row " << row;
        }
    }
}

TEST(StripPictures, WindowAtTheLastOffsetWrapsSeamlessly) {
    const raster::Picture sheet = syntheticSheet();
    // Rows past one turn of the strip repeat its first rows, so a window at
    // any offset up to 1319 (reaching row 1414) shows the endless strip.
    for (int p = 0; p < 3; ++p) {
        const raster::Picture strip = drawStripPicture(sheet, engine::StripSet::Regular, p);
        for (int row = 1320; row < 1452; ++row)
            ASSERT_EQ(strip.pixel(10, row), strip.pixel(10, row - 1320))
                << "strip " << p << " row " << row;
    }
}

// The wheels show the free-spin strips exactly while the machine is in its free spins.
TEST(StripPictures, TheWheelsShowTheSetInPlace) {
    engine::resetMachine();
    const raster::Picture& sheet = Graphics().SymbolSheet;
    for (std::int16_t inFreeSpin : {std::int16_t(1), std::int16_t(0)}) {
        engine::machineState().InFreeSpin = inFreeSpin;
        const auto set = inFreeSpin == 1 ? engine::StripSet::FreeSpin : engine::StripSet::Regular;
        for (int p = 0; p < 3; ++p)
            EXPECT_TRUE(StripPicture(p).image() == drawStripPicture(sheet, set, p).image())
                << "in free spin " << inFreeSpin << " strip " << p;
    }
    engine::resetMachine();
}

} // namespace
