// Card numbers as both games keep them, without any picture: 1 to 52 for one deck
// (ace to king of clubs, hearts, diamonds, spades), 53 to 104 for a blackjack
// shoe's second deck, and so on up to kMostShoeCards for an eight-deck shoe. Decoding, the names a
// screen reader says, the short text "7C" that tests and tools write, and the high/low game's
// 52-card deck and shuffle live here once, so rules of either game can use them without the
// renderer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cards {

constexpr std::int16_t kDeckCards = 52;
constexpr std::int16_t kMostShoeCards = 8 * kDeckCards;

// 1 ace .. 13 king; both decks alike. Inline: a blackjack simulator counts millions
// of totals a second with it.
constexpr std::int16_t RankOf(std::int16_t card) {
    const auto rank = static_cast<std::int16_t>(card % 13);
    return rank == 0 ? std::int16_t(13) : rank;
}

// The same card of the first deck: 53..104 become 1..52, and so on; others stay.
constexpr std::int16_t firstDeck(std::int16_t card) {
    return card > kDeckCards ? static_cast<std::int16_t>((card - 1) % kDeckCards + 1) : card;
}

struct DecodedCard {
    std::int16_t rank;   // 1 ace .. 13 king
    std::int16_t suit;   // 0 clubs, 1 hearts, 2 diamonds, 3 spades
    std::int16_t colour; // 0 black, 1 red
};
// Rank, suit and colour of a card 1..52.
constexpr DecodedCard decodeCard(std::int16_t card) {
    return {RankOf(card), static_cast<std::int16_t>((card - 1) / 13),
            static_cast<std::int16_t>(card >= 14 && card <= 39 ? 1 : 0)};
}

// How a screen reader says a card 1..kMostShoeCards: "seven of clubs", "ace of spades";
// "no card" for any other number.
std::string spokenCard(std::int16_t card);

// The rank of "A", "2".."9", "T" or "10", "J", "Q", "K" (capitals only); nothing for
// any other text.
std::optional<int> parseRank(std::string_view text);
// The card of a rank and a suit letter C, H, D or S: "7C" the seven of clubs, "TD"
// or "10D" the ten of diamonds, "AS" the ace of spades. First deck; nothing for any
// other text.
std::optional<std::int16_t> parseCard(std::string_view text);

// The high/low game's deck, positions 1..52: position 1 is the top card.
class CardDeck {
  public:
    std::int16_t& operator()(int position) { return cards_.at(std::size_t(position - 1)); }
    std::int16_t operator()(int position) const { return cards_.at(std::size_t(position - 1)); }
    static constexpr int size() { return kDeckCards; }

  private:
    std::array<std::int16_t, kDeckCards> cards_{};
};

// Fills `deck` with 1..52 in random order: the shared random source is reseeded from
// the clock, then twenty passes swap every position with one drawn from the whole deck.
void shuffleDeck(CardDeck& deck);

} // namespace cards
