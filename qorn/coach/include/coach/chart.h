// The strategy chart of this machine: hard 5 to 21, soft 13 to 21 and the ten
// pairs against the dealer's 2 to ace, each cell with the value of every action
// from the exact engine. Words for the chart's rows, cells and values, shared by
// the chart window and what it tells screen readers. No widgets.
#pragma once

#include "ev/strategy.h"
#include "house/rules.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace coach {

// The chart of a table's rules, worked out once (about half a second for two
// decks, together with the return below) and kept for the run. Safe to call
// from any thread; the first caller does the work.
const ev::StrategyTable& chartOf(const house::Rules& rules);
// What a coin bet returns on average with the best play, from a fresh shoe
// (about +1.62% on this machine).
double bestReturnOf(const house::Rules& rules);
// The same for the rules the calling thread's table plays (rules::houseRules).
const ev::StrategyTable& machineChart();
double machineReturn();

enum class RowKind { Hard, Soft, Pair };

struct ChartRow {
    RowKind kind = RowKind::Hard;
    int value = 0; // the total; for a pair, the card's value (1 for aces)
    friend bool operator==(const ChartRow&, const ChartRow&) = default;
};

// Hard 5 to 21, soft 13 to 21, pairs of aces to tens, in that order.
const std::vector<ChartRow>& chartRows();
// The dealer's up cards in the chart's order: 2 to 10, then the ace (1).
inline constexpr std::array<int, 10> kUpCards = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};

const ev::ActionValues& cellOf(const ev::StrategyTable& chart, ChartRow row, int up);

// What a cell tells the player: the best action, and when that is a double or
// a split, what to do when it is not offered (the better of stand and hit).
struct CellAdvice {
    ev::Action best = ev::Action::Stand;
    std::optional<ev::Action> otherwise;
};
CellAdvice adviceOf(const ev::ActionValues& cell);

// "Hard 16", "Soft 18", "Pair of 8s", "Pair of aces".
std::string rowName(ChartRow row);
// The row's label in the chart: "16", "18", "8,8", "A,A".
std::string rowLabel(ChartRow row);
// "2" to "10", "A".
std::string upLabel(int up);
// "Stand", "Hit", "Double down", "Split".
std::string actionWord(ev::Action action);
// A value per coin as a percentage with a sign: "+12.34%", "-5.00%".
std::string percent(double value);

// The cell in words: "Hard 16 against 10: hit. Stand -53.85%, Hit -52.46%."
std::string cellLine(ChartRow row, int up, const ev::ActionValues& cell);

} // namespace coach
