// The strategy chart window: where it opens from, its cell cursor and the line
// of values under the chart, by keys and by the mouse, and what a screen
// reader is told.
#include "modal_helper.h"

#include "qorn/opening_window.h"
#include "qorn/program.h"
#include "qorn/strategy_window.h"
#include "qorn/table_window.h"
#include "rules/state.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace qorn::testing {
namespace {

using coach::ChartRow;

// Rebuilds the line the chart should show for a cell. The cell's row indexes coach::chartRows(),
// its column indexes coach::kUpCards, and the entry comes from coach::machineChart(). The window's
// line therefore matches only while it reads the machine chart. For {1, 0}, the line begins "Hard
// 6 against 2" (see the accessibility test).
std::string lineOf(ChartCell c) {
    const ChartRow row = coach::chartRows()[std::size_t(c.row)];
    const int up = coach::kUpCards[std::size_t(c.column)];
    return coach::cellLine(row, up, coach::cellOf(coach::machineChart(), row, up));
}

// Each test starts from reset program and table state plus startUp(), so cursor and openness
// checks never see an earlier test's chart.
class StrategyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rules::resetProgramState();
        rules::resetTableState();
        startUp();
    }
    void TearDown() override {
        // A chart left open by a test is deleted here, so the next test's openStrategy() starts
        // from null.
        if (StrategyWindow* w = openStrategy())
            delete w;
    }
    QuietProgram quiet_;
    ModalAnswerer modals_;
};

// One chart serves both screens: it opens from the opening screen's button or its T key, and T at
// the table brings back the same pointer.
TEST_F(StrategyTest, OpensFromTheOpeningScreenAndTheTableAsOneWindow) {
    Opening opening;
    opening.show();
    click(opening, opening.strategyButton);
    StrategyWindow* chart = openStrategy();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    chart->close();
    QApplication::processEvents(); // closed charts are deleted
    // After the close has been processed, openStrategy() reports no chart, so the T press below
    // creates a fresh one.
    EXPECT_EQ(openStrategy(), nullptr);

    pressKey(opening, Qt::Key_T);
    chart = openStrategy();
    ASSERT_NE(chart, nullptr);
    // Return moves on to the table while the chart opened by T stays open.
    pressKey(opening, Qt::Key_Return);
    ASSERT_NE(opening.table(), nullptr);
    pressKey(*opening.table(), Qt::Key_T);
    EXPECT_EQ(openStrategy(), chart) << "the open chart comes forward, no second one";
    // The Quit side button is still visible, showing that bringing the chart forward left the
    // table showing.
    EXPECT_EQ(opening.table()->controls().side[Quit]->isVisible(), true) << "the table plays on";
}

TEST_F(StrategyTest, ArrowsPagesAndEscMoveTheCursorAndClose) {
    StrategyWindow* chart = showStrategy(nullptr);
    struct Step {
        int key;
        ChartCell after;
    };
    // The cursor clamps at every edge. Row 0 is hard 5 and columns 1 and 9 are the 3 and the ace.
    // PageDown steps through blocks that start at rows 0, 17 and 26 and then stays put. PageUp
    // from 25 goes back to 17, then to 0. Home resets the column to 0 without moving the row.
    const Step steps[] = {
        {Qt::Key_Left, {0, 0}},      // stays at the left edge
        {Qt::Key_Up, {0, 0}},        // and at the top
        {Qt::Key_Right, {0, 1}},     // hard 5 against 3
        {Qt::Key_End, {0, 9}},       // against an ace
        {Qt::Key_Right, {0, 9}},     // stays at the right edge
        {Qt::Key_Down, {1, 9}},      // hard 6
        {Qt::Key_PageDown, {17, 9}}, // soft 13
        {Qt::Key_PageDown, {26, 9}}, // pair of aces
        {Qt::Key_PageDown, {26, 9}}, // the last block
        {Qt::Key_Up, {25, 9}},       // soft 21
        {Qt::Key_PageUp, {17, 9}},   // the top of the soft rows
        {Qt::Key_PageUp, {0, 9}},    // then the hard rows
        {Qt::Key_Home, {0, 0}},      //
    };
    for (const Step& s : steps) {
        pressKey(*chart, s.key);
        // std::hex prints the failing Qt key code in hex. Each step also checks that the line
        // under the chart follows the cursor.
        EXPECT_EQ(chart->cursor(), s.after) << "after key " << std::hex << s.key;
        EXPECT_EQ(chart->line(), lineOf(s.after));
    }
    // Forty presses are more than the rows, so the cursor stops at the last row, index 35, still
    // in column 0 after Home.
    for (int i = 0; i < 40; ++i)
        pressKey(*chart, Qt::Key_Down);
    EXPECT_EQ(chart->cursor(), (ChartCell{35, 0})) << "ten-ten, the last row";
    pressKey(*chart, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(openStrategy(), nullptr);
}

TEST_F(StrategyTest, TheMouseShowsTheCellItPointsAtAndAClickMovesTheCursor) {
    StrategyWindow* chart = showStrategy(nullptr);
    const ChartCell soft17AgainstTen{21, 8};
    const QPoint centre = chart->cellRect(soft17AgainstTen).center();
    // cellRect is relative to the client, so the centre is mapped into the chart's own coordinates
    // before the mouse is moved on its window handle.
    QTest::mouseMove(chart->windowHandle(), chart->client()->mapTo(chart, centre));
    EXPECT_EQ(chart->shownCell(), soft17AgainstTen);
    // Hovering changes only the shown cell and its line. The cursor stays at {0, 0} until a click.
    EXPECT_EQ(chart->cursor(), (ChartCell{0, 0}));
    // rfind(text, 0) == 0 is a prefix test: only the start of the line is pinned.
    EXPECT_EQ(chart->line().rfind("Soft 17 against 10: hit.", 0), 0u) << chart->line();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart->client(), &leave);
    EXPECT_EQ(chart->shownCell(), (ChartCell{0, 0})) << "back to the cursor's cell";
    // Here the centre is passed as it came from cellRect, without the mapTo used for the move.
    pressAt(*chart, Qt::LeftButton, centre.x(), centre.y());
    EXPECT_EQ(chart->cursor(), soft17AgainstTen);
}

// Every row times the ten columns must lie inside the client area, map back from its centre
// through cellAt, and overlap no cell already seen. The point (2, 2) near the corner belongs to no
// cell.
TEST_F(StrategyTest, EveryCellHasItsOwnPlaceInsideTheWindow) {
    StrategyWindow* chart = showStrategy(nullptr);
    const QRect client(0, 0, chart->clientWidth(), chart->clientHeight());
    std::vector<QRect> seen;
    for (int row = 0; row < int(coach::chartRows().size()); ++row)
        for (int col = 0; col < 10; ++col) {
            const QRect r = chart->cellRect({row, col});
            EXPECT_TRUE(client.contains(r)) << row << "," << col;
            EXPECT_EQ(chart->cellAt(r.center()), (ChartCell{row, col}));
            for (const QRect& other : seen)
                ASSERT_FALSE(r.intersects(other)) << row << "," << col;
            seen.push_back(r);
        }
    EXPECT_EQ(chart->cellAt(QPoint(2, 2)), std::nullopt);
}

TEST_F(StrategyTest, AScreenReaderHearsTheCellAndTheLegend) {
    StrategyWindow* chart = showStrategy(nullptr);
    // The lambda reads the Value text of a widget's accessible interface and uses the interface
    // without a null check.
    auto value = [](QObject* o) {
        return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Value).toStdString();
    };
    pressKey(*chart, Qt::Key_Down);
    EXPECT_EQ(value(chart->cellReadout), lineOf({1, 0}));
    // The cell readout's value is the whole cell line, including the legend-style "Stand -"
    // wording after the action.
    EXPECT_EQ(value(chart->cellReadout).rfind("Hard 6 against 2: hit. Stand -", 0), 0u);
    EXPECT_NE(value(chart->legendReadout).find("D double down"), std::string::npos);
}

} // namespace
} // namespace qorn::testing
