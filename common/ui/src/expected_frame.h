// The frame a window manager is expected to draw around a window. Inside casino_ui.
#pragma once

#include <QMargins>

class QWidget;

namespace ui {

// A frame like the last one seen on a window with the same decoration; an
// unseen kind of decoration is guessed from any window with (or without) a frame.
QMargins expectedFrame(const QWidget* window);

} // namespace ui
