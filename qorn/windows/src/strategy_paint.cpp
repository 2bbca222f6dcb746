#include "strategy_layout.h"

#include "rules/state.h"

#include <QStringList>

namespace qorn::strategy {

using coach::ChartRow;
using coach::RowKind;
using ev::Action;

namespace {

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

// The table's rules under the title, one line with dots between the phrases.
QString rulesLine() {
    QStringList phrases;
    for (const std::string& phrase : house::describe(rules::houseRules()))
        phrases << QString::fromStdString(phrase);
    return phrases.join(QString::fromUtf8(" \u00b7 "));
}

} // namespace

const Block& blockOf(int row) {
    for (const Block& b : kBlocks)
        if (row < b.firstRow + b.rows)
            return b;
    return kBlocks.back();
}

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

void drawHeading(QPainter& p) {
    p.setFont(fontOf(16, true));
    p.setPen(kTitleBlue);
    p.drawText(QRect(kMargin, 8, kWidth - 2 * kMargin, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Best play at this table"));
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
}

} // namespace qorn::strategy
