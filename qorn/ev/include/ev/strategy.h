// A total-dependent strategy table: one cell per hand total (or pair) and up
// card, with the value of every action and the best of them.
#pragma once

#include "ev/cards.h"
#include "house/rules.h"

#include <array>

namespace ev {

enum class Action { Stand, Hit, Double, Split };
inline constexpr int kActions = 4;
inline constexpr std::array<Action, kActions> kAllActions = {Action::Stand, Action::Hit,
                                                             Action::Double, Action::Split};

const char* actionName(Action action); // "stand", "hit", "double", "split"
char actionLetter(Action action);      // S, H, D, P

// Expected results per coin of a hand's first bet.
struct ActionValues {
    std::array<double, kActions> ev{};
    std::array<bool, kActions> legal{};

    double value(Action a) const { return ev[std::size_t(a)]; }
    bool isLegal(Action a) const { return legal[std::size_t(a)]; }
    void set(Action a, double v) {
        ev[std::size_t(a)] = v;
        legal[std::size_t(a)] = true;
    }
    // The legal action of highest value; of equal values the first in the order
    // stand, hit, double, split.
    Action best() const;
};

// Which actions the game offers at a decision (standing always is).
struct Offer {
    bool hit = true;
    bool doubleDown = false;
    bool split = false;
};

// Rows: hard 4 to 21, soft 12 to 21, and the pairs ace-ace to ten-ten, each
// against the up cards ace to ten. A hard or soft cell holds the values of the
// two-card hands of that total (pairs included, not split), weighted by their
// chance of being dealt with that up card from a fresh shoe and without a dealer
// 21; hard 21 and soft 21, which no two cards make but a natural, hold the
// three-card hands of that total. A pair cell holds its one pair. Every action
// is followed by the engine's best play.
class StrategyTable {
  public:
    static constexpr int kHardLow = 4;
    static constexpr int kSoftLow = 12;

    ActionValues& hard(int total, int up) { return hard_[std::size_t(up)][std::size_t(total)]; }
    ActionValues& soft(int total, int up) { return soft_[std::size_t(up)][std::size_t(total)]; }
    ActionValues& pair(int value, int up) { return pair_[std::size_t(up)][std::size_t(value)]; }
    const ActionValues& hard(int total, int up) const {
        return hard_[std::size_t(up)][std::size_t(total)];
    }
    const ActionValues& soft(int total, int up) const {
        return soft_[std::size_t(up)][std::size_t(total)];
    }
    const ActionValues& pair(int value, int up) const {
        return pair_[std::size_t(up)][std::size_t(value)];
    }

    // The cell that decides a hand: the pair row for the first two cards of an
    // unsplit hand when they are of one value (`pairValue`, else 0), the soft or
    // hard row of its total otherwise.
    const ActionValues& cellFor(const Hand& hand, int pairValue, int up) const;
    // The offered action of highest value in that cell ("double, else hit" as
    // printed tables say it, when a double is not offered).
    Action decide(const Hand& hand, int pairValue, int up, const Offer& offer) const;

  private:
    using Row = std::array<ActionValues, 22>;
    std::array<Row, kValues + 1> hard_{};
    std::array<Row, kValues + 1> soft_{};
    std::array<std::array<ActionValues, kValues + 1>, kValues + 1> pair_{};
};

} // namespace ev
