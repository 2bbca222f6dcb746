// Shared drawing helpers: fonts, text with emboss or outline, the glossy
// button face and the small symbols shown above button labels.
#include "art.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace qornart {

QFont font(int pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

namespace {

// Left edge that centres `text` on `cx`, on whole pixels so hinted glyphs stay sharp.
int centredLeft(double cx, const QString& text, const QFont& font) {
    return static_cast<int>(std::lround(cx - QFontMetrics(font).horizontalAdvance(text) / 2.0));
}

} // namespace

void embossedText(QPainter& p, double cx, int baseline, const QString& text, const QFont& font,
                  const QColor& ink) {
    const int x = centredLeft(cx, text, font);
    p.save();
    p.setFont(font);
    p.setPen(QColor(255, 255, 255, 170));
    p.drawText(x, baseline + 1, text);
    p.setPen(ink);
    p.drawText(x, baseline, text);
    p.restore();
}

void outlinedText(QPainter& p, double cx, int baseline, const QString& text, const QFont& font,
                  const QColor& ink, const QColor& outline) {
    const int x = centredLeft(cx, text, font);
    p.save();
    p.setFont(font);
    p.setPen(outline);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                p.drawText(x + dx, baseline + dy, text);
    p.setPen(ink);
    p.drawText(x, baseline, text);
    p.restore();
}

void cabinetFace(QPainter& p, const QRectF& rect, const QColor& face, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = rect.adjusted(0.5, 0.5, -0.5, -0.5);

    QLinearGradient body(outer.topLeft(), outer.bottomLeft());
    body.setColorAt(0.0, face.lighter(118));
    body.setColorAt(0.5, face);
    body.setColorAt(1.0, face.darker(140));
    p.setPen(QPen(face.darker(320), 1.0));
    p.setBrush(body);
    p.drawRoundedRect(outer, radius, radius);

    // Bevel: lit from above, shaded below.
    const QRectF bevel = outer.adjusted(1, 1, -1, -1);
    QLinearGradient edge(bevel.topLeft(), bevel.bottomLeft());
    edge.setColorAt(0.0, QColor(255, 255, 255, 230));
    edge.setColorAt(0.45, QColor(255, 255, 255, 60));
    edge.setColorAt(0.55, QColor(0, 0, 0, 20));
    edge.setColorAt(1.0, QColor(0, 0, 0, 120));
    p.setPen(QPen(QBrush(edge), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(bevel, radius - 1, radius - 1);

    // Gloss on the upper half.
    const QRectF gloss(outer.left() + 2, outer.top() + 2, outer.width() - 4, outer.height() * 0.42);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0.0, QColor(255, 255, 255, 150));
    shine.setColorAt(1.0, QColor(255, 255, 255, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRoundedRect(gloss, radius - 2, radius - 2);
    p.restore();
}

namespace {

void speaker(QPainter& p, double cx, double cy) {
    const QColor ink(40, 40, 48);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRect(QRectF(cx - 8, cy - 2.5, 4, 5));
    const QPointF cone[] = {
        {cx - 4, cy - 2.5}, {cx + 1, cy - 7}, {cx + 1, cy + 7}, {cx - 4, cy + 2.5}};
    p.drawPolygon(cone, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (double r : {3.5, 6.5})
        p.drawArc(QRectF(cx + 1 - r, cy - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
}

void dollarCoin(QPainter& p, double cx, double cy) {
    const double r = 7.5;
    QRadialGradient gold(QPointF(cx - 2.5, cy - 3), r * 1.5);
    gold.setColorAt(0.0, QColor(255, 240, 150));
    gold.setColorAt(0.6, QColor(235, 185, 40));
    gold.setColorAt(1.0, QColor(170, 110, 10));
    p.setPen(QPen(QColor(120, 75, 0), 1.0));
    p.setBrush(gold);
    p.drawEllipse(QPointF(cx, cy), r, r);
    p.setPen(QPen(QColor(255, 235, 150, 200), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(cx, cy), r - 2, r - 2);
    const QFont f = font(10);
    p.setFont(f);
    p.setPen(QColor(110, 65, 0));
    const QFontMetrics fm(f);
    p.drawText(static_cast<int>(std::lround(cx - fm.horizontalAdvance('$') / 2.0)),
               static_cast<int>(std::lround(cy + 3.5)), QStringLiteral("$"));
}

void diamond(QPainter& p, double cx, double cy, double w, double h) {
    const QPointF pts[] = {{cx, cy - h / 2}, {cx + w / 2, cy}, {cx, cy + h / 2}, {cx - w / 2, cy}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 20, 30));
    p.drawPolygon(pts, 4);
}

void cardSizes(QPainter& p, double cx, double cy) {
    const QColor edge(40, 40, 48);
    p.setPen(QPen(edge, 1.0));
    p.setBrush(Qt::white);
    const QRectF small(std::floor(cx) - 15.5, std::floor(cy) - 4.5, 7, 10);
    const QRectF large(std::floor(cx) + 4.5, std::floor(cy) - 7.5, 11, 15);
    p.drawRoundedRect(small, 1, 1);
    p.drawRoundedRect(large, 1.5, 1.5);
    diamond(p, small.center().x(), small.center().y(), 3.5, 5);
    diamond(p, large.center().x(), large.center().y(), 6, 9);
    // Arrow from the small card to the large one.
    p.setPen(QPen(QColor(180, 20, 20), 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(cx - 6.5, cy + 0.5), QPointF(cx + 0.5, cy + 0.5));
    const QPointF head[] = {{cx + 3.5, cy + 0.5}, {cx - 0.5, cy - 3}, {cx - 0.5, cy + 4}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 20, 20));
    p.drawPolygon(head, 3);
}

void badge(QPainter& p, double cx, double cy, const QColor& fill, const QString& mark,
           const QColor& markInk) {
    const double r = 7.5;
    QRadialGradient g(QPointF(cx - 2.5, cy - 3), r * 1.6);
    g.setColorAt(0.0, fill.lighter(150));
    g.setColorAt(1.0, fill.darker(130));
    p.setPen(QPen(fill.darker(220), 1.0));
    p.setBrush(g);
    p.drawEllipse(QPointF(cx, cy), r, r);
    const QFont f = font(12);
    p.setFont(f);
    p.setPen(markInk);
    const QFontMetrics fm(f);
    p.drawText(static_cast<int>(std::lround(cx - fm.horizontalAdvance(mark) / 2.0)),
               static_cast<int>(std::lround(cy + 4.5)), mark);
}

void openBook(QPainter& p, double cx, double cy) {
    // Cover showing under the pages.
    QPainterPath cover;
    cover.moveTo(cx - 12, cy - 4);
    cover.lineTo(cx - 12, cy + 6);
    cover.quadTo(cx - 6, cy + 5, cx, cy + 7.5);
    cover.quadTo(cx + 6, cy + 5, cx + 12, cy + 6);
    cover.lineTo(cx + 12, cy - 4);
    cover.closeSubpath();
    p.setPen(QPen(QColor(70, 20, 10), 1.0));
    p.setBrush(QColor(150, 40, 25));
    p.drawPath(cover);

    // Two curved pages meeting at the spine.
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(cx, cy - 4);
        page.quadTo(cx + side * 5, cy - 7.5, cx + side * 11, cy - 6);
        page.lineTo(cx + side * 11, cy + 4);
        page.quadTo(cx + side * 5, cy + 2.5, cx, cy + 6);
        page.closeSubpath();
        p.setPen(QPen(QColor(90, 80, 70), 0.8));
        p.setBrush(QColor(252, 248, 235));
        p.drawPath(page);
        p.setPen(QPen(QColor(120, 120, 150), 0.8));
        for (int line = 0; line < 3; ++line) {
            const double y = cy - 3 + line * 2.6;
            p.drawLine(QPointF(cx + side * 2.5, y - 0.3 * line + 0.2),
                       QPointF(cx + side * 9, y - 1.0));
        }
    }
}

} // namespace

void drawGlyph(QPainter& p, Glyph glyph, double cx, double cy) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (glyph) {
    case Glyph::None:
        break;
    case Glyph::Speaker:
        speaker(p, cx, cy);
        break;
    case Glyph::DollarCoin:
        dollarCoin(p, cx, cy);
        break;
    case Glyph::CardSizes:
        cardSizes(p, cx, cy);
        break;
    case Glyph::Question:
        badge(p, cx, cy, QColor(40, 90, 210), QStringLiteral("?"), Qt::white);
        break;
    case Glyph::Exclamation:
        badge(p, cx, cy, QColor(240, 180, 0), QStringLiteral("!"), QColor(60, 30, 0));
        break;
    case Glyph::OpenBook:
        openBook(p, cx, cy);
        break;
    }
    p.restore();
}

} // namespace qornart
