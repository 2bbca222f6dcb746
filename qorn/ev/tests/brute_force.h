// A slow, independent player of tiny shoes: it follows the real dealing order
// card by card (player, up card, player, hole card, the player's cards, the
// dealer's cards), keeps the hole card unknown to the player by carrying its
// chances through every decision, and takes the best action at each point of
// what the player has seen. It shares nothing with the engine but the rule set.
#pragma once

#include "house/rules.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace ev::testing {

// Cards by value 1 (ace) to 10; the brute force's tens are all one rank.
using Pile = std::array<int, 11>;

struct DealValues {
    bool natural = false;
    double naturalValue = 0;
    // stand, hit, double, split; given no dealer 21.
    std::array<double, 4> ev{};
    std::array<bool, 4> legal{};
};

class BruteForce {
  public:
    explicit BruteForce(const house::Rules& rules) : rules_(rules) {}

    // The player's first two cards and the up card, dealt from `shoe`.
    DealValues deal(const Pile& shoe, int first, int up, int second);
    // The expected result of one hand dealt from `shoe`, best play.
    double gameReturn(const Pile& shoe);

  private:
    using Cards = std::vector<int>;
    using Holes = std::array<double, 11>; // chance of (hole card, what the player saw)
    enum class Kind { Unsplit, Split };

    struct Point {
        Cards hand;
        Pile unseen; // the hole card is among these
        Holes holes;
    };

    double play(const Point& at, Kind kind, DealValues* values);
    double stand(const Point& at, Kind kind, int stake);
    Point draw(const Point& at, int value) const;
    double splitValue(const Point& root, int up);
    double followPolicy(const Cards& hand, Pile pile, int stake,
                        const std::function<double(const Cards&, int, const Pile&)>& then);

    house::Rules rules_;
    int up_ = 0;
    // The best action at each hand a split hand can hold, learnt by play().
    std::map<Cards, int> policy_;
    bool learning_ = false;
};

} // namespace ev::testing
