// The dealer's hand for one up card, as a list of every way it can end.
#pragma once

#include "ev/cards.h"
#include "house/rules.h"

#include <array>
#include <cstdint>
#include <vector>

namespace ev::detail {

// Index of a dealer's final total: 0 to 21 where the dealer stands (below 17
// only when the dealer's places are full), kBust over 21.
inline constexpr int kBust = 22;
using Outcomes = std::array<double, kBust + 1>;
// Most cards a dealer's hand can take from up to eight decks.
inline constexpr int kMostDrawn = 40;

bool isNatural(int first, int second);

// Every multiset of cards the dealer can draw (hole card first) before stopping,
// with how many drawing orders reach it. All orders of one multiset are equally
// likely whatever the shoe, so a shoe's outcome chances are a sum over this list
// of (orders) x (the chance of one order), with no card-by-card walk per shoe.
class DealerPaths {
  public:
    DealerPaths(const house::Rules& rules, int up);

    // Chances of each final total when the hole card and every card after it come
    // from `shoe`. Hole cards that would give the dealer 21 are left out, so the
    // chances add up to the chance that the dealer has no 21.
    Outcomes outcomes(const Composition& shoe) const;

  private:
    struct Term {
        std::uint8_t value;
        std::uint8_t count;
    };
    struct Path {
        double orders = 0;
        std::uint8_t outcome = 0;
        std::uint8_t cards = 0; // cards drawn, hole card included
        std::uint8_t terms = 0;
        std::array<Term, kValues> drawn{};
    };

    bool draws(const Hand& hand) const;
    void walk(const Hand& hand, std::array<int, kValues + 1>& drawn);

    house::Rules rules_;
    std::array<int, kValues + 1> most_{}; // most cards of a value the shoe can hold
    std::vector<Path> paths_;
    int longest_ = 0;
    std::array<int, kValues + 1> mostDrawn_{};
};

} // namespace ev::detail
