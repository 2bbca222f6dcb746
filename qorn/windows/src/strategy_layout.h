// The strategy chart's drawing: where its blocks of cells lie in the window's
// client pixels, its colours and fonts, and the painting of its parts. Shared
// by the window (which maps the mouse and keys to cells) and its painter.
#pragma once

#include "coach/chart.h"
#include "qorn/strategy_window.h"

#include <QColor>

#include <QPainter>
#include <QString>
#include <array>

namespace qorn::strategy {

// Layout in client pixels: hard totals on the left, soft totals and pairs
// stacked on the right, the legend under the hard totals, the cell's values
// under everything.
inline constexpr int kMargin = 14;
inline constexpr int kLabelWidth = 56;
inline constexpr int kCellWidth = 27;
inline constexpr int kCellHeight = 19;
inline constexpr int kHeaderHeight = 20;
inline constexpr int kBlockWidth = kLabelWidth + 10 * kCellWidth;
inline constexpr int kBlocksTop = 72;
inline constexpr int kBlockGap = 24;
inline constexpr int kWidth = 2 * kMargin + 2 * kBlockWidth + kBlockGap;
inline constexpr int kInfoTop = 506;
inline constexpr int kHeight = 592;

struct Block {
    const char* title;
    int x, y;
    int firstRow, rows;
};

inline constexpr int kRightX = kMargin + kBlockWidth + kBlockGap;
inline constexpr int kSoftRows = 9;
inline constexpr std::array<Block, 3> kBlocks = {{
    {"Hard", kMargin, kBlocksTop, 0, 17},
    {"Soft", kRightX, kBlocksTop, 17, kSoftRows},
    {"Pairs", kRightX, kBlocksTop + kHeaderHeight + kSoftRows* kCellHeight + 12, 26, 10},
}};
inline constexpr int kLegendTop = kBlocksTop + kHeaderHeight + 17 * kCellHeight + 18;

inline const QColor kPaper(0xf7, 0xf5, 0xef);
inline const QColor kInk(0x22, 0x22, 0x2a);
inline const QColor kGrey(0x6b, 0x6b, 0x72);
inline const QColor kTitleBlue(0x14, 0x24, 0x8c);
inline const QColor kHighlight(0xe4, 0xe0, 0xd2);

// The block that holds chart row `row`.
const Block& blockOf(int row);

// The title and the table's rules over the chart.
void drawHeading(QPainter& p);
void drawBlock(QPainter& p, const Block& b, const ev::StrategyTable& chart, ChartCell shown);
void drawLegend(QPainter& p);
// The chosen cell: its name and advice, then every offered action with its value.
void drawInfo(QPainter& p, coach::ChartRow row, int up, const ev::ActionValues& cell);

} // namespace qorn::strategy
