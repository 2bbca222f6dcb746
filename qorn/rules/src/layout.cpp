#include "rules/layout.h"

#include "rules/state.h"

namespace rules {

CardLayout layoutAfterSwitch(CardMode mode) {
    if (mode == CardMode::Large)
        return CardLayout{1, 150, 30, 50, 310, 50, 45};
    return CardLayout{0, 80, 16, 50, 210, 50, 45};
}

CardSize sizeOf(const CardLayout& layout) {
    return layout.LargeMode == 1 ? CardSize::Double : CardSize::Normal;
}

std::int16_t secondHandColumn(const CardLayout& layout) {
    return layout.LargeMode == 1 ? 400 : 250;
}

namespace {
// The first `fullSteps` cards lie a full step apart, the rest overlap.
std::int16_t fannedX(const CardLayout& l, std::int16_t left, int slot, int fullSteps) {
    if (slot <= fullSteps)
        return std::int16_t(left + (slot - 1) * l.CardStep);
    return std::int16_t(left + 2 * l.CardStep + (slot - 3) * l.OverlapStep);
}
} // namespace

Place dealerCardPlace(const CardLayout& layout, int slot) {
    return {fannedX(layout, layout.DealerX, slot, 2), layout.DealerY};
}

Place playerCardPlace(const CardLayout& layout, int slot, std::int16_t splitMode) {
    if (splitMode == 0)
        return {fannedX(layout, layout.PlayerX, slot, 3), layout.PlayerY};
    if (slot <= kSplitHandSlots)
        return {std::int16_t(layout.PlayerX + (slot - 1) * layout.OverlapStep), layout.PlayerY};
    return {std::int16_t(secondHandColumn(layout) + (slot - 6) * layout.OverlapStep),
            layout.PlayerY};
}

HitStandX hitStandPlace(const CardLayout& layout, ActionPlace place) {
    switch (place) {
    case ActionPlace::WindowStart:
        return {80, 128};
    case ActionPlace::Home:
        return {80, 120};
    case ActionPlace::UnderSecondHand:
        return layout.LargeMode == 1 ? HitStandX{400, 440} : HitStandX{280, 320};
    }
    return {80, 120};
}

std::vector<TableCard> tableCards(const TableState& table) {
    std::vector<TableCard> cards;
    for (int i = 1; i <= kHandSlots; ++i) {
        if (std::int16_t card = table.DealerCards[std::size_t(i)]; card != 0) {
            CardFace face = (i == 2 && table.HandActive == 1) ? CardFace::Down : CardFace::Up;
            cards.push_back({dealerCardPlace(table.layout, i), card, face});
        }
        if (std::int16_t card = table.PlayerCards[std::size_t(i)]; card != 0)
            cards.push_back(
                {playerCardPlace(table.layout, i, table.SplitMode), card, CardFace::Up});
    }
    return cards;
}

} // namespace rules
