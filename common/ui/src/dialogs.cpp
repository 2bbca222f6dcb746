/*
 * Shows a modal message box placed by its frame over the owner's frame, instead of by Qt's own
 * centring. centredOver computes the rectangle, and FramePlacement applies it before showing and
 * again once the window manager has framed the box.
 */
#include "ui/dialogs.h"

#include "ui/window.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

namespace ui {

namespace {

// A frame of this size centred over another, kept inside the screen area.
QRect centredOver(const QRect& other, QSize frame, const QRect& area) {
    // inside clamps v to low through low + span - length. When the frame is larger than the area,
    // max pins it to the top or left edge. With area left 0, width 1024 and frame 300, x = -50
    // becomes 0 and x = 900 becomes 724.
    const QPoint at = other.center() - QPoint(frame.width() / 2, frame.height() / 2);
    auto inside = [](int v, int low, int length, int span) {
        return std::clamp(v, low, std::max(low, low + span - length));
    };
    return QRect(QPoint(inside(at.x(), area.left(), frame.width(), area.width()),
                        inside(at.y(), area.top(), frame.height(), area.height())),
                 frame);
}

} // namespace

void messageBox(QWidget* owner, const std::string& title, const std::string& text,
                MessageIcon icon) {
    QMessageBox box(owner);
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    box.setIcon(icon == MessageIcon::Exclamation   ? QMessageBox::Warning
                : icon == MessageIcon::Information ? QMessageBox::Information
                                                   : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    // Qt's own centring sets the frame's place on the client, a title bar too high.
    box.adjustSize();
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Without an owner, the box centres on the screen's available area.
    const QRect over = owner ? frameRect(owner->window()) : area;
    // The placement is a child of the box, so it goes when the box does.
    auto* placement = new FramePlacement(&box);
    placement->place([over, area](QSize frame) { return centredOver(over, frame, area); });
    box.exec();
}

} // namespace ui
