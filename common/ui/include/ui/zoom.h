// Integer zoom: every window shows its logical pixels as 1x1 to 4x4 blocks of
// screen pixels, text included, so a zoomed window is the plain one enlarged
// exactly. One zoom holds for all of a program's windows.
#pragma once

#include <QObject>
#include <QSize>

namespace ui {

constexpr int kMaxZoom = 4;

// The zoom every Window shows at now.
int zoom();
// Sets it for every window, limited to 1 to largestZoom(), and keeps the choice
// between runs (where window places are kept, see ui/places.h).
void setZoom(int z);
// The largest zoom at which the program's main window fits comfortably on the
// screen, in the screen's own device-independent pixels.
int largestZoom();
// The zoom that suits this screen best: the largest that fits, for Ctrl+0.
int fittingZoom();
// At start, with the size of the main window's client area (and its menu bar, if
// any): the remembered zoom when there is one, else the one that fits.
void startZoom(QSize mainClient, bool menuBar);

// Tells menus that show the zoom when it changes.
class ZoomSignal : public QObject {
    Q_OBJECT
  signals:
    void changed(int zoom);
};
ZoomSignal& zoomSignal();

} // namespace ui
