/*
 * Checks the engine's strip data and wheel lookups. Each regular pattern and the free-spin pattern
 * is read back by name from twenty two-digit symbol codes, and the symbols on each regular strip
 * are counted. Wheels are mapped to strips, and BuildWheels is checked to fill WheelStrips and the
 * pay tables for the current mode. The fixture's machine state is shared within a test, so tests
 * set WheelStops, SpinFrames or InFreeSpin directly and then read symbols back through the
 * engine's lookups.
 */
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

// Position k is the two characters at 2k and 2k+1. A pattern shorter than 40 characters makes
// substr or stoi throw instead of giving fewer names.
std::string names(const std::string& pattern) {
    std::string out;
    for (int k = 0; k < 20; ++k) {
        int code = std::stoi(pattern.substr(2 * k, 2));
        // The ternary puts a single space before every name except the first.
        out += (k ? " " : "") + std::string(symbolName(code));
    }
    return out;
}

TEST(StripPatterns, ReadAsTheirSymbols) {
    const PatternRow rows[] = {
        {"regular 0", regularPattern(0),
         "Grapes Lemon Watermelon Cherries Lemon Apple Bar Grapes Star Bolt Grapes Watermelon "
         "Apple Lemon Watermelon Bar Cherries Lemon Bolt Apple"},
        {"regular 1", regularPattern(1),
         "Grapes Lemon Watermelon Cherries Lemon Apple Bar Grapes Star Bolt Grapes Lemon Apple "
         "Cherries Bolt Watermelon Bar Cherries Lemon Apple"},
        {"regular 2", regularPattern(2),
         "Grapes Lemon Watermelon Cherries Lemon Apple Bar Grapes Star Bolt Grapes Watermelon "
         "Bolt Apple Grapes Cherries Lemon Bolt Watermelon Apple"},
        {"free spin", freeSpinPattern(),
         "Blank Bar Blank DoubleBar Bar Star Blank Bar Blank TripleBar Blank Bar Blank DoubleBar "
         "Bar Star Blank Bar Blank TripleBar"},
    };
    // The row's name is streamed so a failure says which pattern differs.
    for (const auto& row : rows)
        EXPECT_EQ(names(row.pattern), row.symbols) << row.name;
}

TEST(StripPatterns, SymbolCountsPerStrip) {
    // Star, Bar, Watermelon, Bolt, Apple, Grapes, Cherries, Lemon.
    const int order[] = {Star, Bar, Watermelon, Bolt, Apple, Grapes, Cherries, Lemon};
    // One row per regular strip, in the order of `order`, and each row sums to the strip's 20
    // positions: 1+2+3+2+3+3+2+4 = 20.
    const int expected[3][8] = {
        {1, 2, 3, 2, 3, 3, 2, 4}, {1, 2, 2, 2, 3, 3, 3, 4}, {1, 1, 3, 3, 3, 4, 2, 3}};
    for (int p = 0; p < 3; ++p) {
        // std::map creates a missing symbol at 0, so a symbol absent from a strip is checked as
        // count 0 rather than skipped.
        std::map<int, int> counts;
        for (int k = 0; k < 20; ++k)
            ++counts[std::stoi(regularPattern(p).substr(2 * k, 2))];
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(counts[order[i]], expected[p][i])
                << "strip " << p << " " << symbolName(order[i]);
    }
}

TEST(StripForWheel, MapsEveryWheelAndFallsBackToZero) {
    // Each strip serves three wheels: strip 0 serves wheels 0, 5 and 7, strip 1 serves 1, 3 and 8,
    // and strip 2 serves 2, 4 and 6.
    const int expected[] = {0, 1, 2, 1, 2, 0, 2, 0, 1};
    for (int w = 0; w < 9; ++w)
        EXPECT_EQ(StripForWheel(w), expected[w]) << "wheel " << w;
    // Wheel numbers off the machine fall back to strip 0 instead of failing.
    EXPECT_EQ(StripForWheel(-1), 0);
    EXPECT_EQ(StripForWheel(9), 0);
}

class BuildWheelsTest : public enginetest::MachineTest {};

TEST_F(BuildWheelsTest, SymbolOnWheelReadsTheStopAndRefusesWheelsOffTheMachine) {
    auto& m = machineState();
    m.WheelStops[4] = 8; // Star on every regular strip
    EXPECT_EQ(symbolOnWheel(4), Star);
    m.WheelStops[5] = 1;
    // Wheel 5 reads strip 0, and position 1 is Lemon on every regular strip.
    EXPECT_EQ(symbolOnWheel(5), Lemon);
    for (int wheel : {-1, 9, 1000})
        EXPECT_EQ(symbolOnWheel(wheel), Blank) << "wheel " << wheel;
    // Stops outside 0 to 19, up to the int16 maximum, read Blank rather than indexing past the
    // strip.
    for (std::int16_t stop : {std::int16_t(-1), std::int16_t(20), std::int16_t(32767)}) {
        m.WheelStops[0] = stop;
        EXPECT_EQ(symbolOnWheel(0), Blank) << "stop " << stop;
    }
}

// What the window draws at rest, which is what a screen reader must be told: before the
// first spin the opening picture (positions 8 and 5) while WheelStops still hold 0
// (Grapes everywhere), after a spin the stops themselves.
TEST_F(BuildWheelsTest, SymbolInSightIsTheRestingPictureNotTheStops) {
    auto& m = machineState();
    BuildWheels();
    setRestingFrame();
    // A fresh fixture leaves every stop at 0, which differs from the opening picture, so matching
    // the picture shows that symbolInSight reads the frame offsets and not the stops.
    ASSERT_EQ(m.WheelStops, decltype(m.WheelStops){});
    // Even wheels rest on position 8 and odd wheels on position 5; these are Star and Apple on
    // every regular strip.
    const int opening[9] = {Star, Apple, Star, Apple, Star, Apple, Star, Apple, Star};
    for (int w = 0; w < 9; ++w)
        EXPECT_EQ(symbolInSight(w), opening[w]) << "wheel " << w;

    // After a scripted spin, the resting frame and the stops agree on every wheel.
    scriptStops({3, 0, 19, 7, 8, 12, 1, 16, 5});
    ComputeSpin();
    for (int w = 0; w < 9; ++w)
        EXPECT_EQ(symbolInSight(w), symbolOnWheel(w)) << "wheel " << w;

    for (int wheel : {-1, 9})
        EXPECT_EQ(symbolInSight(wheel), Blank) << "wheel " << wheel;
    // Each position spans 66 offset units, so 20 × 66 = 1320 is the first offset past the strip
    // and reads Blank, as does a negative offset.
    for (std::int16_t offset : {std::int16_t(-1), std::int16_t(1320)}) {
        m.SpinFrames[0][FrameOffset][kRestingFrame] = offset;
        EXPECT_EQ(symbolInSight(0), Blank) << "offset " << offset;
    }
    // At the strip's end the window shows the copy of position 0 drawn after position 19.
    const std::pair<std::int16_t, int> ends[] = {{19 * 66 + 18, 19}, {1319, 0}};
    // The two offsets pin both sides of the wrap: 1272 (19 × 66 + 18) still reads position 19,
    // while 1319 reads position 0's symbol.
    for (const auto& [offset, position] : ends) {
        m.SpinFrames[0][FrameOffset][kRestingFrame] = offset;
        EXPECT_EQ(symbolInSight(0), m.WheelStrips[std::size_t(position)][0]) << "offset " << offset;
    }
}

TEST_F(BuildWheelsTest, FillsTablesForTheCurrentMode) {
    auto& m = machineState();
    BuildWheels();
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(m.WheelStrips[8][p], Star) << "position 8 of every regular strip is a Star";
        // The three regular patterns agree on at least their first ten positions, so every strip
        // matches strip 0 there.
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(m.WheelStrips[k][p], m.WheelStrips[k][0]);
    }
    // Nine regular line pays and five free-spin line pays, each from the largest down.
    EXPECT_EQ(m.LinePayTable, (std::array<std::int16_t, 9>{250, 50, 20, 18, 14, 12, 10, 3, 1}));
    EXPECT_EQ(m.FreeSpinLinePays, (std::array<std::int16_t, 5>{100, 50, 30, 20, 10}));

    // Rebuilding with InFreeSpin set puts the free-spin pattern on all three strips.
    m.InFreeSpin = 1;
    BuildWheels();
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(m.WheelStrips[k][1], m.WheelStrips[k][0]);
        EXPECT_EQ(m.WheelStrips[k][2], m.WheelStrips[k][0]);
    }
    // Position 9 of the free-spin pattern is its first TripleBar.
    EXPECT_EQ(m.WheelStrips[9][0], TripleBar);
}

} // namespace
