#include "engine/machine_state.h"
#include "engine/spin.h"
#include "engine/strips.h"
#include "machine_fixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;

namespace {

// Strip patterns written out by name, as the player would read them.
struct PatternRow {
    const char* name;
    std::string pattern;
    const char* symbols;
};

std::string Names(const std::string& pattern) {
    std::string out;
    for (int k = 0; k < 20; ++k) {
        int code = std::stoi(pattern.substr(2 * k, 2));
        out += (k ? " " : "") + std::string(SymbolName(code));
    }
    return out;
}

TEST(StripPatterns, ReadAsTheirSymbols) {
    const PatternRow rows[] = {
        {"regular 0", RegularPattern(0),
         "Grapes Lemon Watermelon Cherries Lemon Apple Bar Grapes Star Bolt Grapes Watermelon "
         "Apple Lemon Watermelon Bar Cherries Lemon Bolt Apple"},
        {"regular 1", RegularPattern(1),
         "Grapes Lemon Watermelon Cherries Lemon Apple Bar Grapes Star Bolt Grapes Lemon Apple "
         "Cherries Bolt Watermelon Bar Cherries Lemon Apple"},
        {"regular 2", RegularPattern(2),
         "Grapes Lemon Watermelon Cherries Lemon Apple Bar Grapes Star Bolt Grapes Watermelon "
         "Bolt Apple Grapes Cherries Lemon Bolt Watermelon Apple"},
        {"free spin", FreeSpinPattern(),
         "Blank Bar Blank DoubleBar Bar Star Blank Bar Blank TripleBar Blank Bar Blank DoubleBar "
         "Bar Star Blank Bar Blank TripleBar"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Names(row.pattern), row.symbols) << row.name;
}

TEST(StripPatterns, SymbolCountsPerStrip) {
    // Star, Bar, Watermelon, Bolt, Apple, Grapes, Cherries, Lemon.
    const int order[] = {Star, Bar, Watermelon, Bolt, Apple, Grapes, Cherries, Lemon};
    const int expected[3][8] = {
        {1, 2, 3, 2, 3, 3, 2, 4}, {1, 2, 2, 2, 3, 3, 3, 4}, {1, 1, 3, 3, 3, 4, 2, 3}};
    for (int p = 0; p < 3; ++p) {
        std::map<int, int> counts;
        for (int k = 0; k < 20; ++k)
            ++counts[std::stoi(RegularPattern(p).substr(2 * k, 2))];
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(counts[order[i]], expected[p][i])
                << "strip " << p << " " << SymbolName(order[i]);
    }
}

TEST(StripForWheel, MapsEveryWheelAndFallsBackToZero) {
    const int expected[] = {0, 1, 2, 1, 2, 0, 2, 0, 1};
    for (int w = 0; w < 9; ++w)
        EXPECT_EQ(StripForWheel(w), expected[w]) << "wheel " << w;
    EXPECT_EQ(StripForWheel(-1), 0);
    EXPECT_EQ(StripForWheel(9), 0);
}

class BuildWheelsTest : public enginetest::MachineTest {};

TEST_F(BuildWheelsTest, SymbolOnWheelReadsTheStopAndRefusesWheelsOffTheMachine) {
    auto& m = Machine();
    m.WheelStops[4] = 8; // Star on every regular strip
    EXPECT_EQ(SymbolOnWheel(4), Star);
    m.WheelStops[5] = 1;
    EXPECT_EQ(SymbolOnWheel(5), Lemon);
    for (int wheel : {-1, 9, 1000})
        EXPECT_EQ(SymbolOnWheel(wheel), Blank) << "wheel " << wheel;
    for (std::int16_t stop : {std::int16_t(-1), std::int16_t(20), std::int16_t(32767)}) {
        m.WheelStops[0] = stop;
        EXPECT_EQ(SymbolOnWheel(0), Blank) << "stop " << stop;
    }
}

// What the window draws at rest, which is what a screen reader must be told: before the
// first spin the opening picture (positions 8 and 5) while WheelStops still hold 0
// (Grapes everywhere), after a spin the stops themselves.
TEST_F(BuildWheelsTest, SymbolInSightIsTheRestingPictureNotTheStops) {
    auto& m = Machine();
    BuildWheels();
    SetRestingFrame();
    ASSERT_EQ(m.WheelStops, decltype(m.WheelStops){});
    const int opening[9] = {Star, Apple, Star, Apple, Star, Apple, Star, Apple, Star};
    for (int w = 0; w < 9; ++w)
        EXPECT_EQ(SymbolInSight(w), opening[w]) << "wheel " << w;

    ScriptStops({3, 0, 19, 7, 8, 12, 1, 16, 5});
    ComputeSpin();
    for (int w = 0; w < 9; ++w)
        EXPECT_EQ(SymbolInSight(w), SymbolOnWheel(w)) << "wheel " << w;

    for (int wheel : {-1, 9})
        EXPECT_EQ(SymbolInSight(wheel), Blank) << "wheel " << wheel;
    for (std::int16_t offset : {std::int16_t(-1), std::int16_t(1320)}) {
        m.SpinFrames[0][FrameOffset][kRestingFrame] = offset;
        EXPECT_EQ(SymbolInSight(0), Blank) << "offset " << offset;
    }
    // At the strip's end the window shows the copy of position 0 drawn after position 19.
    const std::pair<std::int16_t, int> ends[] = {{19 * 66 + 18, 19}, {1319, 0}};
    for (const auto& [offset, position] : ends) {
        m.SpinFrames[0][FrameOffset][kRestingFrame] = offset;
        EXPECT_EQ(SymbolInSight(0), m.WheelStrips[std::size_t(position)][0]) << "offset " << offset;
    }
}

TEST_F(BuildWheelsTest, FillsTablesForTheCurrentMode) {
    auto& m = Machine();
    BuildWheels();
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(m.WheelStrips[8][p], Star) << "position 8 of every regular strip is a Star";
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(m.WheelStrips[k][p], m.WheelStrips[k][0]);
    }
    EXPECT_EQ(m.LinePayTable, (std::array<std::int16_t, 9>{250, 50, 20, 18, 14, 12, 10, 3, 1}));
    EXPECT_EQ(m.FreeSpinLinePays, (std::array<std::int16_t, 5>{100, 50, 30, 20, 10}));

    m.InFreeSpin = 1;
    BuildWheels();
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(m.WheelStrips[k][1], m.WheelStrips[k][0]);
        EXPECT_EQ(m.WheelStrips[k][2], m.WheelStrips[k][0]);
    }
    EXPECT_EQ(m.WheelStrips[9][0], TripleBar);
}

TEST_F(BuildWheelsTest, WithoutASheetDrawsNoPictures) {
    BuildWheels();
    for (const auto& strip : WheelPictures().strips)
        EXPECT_TRUE(strip.isNull());
}

// A sheet whose every cell is one flat colour, with its lower half a shade
// darker, so each strip row tells which symbol and which half it came from.
ui::Rgb CellColour(int code, bool lowerHalf) {
    return ui::rgb(20 * code + 10, lowerHalf ? 100 : 200, 50);
}

ui::Picture SyntheticSheet() {
    ui::Picture sheet(kSymbolSheetWidth, kSymbolSheetHeight);
    for (int y = 0; y < kSymbolSheetHeight; ++y)
        for (int x = 0; x < kSymbolSheetWidth; ++x)
            sheet.setPixel(x, y, CellColour((y / 64) * 4 + x / 64, y % 64 >= 32));
    return sheet;
}

// What row `row` of strip `pattern` must show: the symbol and half, or white.
ui::Rgb ExpectedRow(const std::string& pattern, int row) {
    auto code = [&](int k) { return std::stoi(pattern.substr(2 * k, 2)); };
    const ui::Rgb white = ui::rgb(255, 255, 255);
    if (row < 32)
        return CellColour(code(19), true);
    if (row >= 1420)
        return CellColour(code(1), false);
    if (row >= 1354)
        return row < 1418 ? CellColour(code(0), row - 1354 >= 32) : white;
    int k = (row - 34) / 66, inCell = (row - 34) % 66;
    if (row < 34 || inCell >= 64)
        return white;
    return CellColour(code(k), inCell >= 32);
}

TEST_F(BuildWheelsTest, DrawsEveryRowOfEveryStripFromTheSheet) {
    SetSymbolSheet(SyntheticSheet());
    for (int mode = 0; mode < 2; ++mode) {
        Machine().InFreeSpin = std::int16_t(mode);
        BuildWheels();
        for (int p = 0; p < 3; ++p) {
            const auto& strip = WheelPictures().strips[p];
            ASSERT_EQ(strip.width(), 64);
            ASSERT_EQ(strip.height(), 1452);
            const std::string pattern = mode ? FreeSpinPattern() : RegularPattern(p);
            for (int row = 0; row < 1452; ++row)
                for (int x : {0, 63})
                    ASSERT_EQ(strip.pixel(x, row), ExpectedRow(pattern, row))
                        << "mode " << mode << " strip " << p << " row " << row;
        }
    }
}

TEST_F(BuildWheelsTest, WindowAtTheLastOffsetWrapsSeamlessly) {
    SetSymbolSheet(SyntheticSheet());
    BuildWheels();
    // Rows past one turn of the strip repeat its first rows, so a window at
    // any offset up to 1319 (reaching row 1414) shows the endless strip.
    for (int p = 0; p < 3; ++p)
        for (int row = 1320; row < 1452; ++row)
            ASSERT_EQ(WheelPictures().strips[p].pixel(10, row),
                      WheelPictures().strips[p].pixel(10, row - 1320))
                << "strip " << p << " row " << row;
}

} // namespace
