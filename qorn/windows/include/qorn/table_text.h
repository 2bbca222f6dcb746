// The table's cards as words, for a screen reader: the cards are pictures on the
// window's surface, so without this a player who cannot see them has nothing.
#pragma once

#include "rules/state.h"

#include <cstdint>
#include <string>

namespace qorn {

// Each card is said as cards::spokenCard says it: "Dealer: seven of clubs, hidden card; Player: six
// of diamonds, nine of diamonds"; after a split "Player, hand 1: ...; hand 2: ...", with the hand
// in play marked. `holeShown`: the hole card has been turned up on the table.
std::string describeTable(const rules::TableState& table, bool holeShown);

} // namespace qorn
