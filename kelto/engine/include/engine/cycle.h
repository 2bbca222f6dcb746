// The spin cycle: bets, a Spin press with its free spins and Auto Spin chain, and
// the line bets.
#pragma once

#include "engine/machine_state.h"
#include "engine/machine_view.h"

#include <array>
#include <cstdint>

namespace engine {

// Click of machine button `index`: 0 spin, 1 bet one coin, 2 bet eight coins.
void MachineButtonClick(int index);
// One spin from lock to settlement.
void RunSpin();
// Coins on each pay line for a wager of `coins` coins: dealt one at a time to lines
// 0, 1, ..., 7, 0, 1, ...; a count outside 0..8 x 32767 is held at that range.
std::array<std::int16_t, kLineCount> lineBetsFor(std::int64_t coins);
// Recomputes LineBets from Wager and has the window draw the coin stacks.
void DrawLineBets();
void computeLineBets();

} // namespace engine
