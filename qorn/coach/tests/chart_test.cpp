// The chart in words: its rows, what a cell advises, and how a cell reads.
#include "coach/chart.h"

#include <gtest/gtest.h>

namespace coach {
namespace {

using ev::Action;

TEST(ChartRows, HardFiveToTwentyOneSoftThirteenToTwentyOneAndTenPairs) {
    const std::vector<ChartRow>& rows = chartRows();
    // There are 17 hard rows (5 to 21), 9 soft rows (13 to 21) and 10 pair rows (aces to tens), in
    // that order.
    ASSERT_EQ(rows.size(), 17u + 9u + 10u);
    EXPECT_EQ(rows.front(), (ChartRow{RowKind::Hard, 5}));
    EXPECT_EQ(rows[16], (ChartRow{RowKind::Hard, 21}));
    EXPECT_EQ(rows[17], (ChartRow{RowKind::Soft, 13}));
    EXPECT_EQ(rows[25], (ChartRow{RowKind::Soft, 21}));
    // Pair rows are keyed by card value, with aces as 1.
    EXPECT_EQ(rows[26], (ChartRow{RowKind::Pair, 1}));
    EXPECT_EQ(rows.back(), (ChartRow{RowKind::Pair, 10}));
    // The up cards run from 2 to the ace, and the ace is labelled "A".
    EXPECT_EQ(upLabel(kUpCards.front()), "2");
    EXPECT_EQ(upLabel(kUpCards.back()), "A");
}

TEST(ChartWords, RowsAndValues) {
    EXPECT_EQ(rowName({RowKind::Hard, 16}), "Hard 16");
    EXPECT_EQ(rowName({RowKind::Soft, 18}), "Soft 18");
    EXPECT_EQ(rowName({RowKind::Pair, 8}), "Pair of 8s");
    EXPECT_EQ(rowName({RowKind::Pair, 1}), "Pair of aces");
    EXPECT_EQ(rowLabel({RowKind::Pair, 1}), "A,A");
    EXPECT_EQ(rowLabel({RowKind::Pair, 10}), "10,10");
    EXPECT_EQ(rowLabel({RowKind::Soft, 13}), "13");
    // percent multiplies by 100, rounds to two decimals and always shows a sign.
    EXPECT_EQ(percent(0.12345), "+12.35%");
    EXPECT_EQ(percent(-0.5), "-50.00%");
    EXPECT_EQ(percent(-0.00004), "+0.00%") << "no minus sign on a value that shows as none";
}

// Builds a cell that holds only the listed actions with their values.
ev::ActionValues cell(std::initializer_list<std::pair<Action, double>> values) {
    ev::ActionValues v;
    for (const auto& [a, value] : values)
        v.set(a, value);
    return v;
}

TEST(CellAdvice, ADoubleOrASplitSaysWhatToDoWhenItIsNotOffered) {
    // best is the highest value overall. otherwise is the better of stand and hit, here Hit at
    // 0.1, for a table where the double is not offered.
    const CellAdvice d =
        adviceOf(cell({{Action::Stand, -0.2}, {Action::Hit, 0.1}, {Action::Double, 0.2}}));
    EXPECT_EQ(d.best, Action::Double);
    EXPECT_EQ(d.otherwise, Action::Hit);
    const CellAdvice p =
        adviceOf(cell({{Action::Stand, -0.1}, {Action::Hit, -0.3}, {Action::Split, 0.1}}));
    EXPECT_EQ(p.best, Action::Split);
    EXPECT_EQ(p.otherwise, Action::Stand);
    // With no double or split in the cell, there is no fallback to give.
    const CellAdvice h = adviceOf(cell({{Action::Stand, -0.5}, {Action::Hit, -0.4}}));
    EXPECT_EQ(h.best, Action::Hit);
    EXPECT_FALSE(h.otherwise.has_value());
}

TEST(CellLine, NamesTheCellTheAdviceAndEveryOfferedValue) {
    // The line names the row and the up card, then the advice, then each value the cell holds, in
    // the order stand, hit, double, split.
    EXPECT_EQ(cellLine({RowKind::Hard, 10}, 9,
                       cell({{Action::Stand, -0.5}, {Action::Hit, 0.1}, {Action::Double, 0.2}})),
              "Hard 10 against 9: double down, else hit. Stand -50.00%, Hit +10.00%, Double "
              "down +20.00%.");
    // An up card of 1 reads as "A".
    EXPECT_EQ(cellLine({RowKind::Pair, 1}, 1, cell({{Action::Stand, -0.2}, {Action::Split, 0.3}})),
              "Pair of aces against A: split, else stand. Stand -20.00%, Split +30.00%.");
}

// The machine's own chart, from the engine: a few cells any chart of these
// rules must show, and every cell filled.
TEST(MachineChart, EveryCellHasValuesAndTheFamiliarCellsAreThere) {
    const ev::StrategyTable& chart = machineChart();
    // Every row is checked against every up card.
    for (const ChartRow& row : chartRows())
        for (int up : kUpCards) {
            const ev::ActionValues& v = cellOf(chart, row, up);
            EXPECT_TRUE(v.isLegal(Action::Stand)) << rowName(row) << " against " << up;
            // A split is legal exactly on the pair rows.
            EXPECT_EQ(v.isLegal(Action::Split), row.kind == RowKind::Pair) << rowName(row);
        }
    EXPECT_EQ(cellOf(chart, {RowKind::Hard, 16}, 10).best(), Action::Hit);
    EXPECT_EQ(cellOf(chart, {RowKind::Hard, 11}, 6).best(), Action::Double);
    EXPECT_EQ(cellOf(chart, {RowKind::Hard, 17}, 1).best(), Action::Stand);
    EXPECT_EQ(cellOf(chart, {RowKind::Pair, 8}, 1).best(), Action::Split);
    EXPECT_EQ(cellOf(chart, {RowKind::Pair, 10}, 6).best(), Action::Stand);
    // Calling machineChart() again returns the same object.
    EXPECT_EQ(&machineChart(), &chart) << "worked out once";
}

} // namespace
} // namespace coach
