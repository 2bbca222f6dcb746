// The help viewer: a program registers its help document (HTML); F1 in any of
// its windows opens it, at the window's topic when one is set.
#pragma once

#include <QRect>
#include <string>

class QWidget;

namespace ui {

// Sets the document F1 opens.
void setHelpFile(const std::string& path);
std::string helpFile();
// Opens the help window at a topic (0 = top), beside the program window that
// `from` belongs to. Topics are anchors "topic-N".
void showHelp(int topic, QWidget* from = nullptr);
// What F1 does: opens help at the active window's help topic.
void pressF1();
// The help window's current URL (empty when it is not open), for tests.
std::string helpWindowUrl();
// The help window (made on first use), for tests.
QWidget* helpWindow();

// The frame of a window of frame size `size` opened next to a program window
// whose frame is `program` and whose caption and menu bar end above screen row
// `contentTop`: flush against its right side, or its left, where it fits; else
// over the program window from the side with more room, below its menu bar
// (and shorter, if need be); always inside the screen area.
QRect besideOrOver(const QRect& program, int contentTop, QSize size, const QRect& area);

class Window;
// Places a window that has no remembered place beside the program window `from`
// belongs to, as besideOrOver does; laid over the program it keeps its whole height
// and moves up instead. Centred on the screen when there is no `from`.
void placeBesideOrOver(Window& window, QWidget* from);

} // namespace ui
