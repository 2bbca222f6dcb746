// Resets the machine for each test and swaps in the fake window, a scripted
// random source, a manual clock and a recording sound player.
#pragma once

#include "core/clock.h"
#include "core/random.h"
#include "core/sound.h"
#include "engine/machine_state.h"
#include "engine/strips.h"
#include "fake_view.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace enginetest {

using Grid = std::array<int, 9>; // symbols of wheels 0..8

// "Lemon Lemon Cherries / Bar Star Bar / Lemon Lemon Lemon" -> symbols by wheel.
Grid parseGrid(const std::string& text);
// Stops that show `grid` on the strips now in WheelStrips.
std::array<int, 9> stopsFor(const Grid& grid);

// Draw that makes floor(r * 20) give position P.
inline double drawFor(int position) {
    return (position + 0.5) / 20.0;
}

// The money, counters and statistics of a new game: $1,000 brought in and held, no
// bets, wins, spins or pool, and all six bonus lines and three bolt lines to go.
void expectNewGame(const engine::MachineState& m);

class MachineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Scripts the 441 draws of one ComputeSpin so the wheels stop at `stops`.
    void scriptStops(const std::array<int, 9>& stops);
    // As scriptStops, for the stops showing `grid`, plus `settleDraws` extra
    // draws of 0 for the sound chosen by the settlement.
    void scriptGrid(const std::string& grid, int settleDraws = 1);
    // Places the stops directly (no spin) and sets the wager in coins.
    void showGrid(const std::string& grid);
    void setWagerCoins(int coins);

    int loseCues() const;
    int winCues() const;
    int tickCues() const;

    FakeView view_;
    core::ScriptedRandom random_;
    core::ManualClock clock_;
    core::RecordingSoundPlayer sound_;
};

} // namespace enginetest
