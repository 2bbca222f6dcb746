// Stacked shoes: the next cards of the shoe set by hand, for the game's tests
// and for the tools that picture set hands. No test framework, so an installed
// tool can use it too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rules::testing {

// "AS" = ace of spades, "TD" or "10D" = ten of diamonds, "KC" = king of clubs.
// Throws std::invalid_argument for anything else.
std::int16_t cardOf(const std::string& text);
std::vector<std::int16_t> cardsOf(const std::string& text);

// Puts the given cards next in the shoe (in dealing order); the rest of the
// shoe keeps every other card once, so the shoe stays a permutation.
void stackShoe(const std::string& text);

} // namespace rules::testing
