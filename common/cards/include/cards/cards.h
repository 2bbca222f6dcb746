// Playing cards shared by both games: the card numbers, the hidden picture store the
// faces are composed from, face-up and face-down drawing at 73 x 98 and at double
// size, and the 52-card deck of the high/low game.
#pragma once

#include "ui/picture.h"

#include <array>
#include <cstdint>
#include <string>

namespace cards {

constexpr int kCardWidth = 73;
constexpr int kCardHeight = 98;
constexpr int kLargeCardWidth = 2 * kCardWidth;
constexpr int kLargeCardHeight = 2 * kCardHeight;
// The old names, kept until kelto's card tests use the ones above.

// The hidden picture form. Never shown: its pictures are only sources of block copies.
// CardPic[0] and CardBig[1] are work surfaces overwritten by every drawing call;
// CardPic[2] is unused.
class CardDosk {
  public:
    ui::Picture Blank;                  // white card, black outline and corners
    std::array<ui::Picture, 4> CardPic; // 0 work surface, 1 mask, 3 back
    std::array<ui::Picture, 2> Suits;   // 0 pips (15 x 15 cells), 1 pip masks
    ui::Picture SuitsSM;                // small corner suits, 11 px wide cells
    std::array<ui::Picture, 2> Digits;  // 0 black, 1 red rank indices (9 x 14 cells)
    ui::Picture Face;                   // court figures, 3 x 2 cells
    std::array<ui::Picture, 2> CardBig; // 0 double-size mask, 1 double-size work surface
};

// The store, loaded from the program's built-in resources on first use.
CardDosk& cardDosk();

// Decoded card of the last DrawCard / DrawCardLarge (valid until the next one).
extern std::int16_t CardRank;   // 1 ace .. 13 king
extern std::int16_t CardSuit;   // 0 clubs, 1 hearts, 2 diamonds, 3 spades
extern std::int16_t CardColour; // 0 black, 1 red

struct DecodedCard {
    std::int16_t rank;
    std::int16_t suit;
    std::int16_t colour;
};
// Rank, suit and colour of a card 1..52 (no state touched).
DecodedCard DecodeCard(std::int16_t card);

// How a screen reader says a card 1..104: "seven of clubs", "ace of spades".
std::string SpokenCard(std::int16_t card);

// The high/low game's deck, indexed 1..52 like the old code: CardGameCards(1) is the top.
class CardDeck {
  public:
    std::int16_t& operator()(int i) { return cards_.at(std::size_t(i - 1)); }
    std::int16_t operator()(int i) const { return cards_.at(std::size_t(i - 1)); }
    static constexpr int size() { return 52; }

  private:
    std::array<std::int16_t, 52> cards_{};
};
extern CardDeck CardGameCards;

// Face-up card with its top-left corner at (x, y); sets CardRank, CardSuit, CardColour.
// Cards 53..104 (the second deck) draw as card - 52.
void DrawCard(ui::Picture& surface, std::int16_t x, std::int16_t y, std::int16_t card);
// Face-down card at (x, y).
void DrawCardBack(ui::Picture& surface, std::int16_t x, std::int16_t y);
// The same at double size (146 x 196), every pixel a 2 x 2 block.
void DrawCardLarge(ui::Picture& surface, std::int16_t x, std::int16_t y, std::int16_t card);
void DrawCardBackLarge(ui::Picture& surface, std::int16_t x, std::int16_t y);

// The blackjack table's size switch: largeMode 1 draws double size, 0 normal size.
void DrawTableCard(ui::Picture& surface, std::int16_t x, std::int16_t y, std::int16_t card,
                   std::int16_t largeMode);
void DrawTableCardBack(ui::Picture& surface, std::int16_t x, std::int16_t y,
                       std::int16_t largeMode);

// Fills CardGameCards with 1..52 in random order (ui::rng(), reseeded from the clock).
void ShuffleCards();

} // namespace cards
