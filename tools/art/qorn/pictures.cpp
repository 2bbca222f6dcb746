// The picture kinds: side and opening-screen buttons, action keys, insurance
// chips and the program icon.
#include "art.h"
#include "shapes.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace qornart {
namespace {

QImage canvas(int w, int h, const QColor& background) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(background);
    return img;
}

// Baseline that puts the digits or capitals of `font` vertically centred on `cy`.
int centredBaseline(double cy, const QFont& font, const QString& sample) {
    const QRect ink = QFontMetrics(font).tightBoundingRect(sample);
    return static_cast<int>(std::lround(cy - ink.top() - ink.height() / 2.0));
}

} // namespace

QImage sideButton(const QString& label, Glyph glyph) {
    QImage img = canvas(64, 40, kTableBlue);
    QPainter p(&img);
    cabinetFace(p, QRectF(0, 0, 64, 40), QColor(198, 198, 204), 6);
    const QColor ink(20, 20, 28);
    if (glyph == Glyph::None) {
        const QFont f = font(12);
        embossedText(p, 32, centredBaseline(20, f, QStringLiteral("H")), label, f, ink);
    } else {
        drawGlyph(p, glyph, 32, 13);
        embossedText(p, 32, 33, label, font(11), ink);
    }
    return img;
}

namespace {

// The label of a small button centred on `cx`, its key's letter underlined, as
// on a captioned button.
void underlinedLabel(QPainter& p, double cx, const QString& label, int underlined) {
    const QColor ink(20, 20, 28);
    const QFont f = font(11);
    const int baseline = centredBaseline(11, f, QStringLiteral("H"));
    embossedText(p, cx, baseline, label, f, ink);
    const QFontMetrics m(f);
    const int left = static_cast<int>(std::lround(cx - m.horizontalAdvance(label) / 2.0));
    const int x = left + m.horizontalAdvance(label.left(underlined));
    const int w = m.horizontalAdvance(label.mid(underlined, 1));
    p.fillRect(x, baseline + 2, w, 1, ink);
}

} // namespace

QImage smallButton(const QString& label, int underlined, int width) {
    QImage img = canvas(width, 22, kTableBlue);
    QPainter p(&img);
    cabinetFace(p, QRectF(0, 0, width, 22), QColor(198, 198, 204), 5);
    underlinedLabel(p, width / 2.0, label, underlined);
    return img;
}

QImage smallSwitch(const QString& label, int underlined, int width, bool on) {
    QImage img = canvas(width, 22, kTableBlue);
    QPainter p(&img);
    cabinetFace(p, QRectF(0, 0, width, 22), QColor(198, 198, 204), 5);
    // A lamp at the left: lit green when the switch is on, dark when off.
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient lamp(QPointF(9.5, 9.5), 5.5);
    const QColor glow = on ? QColor(60, 230, 80) : QColor(70, 80, 72);
    lamp.setColorAt(0.0, glow.lighter(on ? 160 : 120));
    lamp.setColorAt(1.0, glow.darker(on ? 130 : 150));
    p.setPen(QPen(QColor(30, 40, 30), 1.0));
    p.setBrush(lamp);
    p.drawEllipse(QPointF(10.5, 11), 4.5, 4.5);
    p.setRenderHint(QPainter::Antialiasing, false);
    underlinedLabel(p, (18 + width) / 2.0, label, underlined);
    return img;
}

QImage actionButton(const QString& label, const QColor& face, int textPixels, double squeeze) {
    QImage img = canvas(32, 32, kTableBlue);
    QPainter p(&img);
    cabinetFace(p, QRectF(0, 0, 32, 32), face, 6);
    QFont f = font(textPixels);
    if (squeeze != 1.0)
        f.setHintingPreference(
            QFont::PreferVerticalHinting); // keep the baseline and cap height sharp
    const int baseline = centredBaseline(16, f, QStringLiteral("H"));
    const int width = QFontMetrics(f).horizontalAdvance(label);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(16 - width * squeeze / 2.0, 0);
    p.scale(squeeze, 1.0);
    p.setFont(f);
    const QColor outline = face.darker(260);
    p.setPen(outline);
    const double dx = 1.0 / squeeze; // one screen pixel
    for (int oy = -1; oy <= 1; ++oy)
        for (int ox = -1; ox <= 1; ++ox)
            if (ox != 0 || oy != 0)
                p.drawText(QPointF(ox * dx, baseline + oy), label);
    p.setPen(Qt::white);
    p.drawText(QPointF(0, baseline), label);
    return img;
}

namespace {

struct ChipColours {
    QColor body;
    QColor spots;
    QColor number;
};

// One colour pair per value, after the usual casino scheme where it has one.
ChipColours coloursOf(int value) {
    static const ChipColours table[] = {
        {{150, 150, 155}, {250, 250, 250}, {70, 70, 75}},   // 0: grey, "no bet"
        {{240, 240, 236}, {30, 80, 200}, {30, 80, 200}},    // 1: white
        {{245, 200, 30}, {255, 255, 255}, {150, 100, 0}},   // 2: yellow
        {{230, 100, 160}, {255, 255, 255}, {170, 30, 100}}, // 3: pink
        {{60, 170, 230}, {255, 255, 255}, {10, 90, 160}},   // 4: light blue
        {{210, 25, 30}, {255, 255, 255}, {180, 10, 20}},    // 5: red
        {{245, 125, 25}, {255, 255, 255}, {170, 70, 0}},    // 6: orange
        {{20, 150, 150}, {255, 255, 255}, {0, 100, 100}},   // 7: teal
        {{130, 50, 180}, {255, 255, 255}, {100, 30, 150}},  // 8: purple
        {{130, 80, 40}, {255, 230, 160}, {110, 60, 20}},    // 9: brown
        {{30, 30, 35}, {230, 40, 40}, {20, 20, 25}},        // 10: black
    };
    return table[value];
}

} // namespace

QImage chip(int value) {
    const ChipColours c = coloursOf(value);
    QImage img = canvas(32, 32, kInsureGreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(16, 15.5);

    // Shadow on the felt, then the chip body lit from the upper left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 60, 0, 110));
    p.drawEllipse(centre + QPointF(0.6, 1.0), 15.0, 15.0);
    QRadialGradient body(centre + QPointF(-5, -6), 22);
    body.setColorAt(0.0, c.body.lighter(125));
    body.setColorAt(1.0, c.body.darker(125));
    p.setBrush(body);
    p.setPen(QPen(c.body.darker(220), 1.0));
    p.drawEllipse(centre, 14.5, 14.5);

    // Six edge inserts round the rim.
    p.setPen(Qt::NoPen);
    p.setBrush(c.spots);
    for (int i = 0; i < 6; ++i)
        p.drawPath(art_shapes::ringSector(centre, 10.5, 14.0, 90 + i * 60, 24));

    // Inlaid centre with a thin ring, the value on it.
    p.setPen(QPen(c.spots, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 9.6, 9.6);
    QRadialGradient inlay(centre + QPointF(-3, -3), 12);
    inlay.setColorAt(0.0, QColor(255, 255, 250));
    inlay.setColorAt(1.0, QColor(225, 220, 205));
    p.setPen(QPen(c.body.darker(160), 0.8));
    p.setBrush(inlay);
    p.drawEllipse(centre, 8.3, 8.3);

    const QString text = QString::number(value);
    const QFont f = font(value >= 10 ? 10 : 13);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(f);
    p.setPen(c.number);
    const QFontMetrics fm(f);
    const int x = static_cast<int>(std::lround(centre.x() - fm.horizontalAdvance(text) / 2.0));
    p.drawText(x, centredBaseline(centre.y(), f, QStringLiteral("0")), text);
    return img;
}

namespace {

// A spade filling the w x h box centred on c.
QPainterPath spade(QPointF c, double w, double h) {
    return art_shapes::spade(c, w, h);
}

void cardShape(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(40, 40, 50), 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 2.2, 2.2);
}

} // namespace

QImage programIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0); // drawn on a 32-unit grid at any size

    // Back card: red card back with a lattice, tilted left.
    p.save();
    p.translate(12, 17);
    p.rotate(-16);
    const QRectF back(-8.5, -12, 17, 24);
    cardShape(p, back);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 20, 30));
    p.drawRoundedRect(back.adjusted(2, 2, -2, -2), 1, 1);
    const QRectF lattice = back.adjusted(2, 2, -2, -2);
    p.setClipRect(lattice);
    p.setPen(QPen(QColor(255, 170, 170), 0.6));
    for (double d = -20; d <= 20; d += 3.5) {
        p.drawLine(QPointF(lattice.left() + d, lattice.top()),
                   QPointF(lattice.left() + d + 20, lattice.bottom()));
        p.drawLine(QPointF(lattice.right() - d, lattice.top()),
                   QPointF(lattice.right() - d - 20, lattice.bottom()));
    }
    p.restore();

    // Front card: the ace of spades, tilted right.
    p.save();
    p.translate(19.5, 15.5);
    p.rotate(10);
    const QRectF front(-8.5, -12, 17, 24);
    cardShape(p, front);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 15, 20));
    p.drawPath(spade(QPointF(0.5, 0), 10, 11));
    QFont f = font(7);
    f.setHintingPreference(
        QFont::PreferNoHinting); // scaled and rotated: hinting would only distort
    p.setFont(f);
    p.setPen(QColor(15, 15, 20));
    p.drawText(QPointF(-7, -5), QStringLiteral("A"));
    p.restore();

    // A red chip resting in front of the cards.
    const QPointF cc(25, 25.5);
    p.setPen(QPen(QColor(90, 0, 0), 0.8));
    p.setBrush(QColor(205, 25, 30));
    p.drawEllipse(cc, 5.8, 5.8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int i = 0; i < 6; ++i)
        p.drawPath(art_shapes::ringSector(cc, 4.0, 5.5, 90 + i * 60, 26));
    p.setBrush(QColor(240, 235, 220));
    p.setPen(QPen(QColor(140, 0, 0), 0.6));
    p.drawEllipse(cc, 3.0, 3.0);
    return img;
}

} // namespace qornart
