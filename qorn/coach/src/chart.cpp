/*
 * Works out and keeps the engine's strategy chart and best return for each rule set, and turns
 * chart rows, up cards, actions and values into the words the chart shows. chartOf, bestReturnOf,
 * machineChart and machineReturn all go through figuresOf, so the first call for a rule set pays
 * for the engine and every later call reuses its results. The wording functions build on each
 * other: cellLine joins adviceOf, rowName, upLabel, actionWord and percent into one sentence.
 */
#include "coach/chart.h"

#include "ev/engine.h"
#include "rules/state.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <list>
#include <mutex>

namespace coach {

namespace {

// One rule set's results, found again by comparing the rules field with the rules asked for.
struct TableFigures {
    house::Rules rules;
    ev::StrategyTable chart;
    double bestReturn = 0;
};

// Half a second of enumeration for a two-deck table: done once a run for each
// rule set, by whoever asks first. One engine for both, whose memory of the
// hands serves the second. Kept for the run: a player tries a few tables, and a
// reference handed out stays good.
const TableFigures& figuresOf(const house::Rules& rules) {
    // The lock is held through the whole computation, so a second caller with the same rules waits
    // and then finds the entry instead of working it out twice.
    static std::mutex guard;
    // A list, not a vector: adding an entry never moves the others, so the references already
    // returned stay valid.
    static std::list<TableFigures> known;
    const std::scoped_lock lock(guard);
    // A linear search, since only a few rule sets are expected in a run.
    for (const TableFigures& f : known)
        if (f.rules == rules)
            return f;
    ev::Engine engine(rules);
    TableFigures f;
    f.rules = rules;
    // bestReturn is asked before strategyTable so the engine's worked hands can serve the chart.
    f.bestReturn = engine.bestReturn().value;
    f.chart = engine.strategyTable();
    return known.emplace_back(std::move(f));
}

} // namespace

const ev::StrategyTable& chartOf(const house::Rules& rules) {
    return figuresOf(rules).chart;
}

double bestReturnOf(const house::Rules& rules) {
    return figuresOf(rules).bestReturn;
}

const ev::StrategyTable& machineChart() {
    return chartOf(rules::houseRules());
}

double machineReturn() {
    return bestReturnOf(rules::houseRules());
}

// Built once on first use: 17 hard rows (5 to 21), 9 soft rows (13 to 21), then one pair row for
// each card value from 1 (aces) to ev::kValues.
const std::vector<ChartRow>& chartRows() {
    static const std::vector<ChartRow> rows = [] {
        std::vector<ChartRow> r;
        for (int total = 5; total <= 21; ++total)
            r.push_back({RowKind::Hard, total});
        for (int total = 13; total <= 21; ++total)
            r.push_back({RowKind::Soft, total});
        for (int value = 1; value <= ev::kValues; ++value)
            r.push_back({RowKind::Pair, value});
        return r;
    }();
    return rows;
}

// Hard falls through to the last line, so the function returns a cell on every path.
const ev::ActionValues& cellOf(const ev::StrategyTable& chart, ChartRow row, int up) {
    switch (row.kind) {
    case RowKind::Soft:
        return chart.soft(row.value, up);
    case RowKind::Pair:
        return chart.pair(row.value, up);
    case RowKind::Hard:
        break;
    }
    return chart.hard(row.value, up);
}

// When neither stand nor hit is legal in the cell, plain stays empty and otherwise holds whatever
// best() gives for an empty set.
CellAdvice adviceOf(const ev::ActionValues& cell) {
    CellAdvice advice{cell.best(), std::nullopt};
    if (advice.best == ev::Action::Double || advice.best == ev::Action::Split) {
        ev::ActionValues plain;
        for (ev::Action a : {ev::Action::Stand, ev::Action::Hit})
            if (cell.isLegal(a))
                plain.set(a, cell.value(a));
        advice.otherwise = plain.best();
    }
    return advice;
}

namespace {
// Numbers take a plain "s" for the plural, so 8 gives "8s" and 1 gives "aces".
std::string cardWord(int value, bool plural) {
    if (value == ev::kAce)
        return plural ? "aces" : "ace";
    return std::to_string(value) + (plural ? "s" : "");
}
} // namespace

std::string rowName(ChartRow row) {
    switch (row.kind) {
    case RowKind::Soft:
        return "Soft " + std::to_string(row.value);
    case RowKind::Pair:
        return "Pair of " + cardWord(row.value, true);
    case RowKind::Hard:
        break;
    }
    return "Hard " + std::to_string(row.value);
}

// Pairs reuse upLabel, so aces read "A,A" and tens "10,10".
std::string rowLabel(ChartRow row) {
    if (row.kind != RowKind::Pair)
        return std::to_string(row.value);
    const std::string card = upLabel(row.value);
    return card + "," + card;
}

std::string upLabel(int up) {
    return up == ev::kAce ? "A" : std::to_string(up);
}

std::string actionWord(ev::Action action) {
    switch (action) {
    case ev::Action::Stand:
        return "Stand";
    case ev::Action::Hit:
        return "Hit";
    case ev::Action::Double:
        return "Double down";
    case ev::Action::Split:
        return "Split";
    }
    // Reached only for a value outside the four actions; it gives an empty word.
    return {};
}

std::string percent(double value) {
    char text[32];
    // -0.001% prints as -0.00%: a loss too small to show reads as none.
    const double shown = std::abs(value) < 0.00005 ? 0.0 : value;
    // The value is per coin, so 0.1234 prints as "+12.34%"; %+ puts the sign on gains as well.
    std::snprintf(text, sizeof text, "%+.2f%%", shown * 100);
    return text;
}

namespace {
// Lowers only the first letter, so "Double down" becomes "double down".
std::string lowered(ev::Action action) {
    std::string word = actionWord(action);
    word[0] = char(std::tolower(word[0]));
    return word;
}
} // namespace

std::string cellLine(ChartRow row, int up, const ev::ActionValues& cell) {
    const CellAdvice advice = adviceOf(cell);
    std::string line = rowName(row) + " against " + upLabel(up) + ": " + lowered(advice.best);
    if (advice.otherwise)
        line += ", else " + lowered(*advice.otherwise);
    line += ".";
    // The first legal action follows the full stop after a space; each later one follows a comma.
    const char* separator = " ";
    for (ev::Action a : ev::kAllActions) {
        if (!cell.isLegal(a))
            continue;
        line += separator + actionWord(a) + " " + percent(cell.value(a));
        separator = ", ";
    }
    return line + ".";
}

} // namespace coach
