// The program's logo (three stars over the title on a black marquee) and
// its icon, which repeats the star.

#include <QLinearGradient>
#include <QPainterPath>

#include "art.h"
#include "painting.h"

namespace kelto_art {
namespace {

const QColor kGold(255, 200, 30);

// Marquee lamps along a rounded frame, alternating warm and white.
void paintBulbs(QPainter& p, const QPainterPath& frame, int count) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c = frame.pointAtPercent(double(i) / count);
        p.setBrush(QColor(255, 170, 0, 90));
        p.drawEllipse(c, 2.6, 2.6);
        p.setBrush(i % 2 ? QColor(255, 255, 235) : QColor(255, 215, 40));
        p.drawEllipse(c, 1.5, 1.5);
    }
}

QLinearGradient goldFace(double top, double bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(255, 255, 200));
    g.setColorAt(0.45, QColor(255, 215, 0));
    g.setColorAt(1, QColor(230, 120, 0));
    return g;
}

// Draws text centred on x with its baseline at y.
void centredText(QPainter& p, double cx, double y, const QFont& font, const QString& text,
                 const QBrush& face, const QColor& outline, double outlineWidth) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const double x = std::round(cx - path.boundingRect().center().x());
    paintOutlinedText(p, x, y, font, text, face, outline, outlineWidth);
}

} // namespace

QImage drawLogo() {
    constexpr int w = 107, h = 118;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kPanelBlue);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 60), 1));
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 14, 14);

    QPainterPath frame;
    frame.addRoundedRect(QRectF(5, 5, w - 10, h - 10), 9, 9);
    p.setPen(QPen(QColor(150, 90, 0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    paintBulbs(p, frame, 36);

    paintTriStar(p, QPointF(27, 33), 14, 1.6, QColor(255, 230, 150));
    paintTriStar(p, QPointF(80, 33), 14, 1.6, QColor(255, 230, 150));
    paintTriStar(p, QPointF(53.5, 28), 19, 1.8, QColor(255, 230, 150));

    centredText(p, w / 2.0, 77, boldFont(29), "Kelto", goldFace(55, 77), QColor(150, 0, 0), 3);
    centredText(p, w / 2.0, 96, boldFont(13, true), "VIDEO", QColor(255, 255, 255),
                QColor(200, 0, 0), 2.5);
    centredText(p, w / 2.0, 108, boldFont(13, true), "SLOTS", QColor(255, 255, 255),
                QColor(200, 0, 0), 2.5);
    return img;
}

QImage drawIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size / 64.0;
    p.setPen(QPen(kGold, 2.5 * s));
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(1.5 * s, 1.5 * s, size - 3 * s, size - 3 * s), 12 * s, 12 * s);
    paintTriStar(p, QPointF(size / 2.0, size / 2.0 + 2 * s), 25 * s, size == 32 ? 1.1 : 2.0,
                 QColor(255, 230, 150));
    return img;
}

} // namespace kelto_art
