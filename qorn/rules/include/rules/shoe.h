// The shoe and what a card is worth.
#pragma once

#include "cards/codes.h"

#include <cstdint>

namespace rules {

// Refills the shoe with cards 1 to ShoeSize, reseeds the shared random source from
// the clock and shuffles with twenty passes of swaps; ShoePosition = 0.
void ShuffleShoe();

// The next card of the shoe. When every card has been used in the middle of a
// hand, the cards that are not on the table are reshuffled first.
std::int16_t dealCard();

// 1 ace, 2 to 10, 11 jack, 12 queen, 13 king; every deck alike.
using cards::RankOf;
// A card's count in a total: picture cards 10, an ace 11 (made soft later).
constexpr std::int16_t cardValue(std::int16_t card) {
    const std::int16_t rank = RankOf(card);
    if (rank == 1)
        return 11;
    return rank > 10 ? std::int16_t(10) : rank;
}

} // namespace rules
