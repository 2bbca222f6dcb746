#include "rules/blackjack.h"
#include "rules/shoe.h"
#include "rules/state.h"

namespace rules {

namespace {

struct Total {
    std::int16_t total = 0;
    std::int16_t softAces = 0;
};

// Each card's count, looked up: totals are counted again after every card dealt.
// Card 0 (an empty place) counts nothing.
constexpr std::array<std::int8_t, kShoeCards + 1> kCardValues = [] {
    std::array<std::int8_t, kShoeCards + 1> values{};
    for (int card = 1; card <= kShoeCards; ++card)
        values[std::size_t(card)] =
            static_cast<std::int8_t>(cardValue(static_cast<std::int16_t>(card)));
    return values;
}();

// Aces count 11 until the total passes 21, then one at a time drop to 1.
Total countCards(const std::array<std::int16_t, kHandSlots + 1>& slots, int first, int last) {
    Total t;
    for (int i = first; i <= last; ++i) {
        const std::int16_t card = slots[std::size_t(i)];
        const bool inShoe = card >= 0 && card <= kShoeCards;
        if (card == 0)
            continue;
        const int value = inShoe ? kCardValues[std::size_t(card)] : cardValue(card);
        t.total = static_cast<std::int16_t>(t.total + value);
        if (value == 11) // only an ace counts 11
            ++t.softAces;
    }
    while (t.softAces > 0 && t.total > 21) {
        --t.softAces;
        t.total = static_cast<std::int16_t>(t.total - 10);
    }
    return t;
}

} // namespace

void ComputePlayerTotal() {
    Total t = countCards(Table.PlayerCards, 1, kHandSlots);
    Table.PlayerTotal = t.total;
    Table.PlayerSoftAces = t.softAces;
}

void ComputeDealerTotal() {
    Total t = countCards(Table.DealerCards, 1, kHandSlots);
    Table.DealerTotal = t.total;
    Table.DealerSoftAces = t.softAces;
}

void ComputeSplitTotals() {
    Total first = countCards(Table.PlayerCards, 1, kSplitHandSlots);
    Table.PlayerTotal = first.total;
    Total second = countCards(Table.PlayerCards, kSplitHandSlots + 1, kHandSlots);
    Table.SecondHandTotal = second.total;
    Table.PlayerSoftAces = second.softAces;
}

} // namespace rules
