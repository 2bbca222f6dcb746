#include "rules/shoe.h"

#include "core/random.h"
#include "rules/state.h"

#include <algorithm>
#include <vector>

namespace rules {

namespace {

constexpr int kShufflePasses = 20;

// Twenty passes over Shoe(first..last), each place drawn from that range in single
// precision, as the game always has.
void shuffleRange(int first, int last) {
    std::int16_t* const cards = Program.Shoe.data() + first;
    core::shuffleInPasses(last - first + 1, kShufflePasses, core::DrawPrecision::Single,
                          [cards](int j, int k) { std::swap(cards[j], cards[k]); });
}

// The shoe ran dry in the middle of a hand: the cards on the table stay used
// (places 1..n), every other card goes back and is shuffled behind them.
void reshuffleAroundTable() {
    std::vector<std::int16_t> onTable;
    for (std::size_t i = 1; i <= kHandSlots; ++i) {
        if (Table.PlayerCards[i] != 0)
            onTable.push_back(Table.PlayerCards[i]);
        if (Table.DealerCards[i] != 0)
            onTable.push_back(Table.DealerCards[i]);
    }
    std::size_t place = 1;
    for (std::int16_t card : onTable)
        Program.Shoe[place++] = card;
    for (std::int16_t card = 1; card <= Program.ShoeSize; ++card)
        if (std::find(onTable.begin(), onTable.end(), card) == onTable.end())
            Program.Shoe[place++] = card;
    const int used = static_cast<int>(onTable.size());
    shuffleRange(used + 1, Program.ShoeSize);
    Table.ShoePosition = static_cast<std::int16_t>(used);
}

} // namespace

void ShuffleShoe() {
    for (int i = 1; i <= Program.ShoeSize; ++i)
        Program.Shoe[std::size_t(i)] = static_cast<std::int16_t>(i);
    shuffleRange(1, Program.ShoeSize);
    Table.ShoePosition = 0;
}

std::int16_t dealCard() {
    if (Table.ShoePosition >= Program.ShoeSize)
        reshuffleAroundTable();
    Table.ShoePosition = static_cast<std::int16_t>(Table.ShoePosition + 1);
    return Program.Shoe[std::size_t(Table.ShoePosition)];
}

} // namespace rules
