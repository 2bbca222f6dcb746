#include "qorn/strategy_window.h"

#include "qorn/artwork.h"
#include "qorn/program.h"
#include "rules/state.h"
#include "ui/help.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <array>

namespace qorn {

using coach::ChartRow;
using coach::RowKind;
using ev::Action;

namespace {

// Layout in client pixels: hard totals on the left, soft totals and pairs
// stacked on the right, the legend under the hard totals, the cell's values
// under everything.
constexpr int kMargin = 14;
constexpr int kLabelWidth = 56;
constexpr int kCellWidth = 27;
constexpr int kCellHeight = 19;
constexpr int kHeaderHeight = 20;
constexpr int kBlockWidth = kLabelWidth + 10 * kCellWidth;
constexpr int kBlocksTop = 72;
constexpr int kBlockGap = 24;
constexpr int kWidth = 2 * kMargin + 2 * kBlockWidth + kBlockGap;
constexpr int kInfoTop = 506;
constexpr int kHeight = 592;

struct Block {
    const char* title;
    int x, y;
    int firstRow, rows;
};

constexpr int kRightX = kMargin + kBlockWidth + kBlockGap;
constexpr int kSoftRows = 9;
constexpr std::array<Block, 3> kBlocks = {{
    {"Hard", kMargin, kBlocksTop, 0, 17},
    {"Soft", kRightX, kBlocksTop, 17, kSoftRows},
    {"Pairs", kRightX, kBlocksTop + kHeaderHeight + kSoftRows* kCellHeight + 12, 26, 10},
}};
constexpr int kLegendTop = kBlocksTop + kHeaderHeight + 17 * kCellHeight + 18;

const Block& blockOf(int row) {
    for (const Block& b : kBlocks)
        if (row < b.firstRow + b.rows)
            return b;
    return kBlocks.back();
}

// The colours of printed charts: hit green, stand red, double yellow, split blue;
// light enough for dark letters.
QColor colourOf(Action a) {
    switch (a) {
    case Action::Hit:
        return QColor(0x9f, 0xd8, 0x9a);
    case Action::Stand:
        return QColor(0xf2, 0x9e, 0x96);
    case Action::Double:
        return QColor(0xff, 0xd9, 0x66);
    case Action::Split:
        return QColor(0x9c, 0xc3, 0xf0);
    }
    return Qt::white;
}

const QColor kPaper(0xf7, 0xf5, 0xef);
const QColor kInk(0x22, 0x22, 0x2a);
const QColor kGrey(0x6b, 0x6b, 0x72);
const QColor kTitleBlue(0x14, 0x24, 0x8c);
const QColor kHighlight(0xe4, 0xe0, 0xd2);

QFont fontOf(int pixels, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QString shown(const std::string& text) {
    // The drawn minus sign is the typographic one; screen readers get the plain one.
    return QString::fromStdString(text).replace(QLatin1Char('-'), QChar(0x2212));
}

std::string letterOf(const coach::CellAdvice& advice) {
    std::string letter(1, ev::actionLetter(advice.best));
    if (advice.best == Action::Double && advice.otherwise == Action::Stand)
        letter += 's';
    return letter;
}

QPointer<StrategyWindow>& openOne() {
    static QPointer<StrategyWindow> window;
    return window;
}

} // namespace

StrategyWindow::StrategyWindow() : ui::Window(kWidth, kHeight), chart_(coach::machineChart()) {
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose);
    setCaption("Strategy - " + ProgramName);
    rememberPlaceAs("strategy");
    setBorder(ui::Border::FixedSingle, true, true);
    setBackground(ui::rgb(kPaper.red(), kPaper.green(), kPaper.blue()));
    setWindowIcon(artwork().windowIcon);
    setHelpContext(kStrategyHelpTopic);
    client()->setMouseTracking(true);
    client()->installEventFilter(this);

    CellReadout = new ui::Readout(this, kMargin, kInfoTop, kWidth - 2 * kMargin, 50, "Chart cell");
    LegendReadout = new ui::Readout(this, kMargin, kLegendTop, kBlockWidth, 50, "Legend");
    LegendReadout->setValue("H hit, S stand, D double down (else hit), P split. Arrow keys "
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
    return coach::cellLine(row, up, coach::cellOf(chart_, row, up));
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
    CellReadout->setValue(line());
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

namespace {

void drawBlock(QPainter& p, const Block& b, const ev::StrategyTable& chart, ChartCell shown) {
    const bool shownHere = shown.row >= b.firstRow && shown.row < b.firstRow + b.rows;
    p.setFont(fontOf(12, true));
    p.setPen(kTitleBlue);
    p.drawText(QRect(b.x, b.y, kLabelWidth, kHeaderHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromLatin1(b.title));
    for (int col = 0; col < 10; ++col) {
        const QRect head(b.x + kLabelWidth + col * kCellWidth, b.y, kCellWidth, kHeaderHeight);
        if (shownHere && col == shown.column)
            p.fillRect(head.adjusted(1, 1, -1, 0), kHighlight);
        p.setPen(kInk);
        p.drawText(head, Qt::AlignCenter,
                   QString::fromStdString(coach::upLabel(coach::kUpCards[std::size_t(col)])));
    }
    for (int i = 0; i < b.rows; ++i) {
        const int rowIndex = b.firstRow + i;
        const ChartRow row = coach::chartRows()[std::size_t(rowIndex)];
        const int y = b.y + kHeaderHeight + i * kCellHeight;
        const QRect label(b.x, y, kLabelWidth - 6, kCellHeight);
        if (rowIndex == shown.row)
            p.fillRect(label.adjusted(0, 1, 4, -1), kHighlight);
        p.setFont(fontOf(12, true));
        p.setPen(kInk);
        p.drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromStdString(coach::rowLabel(row)));
        if (row.kind == RowKind::Soft && row.value < 21) {
            // The two cards that make the soft total, as players name it.
            p.setFont(fontOf(10, false));
            p.setPen(kGrey);
            p.drawText(label.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QString("A,%1").arg(row.value - 11));
        }
        for (int col = 0; col < 10; ++col) {
            const int up = coach::kUpCards[std::size_t(col)];
            const coach::CellAdvice advice = coach::adviceOf(coach::cellOf(chart, row, up));
            const QRect cell(b.x + kLabelWidth + col * kCellWidth, y, kCellWidth, kCellHeight);
            p.fillRect(cell.adjusted(0, 0, -1, -1), colourOf(advice.best));
            p.setFont(fontOf(12, true));
            p.setPen(kInk);
            p.drawText(cell.adjusted(0, 0, -1, -1), Qt::AlignCenter,
                       QString::fromStdString(letterOf(advice)));
        }
    }
}

void drawLegend(QPainter& p) {
    struct Entry {
        Action action;
        const char* text;
    };
    // Two columns: the short words left, the long one right.
    const Entry entries[] = {{Action::Hit, "Hit"},
                             {Action::Double, "Double down, else hit"},
                             {Action::Stand, "Stand"},
                             {Action::Split, "Split"}};
    p.setFont(fontOf(12, true));
    p.setPen(kTitleBlue);
    p.drawText(QRect(kMargin, kLegendTop, kBlockWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Legend"));
    for (int i = 0; i < 4; ++i) {
        const int x = kMargin + (i % 2) * 110;
        const int y = kLegendTop + 22 + (i / 2) * 22;
        const QRect swatch(x, y, kCellWidth - 1, kCellHeight - 1);
        p.fillRect(swatch, colourOf(entries[i].action));
        p.setFont(fontOf(12, true));
        p.setPen(kInk);
        p.drawText(swatch, Qt::AlignCenter, QString(QChar(ev::actionLetter(entries[i].action))));
        p.setFont(fontOf(11, false));
        p.drawText(QRect(x + kCellWidth + 6, y, 200, kCellHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(entries[i].text));
    }
}

// The chosen cell: its name and advice, then every offered action with its value.
void drawInfo(QPainter& p, ChartRow row, int up, const ev::ActionValues& cell) {
    const coach::CellAdvice advice = coach::adviceOf(cell);
    p.fillRect(QRect(kMargin, kInfoTop - 8, kWidth - 2 * kMargin, 1), kHighlight.darker(115));
    p.setFont(fontOf(13, true));
    p.setPen(kInk);
    QString title = QString::fromStdString(
        coach::rowName(row) + " against " +
        (up == ev::kAce ? std::string("an ace") : "a " + coach::upLabel(up)));
    std::string best = coach::actionWord(advice.best);
    if (advice.otherwise)
        best += ", else " + coach::actionWord(*advice.otherwise);
    title += QString::fromUtf8(" \u2192 ") + QString::fromStdString(best);
    p.drawText(QRect(kMargin, kInfoTop, kWidth - 2 * kMargin, 18), Qt::AlignLeft | Qt::AlignVCenter,
               title);
    int x = kMargin;
    for (Action a : ev::kAllActions) {
        if (!cell.isLegal(a))
            continue;
        const bool isBest = a == advice.best;
        const QFont f = fontOf(12, isBest);
        const QString text = shown(coach::actionWord(a) + " " + coach::percent(cell.value(a)));
        const int w = QFontMetrics(f).horizontalAdvance(text) + 16;
        const QRect pill(x, kInfoTop + 24, w, 22);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(colourOf(a));
        p.setPen(isBest ? QPen(kInk, 2) : QPen(colourOf(a).darker(125), 1));
        p.drawRoundedRect(QRectF(pill).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(f);
        p.setPen(kInk);
        p.drawText(pill, Qt::AlignCenter, text);
        x += w + 8;
    }
    p.setFont(fontOf(11, false));
    p.setPen(kGrey);
    p.drawText(QRect(kMargin, kInfoTop + 54, kWidth - 2 * kMargin, 16),
               Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString("Per coin of the first bet, from a fresh " +
                                      house::shoeWord(rules::houseRules()) +
                                      " shoe, when the dealer has no blackjack."));
    p.drawText(QRect(kMargin, kInfoTop + 70, kWidth - 2 * kMargin, 16),
               Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Point at a cell, or move with the arrow keys.  Esc closes."));
}

// The table's rules under the title, one line with dots between the phrases.
QString rulesLine() {
    QStringList phrases;
    for (const std::string& phrase : house::describe(rules::houseRules()))
        phrases << QString::fromStdString(phrase);
    return phrases.join(QString::fromUtf8(" \u00b7 "));
}

} // namespace

void StrategyWindow::onPaint() {
    ui::Picture& s = surface();
    s.fill(background());
    QPainter p(&s.image());
    p.setFont(fontOf(16, true));
    p.setPen(kTitleBlue);
    p.drawText(QRect(kMargin, 8, kWidth - 2 * kMargin, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Best play on this machine"));
    p.setFont(fontOf(11, false));
    p.setPen(kGrey);
    p.drawText(QRect(kMargin, 31, kWidth - 2 * kMargin, 16), Qt::AlignLeft | Qt::AlignVCenter,
               rulesLine());
    for (const Block& b : {kBlocks[0], kBlocks[1]}) {
        p.setFont(fontOf(11, false));
        p.setPen(kGrey);
        p.drawText(QRect(b.x + kLabelWidth, kBlocksTop - 18, 10 * kCellWidth, 16), Qt::AlignCenter,
                   QStringLiteral("dealer's up card"));
    }
    const ChartCell shownNow = shownCell();
    for (const Block& b : kBlocks)
        drawBlock(p, b, chart_, shownNow);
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
    drawInfo(p, row, up, coach::cellOf(chart_, row, up));
    p.end();
    present();
}

// ---------------------------------------------------------------------------

StrategyWindow* openStrategy() {
    return openOne().data();
}

StrategyWindow* showStrategy(QWidget* from) {
    QPointer<StrategyWindow>& window = openOne();
    if (!window) {
        window = new StrategyWindow();
        // Beside the window it was opened from, when no place is remembered.
        if (QWidget* program = from ? from->window() : nullptr) {
            QScreen* screen = program->screen();
            const QRect area = screen ? screen->availableGeometry()
                                      : QRect(QPoint(0, 0), ui::Window::screenSize());
            window->adjustSize();
            const QSize frame = window->size() + QSize(6, 25);
            const QRect place = ui::besideOrOver(
                ui::frameRect(program), program->mapToGlobal(QPoint(0, 0)).y(), frame, area);
            // Laid over the program, the chart keeps its whole height: it moves up
            // rather than lose its lower rows.
            const int top =
                std::max(area.top(), std::min(place.y(), area.bottom() + 1 - frame.height()));
            window->moveTo(place.x(), top);
        } else {
            window->centreOnScreen();
        }
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace qorn
