#include "stacked_shoe.h"

#include "rules/state.h"

#include "cards/codes.h"

#include <sstream>
#include <stdexcept>

namespace rules::testing {

std::int16_t cardOf(const std::string& text) {
    const auto card = cards::parseCard(text);
    if (!card)
        throw std::invalid_argument("bad card " + text);
    return *card;
}

std::vector<std::int16_t> cardsOf(const std::string& text) {
    std::vector<std::int16_t> cards;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        cards.push_back(cardOf(word));
    return cards;
}

void stackShoe(const std::string& text) {
    std::vector<std::int16_t> stack = cardsOf(text);
    // The second deck serves a card already stacked from the first.
    std::vector<bool> used(kShoeCards + 1, false);
    for (auto& c : stack) {
        if (used[std::size_t(c)])
            c = std::int16_t(c + house::kCardsInDeck);
        used[std::size_t(c)] = true;
    }
    int place = Table.ShoePosition + 1;
    for (std::int16_t c : stack)
        if (place <= Program.ShoeSize)
            Program.Shoe[std::size_t(place++)] = c;
    for (std::int16_t c = 1; c <= Program.ShoeSize && place <= Program.ShoeSize; ++c)
        if (!used[std::size_t(c)])
            Program.Shoe[std::size_t(place++)] = c;
}

} // namespace rules::testing
