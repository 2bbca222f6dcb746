// Playing cards shared by both games as pictures: the hidden picture store the
// faces are composed from, and face-up and face-down drawing at 73 x 98 and at
// double size. The card numbers themselves are in cards/codes.h.
#pragma once

#include "cards/codes.h"
#include "raster/picture.h"

#include <array>
#include <cstdint>
#include <string>

namespace cards {

constexpr int kCardWidth = 73;
constexpr int kCardHeight = 98;
constexpr int kLargeCardWidth = 2 * kCardWidth;
constexpr int kLargeCardHeight = 2 * kCardHeight;

// The hidden picture form. Never shown: its pictures are only sources of block copies.
// CardPic[0] and CardBig[1] are work surfaces overwritten by every drawing call;
// CardPic[2] is unused.
class CardDosk {
  public:
    raster::Picture Blank;                  // white card, black outline and corners
    std::array<raster::Picture, 4> CardPic; // 0 work surface, 1 mask, 3 back
    std::array<raster::Picture, 2> Suits;   // 0 pips (15 x 15 cells), 1 pip masks
    raster::Picture SuitsSM;                // small corner suits, 11 px wide cells
    std::array<raster::Picture, 2> Digits;  // 0 black, 1 red rank indices (9 x 14 cells)
    raster::Picture Face;                   // court figures, 3 x 2 cells
    std::array<raster::Picture, 2> CardBig; // 0 double-size mask, 1 double-size work surface
};

// The store, loaded from the program's built-in resources on first use.
CardDosk& cardDosk();

// Decoded card of the last DrawCard / DrawCardLarge (valid until the next one).
extern std::int16_t CardRank;   // 1 ace .. 13 king
extern std::int16_t CardSuit;   // 0 clubs, 1 hearts, 2 diamonds, 3 spades
extern std::int16_t CardColour; // 0 black, 1 red

// The deck ShuffleCards fills, positions 1..52, for callers that deal from the
// renderer; the high/low game keeps a deck of its own.
extern CardDeck CardGameCards;

// Face-up card with its top-left corner at (x, y); sets CardRank, CardSuit, CardColour.
// Cards of a later deck (53 and up) draw as the first deck's same card.
void DrawCard(raster::Picture& surface, std::int16_t x, std::int16_t y, std::int16_t card);
// Face-down card at (x, y).
void DrawCardBack(raster::Picture& surface, std::int16_t x, std::int16_t y);
// The same at double size (146 x 196), every pixel a 2 x 2 block.
void DrawCardLarge(raster::Picture& surface, std::int16_t x, std::int16_t y, std::int16_t card);
void DrawCardBackLarge(raster::Picture& surface, std::int16_t x, std::int16_t y);

// The blackjack table's size switch: largeMode 1 draws double size, 0 normal size.
void DrawTableCard(raster::Picture& surface, std::int16_t x, std::int16_t y, std::int16_t card,
                   std::int16_t largeMode);
void DrawTableCardBack(raster::Picture& surface, std::int16_t x, std::int16_t y,
                       std::int16_t largeMode);

// Fills CardGameCards with 1..52 in random order, as shuffleDeck does.
void ShuffleCards();

} // namespace cards
