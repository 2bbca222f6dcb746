// The player's side of the recursion for one up card.
//
// Values here are not yet conditioned on the dealer having no 21: each is the
// expected result times "no dealer 21", as if the hole card were drawn after
// the player's cards. Dealing order does not change the chance of any set of
// cards, and the player never sees the hole card, so this changes no decision
// (every action at a node carries the same factor); dividing by the factor of
// the first shoe gives the conditioned value.
#pragma once

#include "dealer.h"
#include "ev/strategy.h"

#include <cstdint>
#include <unordered_map>

namespace ev::detail {

enum class Kind : std::uint8_t {
    Unsplit,
    Split,    // a split hand of a pair other than aces
    SplitAce, // a split ace: one card and no choice
};

// Value of standing on each total 0 to 21, times "no dealer 21".
using StandValues = std::array<double, 22>;

// The dealer's side for one up card: standing values by shoe, kept.
class UpCard {
  public:
    UpCard(const house::Rules& rules, int up) : up_(up), paths_(rules, up) {}
    int up() const { return up_; }
    const StandValues& stand(const Composition& shoe);
    // The chance that the hole card, drawn from `shoe`, does not give 21.
    double noDealer21(const Composition& shoe) const;

  private:
    int up_;
    DealerPaths paths_;
    std::unordered_map<std::uint64_t, StandValues> cache_;
};

class Player {
  public:
    // With a table the player follows it; without, takes the best action.
    Player(const house::Rules& rules, UpCard& dealer, const StrategyTable* table = nullptr)
        : rules_(rules), dealer_(dealer), table_(table) {}

    // What the game offers a hand: `rankPair` for the first two cards of an
    // unsplit hand of one rank.
    Offer offer(const Composition& shoe, const Hand& hand, Kind kind, bool rankPair) const;
    // Taking `action` now, then playing on.
    double act(Action action, const Composition& shoe, const Hand& hand, Kind kind);
    // The first decision of an unsplit hand (or of a hand given as a query).
    double decide(const Composition& shoe, const Hand& hand, Kind kind, int pairValue,
                  bool rankPair);
    // A hand after its first decision, or a split hand once it has two cards.
    double play(const Composition& shoe, const Hand& hand, Kind kind);

  private:
    struct Key {
        std::uint64_t shoe;
        std::uint32_t hand;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };

    double bust(const Composition& shoe) const { return -dealer_.noDealer21(shoe); }
    double splitHand(const Composition& shoe, int pairValue);
    int limit(Kind kind) const;

    const house::Rules& rules_;
    UpCard& dealer_;
    const StrategyTable* table_;
    std::unordered_map<Key, double, KeyHash> memo_;
};

} // namespace ev::detail
