/*
 * Sets up a freshly started machine for each test and turns readable grids into the wheel
 * positions and random draws that produce them. SetUp resets the engine, installs the fixture's
 * scripted random source, manual clock, recording sound player and fake view, then runs startup
 * and the window-loaded step; TearDown detaches them again. A grid of nine symbol names is parsed
 * into symbols, then matched to strip positions in the current WheelStrips. Those positions either
 * go straight into WheelStops or become the draws a full spin consumes. The cue counters sort
 * recorded plays by file-name suffix, and an empty path marks a tick.
 */
#include "machine_fixture.h"

#include "core/files.h"
#include "core/numbers.h"
#include "engine/cycle.h"
#include "engine/game.h"

#include <sstream>

namespace enginetest {

void expectNewGame(const engine::MachineState& m) {
    EXPECT_EQ(m.Credits, 1000);
    EXPECT_EQ(m.CreditsIn, 1000);
    EXPECT_EQ(m.BonusPool, 0);
    EXPECT_EQ(m.SpinCount, 0);
    EXPECT_EQ(m.BonusNeedA, 1);
    EXPECT_EQ(m.BonusNeedB, 3);
    EXPECT_EQ(m.BonusNeedC, 2);
    EXPECT_EQ(m.PoolNeed, 3);
    EXPECT_EQ(m.FreeSpinsLeft, 0);
    EXPECT_EQ(m.InFreeSpin, 0);
    for (engine::Money stat :
         {m.TotalBets, m.StatFreeSpinWon, m.StatPoolWon, m.CardGameNet, m.StatReserved})
        EXPECT_EQ(stat, 0);
}

// Slashes become spaces, so row separators are optional. A word takes the code of the last symbol
// whose name it equals. An unknown word fails the test and is stored as -1. Words past the ninth
// are counted but not stored, so the final count check reports them.
Grid parseGrid(const std::string& text) {
    std::string cleaned = text;
    for (char& c : cleaned)
        if (c == '/')
            c = ' ';
    std::istringstream words(cleaned);
    Grid grid{};
    std::string word;
    int w = 0;
    while (words >> word) {
        int code = -1;
        for (int s = 0; s < engine::SymbolCount; ++s)
            if (engine::symbolName(s) == word)
                code = s;
        EXPECT_GE(code, 0) << "unknown symbol " << word;
        if (w < 9)
            grid[w] = code;
        ++w;
    }
    EXPECT_EQ(w, 9) << text;
    return grid;
}

// For each wheel, finds the first of the 20 positions on that wheel's strip that shows the wanted
// symbol. This depends on the strips now built, so tests that switch to free-spin strips must
// rebuild the wheels first. A missing symbol fails the test and falls back to stop 0.
std::array<int, 9> stopsFor(const Grid& grid) {
    const auto& m = engine::machineState();
    std::array<int, 9> stops{};
    for (int w = 0; w < 9; ++w) {
        int found = -1;
        for (int k = 0; k < 20 && found < 0; ++k)
            if (m.WheelStrips[k][engine::StripForWheel(w)] == grid[w])
                found = k;
        EXPECT_GE(found, 0) << "wheel " << w << " has no " << engine::symbolName(grid[w]);
        stops[w] = found < 0 ? 0 : found;
    }
    return stops;
}

// Reset comes before the fakes are installed, and the view is set before startUp so startup
// reaches the fake. Clearing the recorded calls afterwards leaves each test only its own calls.
// The sound paths the tests expect are built under this program folder.
void MachineTest::SetUp() {
    engine::resetMachine();
    core::setRng(&random_);
    core::setClock(&clock_);
    core::setSoundPlayer(&sound_);
    core::setProgramFolder("/nonexistent/kelto-engine-test");
    engine::setMachineView(&view_);
    engine::startUp();
    engine::machineWindowLoaded();
    view_.calls.clear();
}

// Detaches every hook, view first, so nothing in the engine keeps pointing at fixture members that
// end with the test.
void MachineTest::TearDown() {
    engine::setMachineView(nullptr);
    core::setSoundPlayer(nullptr);
    core::setClock(nullptr);
    core::setRng(nullptr);
    core::setProgramFolder("");
}

// There are 12w+1 draws for wheel w, 441 in all, pushed in the engine's frame-outer order.
// Example: stop 16 needs P = (16 + 14) % 20 = 10, so frame 0 of wheel 0 gets drawFor(10) = 0.525,
// and every other draw is 0.
void MachineTest::scriptStops(const std::array<int, 9>& stops) {
    // Wheel w draws in frames 0..12w (frames outer, wheels inner); the draw of
    // its last blur frame P decides its stop k = (P - 14) mod 20.
    for (int f = 0; f < 130; ++f)
        for (int w = 0; w < 9; ++w)
            if (f <= 12 * w)
                random_.push(f == 12 * w ? drawFor((stops[w] + 14) % 20) : 0.0);
}

// The settle draws are queued after the spin's 441, so they are taken only once the wheels have
// stopped.
void MachineTest::scriptGrid(const std::string& grid, int settleDraws) {
    scriptStops(stopsFor(parseGrid(grid)));
    for (int i = 0; i < settleDraws; ++i)
        random_.push(0.0);
}

// No draws are consumed and no spin is counted; only WheelStops changes.
void MachineTest::showGrid(const std::string& grid) {
    auto stops = stopsFor(parseGrid(grid));
    for (int w = 0; w < 9; ++w)
        engine::machineState().WheelStops[w] = std::int16_t(stops[w]);
}

// Line bets are recomputed from the new wager. For example, 12 coins at $0.25 make a $3 wager
// spread as {2,2,2,2,1,1,1,1}.
void MachineTest::setWagerCoins(int coins) {
    auto& m = engine::machineState();
    m.Wager = m.CoinValue * coins;
    engine::computeLineBets();
}

namespace {
// A play counts once for each listed name its path ends with. Empty paths are skipped because they
// mark ticks.
int countCues(const core::RecordingSoundPlayer& sound, const std::vector<std::string>& names) {
    int n = 0;
    for (const auto& r : sound.played)
        for (const auto& name : names)
            if (!r.path.empty() && r.path.size() >= name.size() &&
                r.path.compare(r.path.size() - name.size(), name.size(), name) == 0)
                ++n;
    return n;
}
} // namespace

int MachineTest::loseCues() const {
    return countCues(sound_, {"/KELTO0.WAV", "/KELTO1.WAV", "/KELTO2.WAV"});
}

int MachineTest::winCues() const {
    return countCues(sound_, {"/KELTOA.WAV", "/KELTOB.WAV", "/KELTOC.WAV"});
}

// A tick is recorded with an empty path, which is also why countCues skips empty paths.
int MachineTest::tickCues() const {
    int n = 0;
    for (const auto& r : sound_.played)
        if (r.path.empty())
            ++n;
    return n;
}

} // namespace enginetest
