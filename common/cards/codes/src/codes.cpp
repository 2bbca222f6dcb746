#include "cards/codes.h"

#include "core/random.h"

#include <utility>

namespace cards {

namespace {

constexpr std::string_view kRankLetters = "A23456789TJQK";
constexpr std::string_view kSuitLetters = "CHDS";

} // namespace

std::string spokenCard(std::int16_t card) {
    static const char* const kRanks[13] = {"ace",  "two",   "three", "four", "five",
                                           "six",  "seven", "eight", "nine", "ten",
                                           "jack", "queen", "king"};
    static const char* const kSuits[4] = {"clubs", "hearts", "diamonds", "spades"};
    if (card < 1 || card > kMostShoeCards)
        return "no card";
    const DecodedCard c = decodeCard(firstDeck(card));
    return std::string(kRanks[c.rank - 1]) + " of " + kSuits[c.suit];
}

std::optional<int> parseRank(std::string_view text) {
    if (text == "10")
        return 10;
    if (text.size() != 1)
        return std::nullopt;
    const auto at = kRankLetters.find(text.front());
    if (at == std::string_view::npos)
        return std::nullopt;
    return int(at) + 1;
}

std::optional<std::int16_t> parseCard(std::string_view text) {
    if (text.size() < 2)
        return std::nullopt;
    const auto rank = parseRank(text.substr(0, text.size() - 1));
    const auto suit = kSuitLetters.find(text.back());
    if (!rank || suit == std::string_view::npos)
        return std::nullopt;
    return static_cast<std::int16_t>(int(suit) * 13 + *rank);
}

void shuffleDeck(CardDeck& deck) {
    for (int i = 1; i <= CardDeck::size(); ++i)
        deck(i) = static_cast<std::int16_t>(i);
    core::shuffleInPasses(CardDeck::size(), 20, core::DrawPrecision::Double,
                          [&deck](int j, int k) { std::swap(deck(j + 1), deck(k + 1)); });
}

} // namespace cards
