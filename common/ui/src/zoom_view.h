// The window layer's own side of zoom: the view that shows a zoomed client area,
// and the list of windows a zoom change reaches.
#pragma once

#include <QGraphicsView>
#include <vector>

class QAccessibleInterface;
class QGraphicsProxyWidget;

namespace ui {

class Window;

// Shows a client area (a widget with its controls, at logical pixels) enlarged by
// an integer factor. The client is drawn at its own size and then each pixel is
// repeated, so text and lines enlarge exactly; the mouse is mapped back to the
// logical pixel it is over, and keys go to the client's controls as before.
class ZoomView : public QGraphicsView {
  public:
    // `shown`: whether the client's window shows now.
    ZoomView(QWidget* client, int zoom, bool shown);
    ~ZoomView() override;
    // Gives the client back, no longer shown here.
    QWidget* release();
    void setZoom(int zoom);
    int zoom() const { return zoom_; }
    // After the client's size changed.
    void fitClient();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    // Passes a mouse event on from the top-left corner of its logical pixel.
    template <typename Handler> void snapped(QMouseEvent* e, Handler handler);

    QWidget* client_;
    QGraphicsProxyWidget* proxy_;
    int zoom_;
};

// Every Window that exists, for a zoom change to reach them all.
std::vector<Window*>& allWindows();

// What screen readers are told of the program, a window and its client area, so that
// they find a zoomed window's controls where they are at 1x; null for anything else.
QAccessibleInterface* zoomAccessible(QObject* object);

} // namespace ui
