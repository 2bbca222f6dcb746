// The strategy chart: the best play of this machine for every hard total, soft
// total and pair against every up card, in the colours of printed charts, with
// the value of every action of the cell under the mouse or the cell cursor
// (the arrow keys) on a line under the chart. It stays open beside the table
// while the player plays.
#pragma once

#include "coach/chart.h"
#include "ui/readout.h"
#include "ui/window.h"

#include <QPoint>
#include <QRect>
#include <optional>
#include <string>

namespace qorn {

inline constexpr int kStrategyHelpTopic = 41003;

// One cell of the chart: a row of coach::chartRows() and a column of kUpCards.
struct ChartCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const ChartCell&, const ChartCell&) = default;
};

class StrategyWindow : public ui::Window {
    Q_OBJECT
  public:
    StrategyWindow();

    ChartCell cursor() const { return cursor_; }
    void moveCursor(ChartCell cell);
    // The cell the line under the chart tells: the one under the mouse, else the cursor's.
    ChartCell shownCell() const { return hovered_.value_or(cursor_); }
    // The line under the chart, as a screen reader is told it.
    std::string line() const;
    // The table's rules changed: the chart of the new ones.
    void rulesChanged();

    // Where a cell is drawn, and the cell at a client pixel.
    QRect cellRect(ChartCell cell) const;
    std::optional<ChartCell> cellAt(QPoint at) const;

    // The cell the line tells, for screen readers; and the legend.
    ui::Readout* cellReadout = nullptr;
    ui::Readout* legendReadout = nullptr;

  protected:
    void onPaint() override;
    void onMouseMove(int buttons, int x, int y) override;
    void onMouseDown(int buttons, int x, int y) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void setHovered(std::optional<ChartCell> cell);
    void cellChanged();

    const ev::StrategyTable* chart_;
    ChartCell cursor_;
    std::optional<ChartCell> hovered_;
};

// Opens the chart beside `from`, or brings the open one to the front.
StrategyWindow* showStrategy(QWidget* from);
// The open chart, or null.
StrategyWindow* openStrategy();

} // namespace qorn
