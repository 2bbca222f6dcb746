// Helpers for tests run by desktop_main.cpp: a real X server with a window manager.
#pragma once

#include <QPoint>
#include <QRect>
#include <QStringList>
#include <ostream>

class QWidget;

namespace desktop {

// Waits until a shown window is mapped, framed by the window manager and still.
bool waitUntilFramed(QWidget* window, int timeoutMs = 5000);
// A shown window's frame and client area as the window system has them now.
QRect frameOf(QWidget* window);
QRect clientOf(QWidget* window);
// Real input through the X server, as a player gives it: runs xdotool with
// these arguments while the program keeps handling events. False when xdotool
// is missing or fails.
bool xdotool(const QStringList& arguments);
bool hasXdotool();

// The primary screen, and a check that a frame is centred on it to the pixel an odd
// difference in sizes allows.
QRect screen();
void expectCentred(const QRect& frame);

} // namespace desktop

// Readable places and rectangles in test failures.
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << "," << p.y() << ")";
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
}
