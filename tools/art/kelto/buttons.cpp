// Lit cabinet buttons: a chrome bezel around a glowing coloured face with a
// bold caption. Pressed sinks the face and moves the caption; disabled
// turns the lamp off.

#include <QLinearGradient>
#include <QPainterPath>

#include "art.h"
#include "painting.h"

namespace kelto_art {
namespace {

constexpr int kW = 127;
constexpr int kH = 75;

struct ButtonLook {
    QString caption;
    QColor faceLight, faceDark; // lamp colour, top and bottom
    QColor text, textOutline;
};

ButtonLook lookOf(ButtonKind kind) {
    switch (kind) {
    case ButtonKind::Spin:
        return {"SPIN", QColor(255, 120, 95), QColor(205, 0, 0), Qt::white, QColor(90, 0, 0)};
    case ButtonKind::Bet1:
        return {"BET 1", QColor(255, 250, 150), QColor(240, 170, 0), QColor(190, 0, 0),
                QColor(255, 255, 225)};
    case ButtonKind::Bet8:
        return {"BET 8", QColor(140, 255, 120), QColor(0, 160, 30), Qt::white, QColor(0, 70, 0)};
    }
    return {};
}

QFont captionFont(const QString& text, double maxWidth) {
    for (int px = 34;; --px) {
        QPainterPath path;
        path.addText(0, 0, boldFont(px), text);
        if (path.boundingRect().width() <= maxWidth || px <= 10)
            return boldFont(px);
    }
}

void paintBezel(QPainter& p, bool sunken) {
    QLinearGradient g(0, 0, 0, kH);
    const QColor hi(250, 250, 255), mid(165, 165, 180), lo(60, 60, 75);
    g.setColorAt(0, sunken ? lo : hi);
    g.setColorAt(0.5, mid);
    g.setColorAt(1, sunken ? hi : lo);
    p.setPen(QPen(QColor(10, 10, 30), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, kW - 1, kH - 1), 14, 14);
}

} // namespace

QImage drawButton(ButtonKind kind, ButtonState state) {
    const ButtonLook look = lookOf(kind);
    const bool pressed = state == ButtonState::Pressed;
    const bool disabled = state == ButtonState::Disabled;
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(kPanelBlue);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintBezel(p, pressed);

    QColor light = look.faceLight, dark = look.faceDark;
    if (pressed) {
        light = mix(light, Qt::black, 0.12);
        dark = mix(dark, Qt::black, 0.25);
    } else if (disabled) {
        const QColor off(105, 105, 115);
        light = mix(light, off, 0.75);
        dark = mix(dark, off, 0.75);
    }
    const QRectF face(6.5, 6.5, kW - 13, kH - 13);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, light);
    g.setColorAt(0.55, mix(light, dark, 0.6));
    g.setColorAt(1, dark);
    p.setPen(QPen(QColor(20, 10, 10), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(face, 10, 10);

    p.setPen(Qt::NoPen);
    if (pressed) {
        // Shadow of the bezel falling on the sunken face.
        QLinearGradient shade(0, face.top(), 0, face.top() + 12);
        shade.setColorAt(0, QColor(0, 0, 0, 140));
        shade.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(shade);
        p.drawRoundedRect(face.adjusted(1, 1, -1, -1), 9, 9);
    } else if (!disabled) {
        QLinearGradient shine(0, face.top(), 0, face.center().y());
        shine.setColorAt(0, QColor(255, 255, 255, 170));
        shine.setColorAt(1, QColor(255, 255, 255, 25));
        p.setBrush(shine);
        p.drawRoundedRect(
            QRectF(face.left() + 5, face.top() + 3, face.width() - 10, face.height() / 2 - 3), 8,
            8);
    }

    const QFont font = captionFont(look.caption, face.width() - 28);
    QPainterPath path;
    path.addText(0, 0, font, look.caption);
    const QRectF box = path.boundingRect();
    const double shift = pressed ? 2 : 0;
    const double x = std::round(face.center().x() - box.center().x()) + shift;
    const double y = std::round(face.center().y() - box.center().y()) + shift;
    if (disabled)
        paintOutlinedText(p, x, y, font, look.caption, QColor(165, 165, 170), QColor(70, 70, 80),
                          2.5);
    else
        paintOutlinedText(p, x, y, font, look.caption, look.text, look.textOutline, 3.5);
    return img;
}

} // namespace kelto_art
