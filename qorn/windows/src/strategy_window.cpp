#include "qorn/strategy_window.h"

#include "strategy_layout.h"

#include "qorn/artwork.h"
#include "qorn/program.h"
#include "ui/help.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <array>

namespace qorn {

using coach::ChartRow;
using namespace strategy;

namespace {

QPointer<StrategyWindow>& openOne() {
    static QPointer<StrategyWindow> window;
    return window;
}

} // namespace

StrategyWindow::StrategyWindow() : ui::Window(kWidth, kHeight), chart_(&coach::machineChart()) {
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose);
    setCaption("Strategy - " + ProgramName);
    rememberPlaceAs("strategy");
    setBorder(ui::Border::FixedSingle, true, true);
    setBackground(raster::rgb(kPaper.red(), kPaper.green(), kPaper.blue()));
    setWindowIcon(artwork().windowIcon);
    setHelpContext(kStrategyHelpTopic);
    client()->setMouseTracking(true);
    client()->installEventFilter(this);

    cellReadout = new ui::Readout(this, kMargin, kInfoTop, kWidth - 2 * kMargin, 50, "Chart cell");
    legendReadout = new ui::Readout(this, kMargin, kLegendTop, kBlockWidth, 50, "Legend");
    legendReadout->setValue("H hit, S stand, D double down (else hit), P split. Arrow keys "
                            "move the cell cursor, Page Up and Page Down go to the hard, soft "
                            "and pair rows, Esc closes.");
    setAccessibleDescription("The best play of this machine for every hand against every up "
                             "card, with the value of each action of the chosen cell.");
    cellChanged();
}

QRect StrategyWindow::cellRect(ChartCell cell) const {
    const Block& b = blockOf(cell.row);
    return QRect(b.x + kLabelWidth + cell.column * kCellWidth,
                 b.y + kHeaderHeight + (cell.row - b.firstRow) * kCellHeight, kCellWidth,
                 kCellHeight);
}

std::optional<ChartCell> StrategyWindow::cellAt(QPoint at) const {
    for (const Block& b : kBlocks) {
        const QRect cells(b.x + kLabelWidth, b.y + kHeaderHeight, 10 * kCellWidth,
                          b.rows * kCellHeight);
        if (cells.contains(at))
            return ChartCell{b.firstRow + (at.y() - cells.top()) / kCellHeight,
                             (at.x() - cells.left()) / kCellWidth};
    }
    return std::nullopt;
}

std::string StrategyWindow::line() const {
    const ChartCell c = shownCell();
    const ChartRow row = coach::chartRows()[std::size_t(c.row)];
    const int up = coach::kUpCards[std::size_t(c.column)];
    return coach::cellLine(row, up, coach::cellOf(*chart_, row, up));
}

void StrategyWindow::moveCursor(ChartCell cell) {
    const int rows = int(coach::chartRows().size());
    cell.row = std::clamp(cell.row, 0, rows - 1);
    cell.column = std::clamp(cell.column, 0, int(coach::kUpCards.size()) - 1);
    if (cell == cursor_)
        return;
    cursor_ = cell;
    cellChanged();
}

void StrategyWindow::setHovered(std::optional<ChartCell> cell) {
    if (cell == hovered_)
        return;
    hovered_ = cell;
    cellChanged();
}

void StrategyWindow::cellChanged() {
    cellReadout->setValue(line());
    refresh();
}

// ---------------------------------------------------------------------------
// Input

void StrategyWindow::onMouseMove(int, int x, int y) {
    setHovered(cellAt(QPoint(x, y)));
}

void StrategyWindow::onMouseDown(int buttons, int x, int y) {
    if (const std::optional<ChartCell> cell = cellAt(QPoint(x, y)); cell && buttons)
        moveCursor(*cell);
}

bool StrategyWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == client() && e->type() == QEvent::Leave)
        setHovered(std::nullopt);
    return ui::Window::eventFilter(watched, e);
}

void StrategyWindow::keyPressEvent(QKeyEvent* e) {
    const bool plain =
        (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    ChartCell c = cursor_;
    const int block = int(&blockOf(c.row) - kBlocks.data());
    switch (plain ? e->key() : 0) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Left:
        --c.column;
        break;
    case Qt::Key_Right:
        ++c.column;
        break;
    case Qt::Key_Up:
        --c.row;
        break;
    case Qt::Key_Down:
        ++c.row;
        break;
    case Qt::Key_Home:
        c.column = 0;
        break;
    case Qt::Key_End:
        c.column = int(coach::kUpCards.size()) - 1;
        break;
    case Qt::Key_PageUp:
        // To the top of this block, or from there to the top of the one before.
        if (c.row == kBlocks[std::size_t(block)].firstRow && block > 0)
            c.row = kBlocks[std::size_t(block - 1)].firstRow;
        else
            c.row = kBlocks[std::size_t(block)].firstRow;
        break;
    case Qt::Key_PageDown:
        if (block + 1 < int(kBlocks.size()))
            c.row = kBlocks[std::size_t(block + 1)].firstRow;
        break;
    default:
        ui::Window::keyPressEvent(e);
        return;
    }
    e->accept();
    // The mouse resting on a cell gives way to the keys.
    const bool wasHovered = hovered_.has_value();
    hovered_.reset();
    const ChartCell before = cursor_;
    moveCursor(c);
    if (cursor_ == before && wasHovered)
        cellChanged();
}

// ---------------------------------------------------------------------------
// Painting

void StrategyWindow::onPaint() {
    raster::Picture& s = surface();
    s.fill(background());
    QPainter p(&s.image());
    drawHeading(p);
    const ChartCell shownNow = shownCell();
    for (const Block& b : kBlocks)
        drawBlock(p, b, *chart_, shownNow);
    drawLegend(p);

    // The cursor: a dark frame; the cell under the mouse: a thin one.
    p.setBrush(Qt::NoBrush);
    if (hovered_ && *hovered_ != cursor_) {
        p.setPen(QPen(kInk, 1));
        p.drawRect(cellRect(*hovered_).adjusted(0, 0, -2, -2));
    }
    p.setPen(QPen(kInk, 2));
    p.drawRect(cellRect(cursor_).adjusted(0, 0, -1, -1));

    const ChartRow row = coach::chartRows()[std::size_t(shownNow.row)];
    const int up = coach::kUpCards[std::size_t(shownNow.column)];
    drawInfo(p, row, up, coach::cellOf(*chart_, row, up));
    p.end();
    present();
}

// ---------------------------------------------------------------------------

void StrategyWindow::rulesChanged() {
    chart_ = &coach::machineChart();
    refresh();
}

StrategyWindow* openStrategy() {
    return openOne().data();
}

StrategyWindow* showStrategy(QWidget* from) {
    QPointer<StrategyWindow>& window = openOne();
    if (!window) {
        window = new StrategyWindow();
        // Beside the window it was opened from, when no place is remembered.
        ui::placeBesideOrOver(*window, from);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace qorn
