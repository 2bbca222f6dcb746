#include "ui/zoom.h"

#include "ui/places.h"
#include "ui/window.h"
#include "zoom_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

int current = 1;
// The main window's client area (with its menu bar, if any), for the fit to the screen.
QSize mainClient(617, 432);
bool mainHasMenu = false;

const QString kZoomKey = QStringLiteral("zoom");

} // namespace

std::vector<Window*>& allWindows() {
    static std::vector<Window*> windows;
    return windows;
}

ZoomSignal& zoomSignal() {
    static ZoomSignal signal;
    return signal;
}

int zoom() {
    return current;
}

int largestZoom() {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return 1;
    // Room for a title bar, borders and (unzoomed) menu bar, and a margin so the
    // window never fills the whole screen.
    const QSize area = s->availableGeometry().size();
    const int frameWidth = 16;
    const int frameHeight = 40 + (mainHasMenu ? 24 : 0);
    for (int z = kMaxZoom; z > 1; --z) {
        if (mainClient.width() * z + frameWidth <= area.width() * 95 / 100 &&
            mainClient.height() * z + frameHeight <= area.height() * 95 / 100)
            return z;
    }
    return 1;
}

int fittingZoom() {
    return largestZoom();
}

void setZoom(int z) {
    z = std::clamp(z, 1, largestZoom());
    if (WindowPlaces* places = WindowPlaces::current())
        places->setValue(kZoomKey, z);
    if (z == current)
        return;
    current = z;
    // A copy: a window may open or close while others change size.
    const std::vector<Window*> windows = allWindows();
    for (Window* w : windows)
        w->setZoom(z);
    emit zoomSignal().changed(z);
}

void startZoom(QSize client, bool menuBar) {
    mainClient = client;
    mainHasMenu = menuBar;
    int z = fittingZoom();
    if (WindowPlaces* places = WindowPlaces::current()) {
        // Anything but a whole number (a hand-edited file) counts as no choice.
        bool ok = false;
        const int saved = places->value(kZoomKey).toInt(&ok);
        if (ok && saved >= 1 && saved <= kMaxZoom)
            z = std::min(saved, largestZoom());
    }
    current = z;
    const std::vector<Window*> windows = allWindows();
    for (Window* w : windows)
        w->setZoom(z);
    emit zoomSignal().changed(z);
}

namespace {

// The client's place in the scene. The view draws the client itself, enlarged
// exactly, so the item draws nothing; but the scene must still see it drawn, or it
// keeps the item marked as changed and passes no later change of the client (a
// control shown, a text set) on to the view.
class ClientProxy : public QGraphicsProxyWidget {
  public:
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

// Screen readers meet a zoomed window as they meet it at 1x: the client area (with
// its controls) inside the window, in place of the view that shows it enlarged. The
// client is then a top-level widget of its own, since the view needs one; it is no
// window to them.

Window* windowShowing(const QObject* client) {
    for (Window* w : allWindows())
        if (w->client() == client)
            return w;
    return nullptr;
}

// The window: the view among its children stands for the client.
class ZoomedWindowAccessible : public QAccessibleWidget {
  public:
    explicit ZoomedWindowAccessible(Window* w) : QAccessibleWidget(w, QAccessible::Window) {}
    QAccessibleInterface* child(int index) const override {
        QAccessibleInterface* c = QAccessibleWidget::child(index);
        auto* w = static_cast<Window*>(widget());
        if (c && w->zoom() > 1 && c->object() && c->object() == w->centralWidget())
            return QAccessible::queryAccessibleInterface(w->client());
        return c;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        auto* w = static_cast<Window*>(widget());
        if (child && child->object() == w->client() && w->zoom() > 1)
            return QAccessibleWidget::indexOfChild(
                QAccessible::queryAccessibleInterface(w->centralWidget()));
        return QAccessibleWidget::indexOfChild(child);
    }
};

// The client: its parent is its window, shown or not as its window is.
class ClientAccessible : public QAccessibleWidget {
  public:
    explicit ClientAccessible(QWidget* client) : QAccessibleWidget(client, QAccessible::Client) {}
    QAccessibleInterface* parent() const override {
        if (Window* w = windowShowing(widget()); w && w->zoom() > 1)
            return QAccessible::queryAccessibleInterface(w);
        return QAccessibleWidget::parent();
    }
};

// The program: its windows, without the clients that zoomed windows show.
class ProgramAccessible : public QAccessibleInterface {
  public:
    bool isValid() const override { return true; }
    QObject* object() const override { return qApp; }
    QWindow* window() const override { return nullptr; }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override {
        if (QWindow* w = QGuiApplication::focusWindow())
            return w->accessibleRoot();
        return nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> all = children();
        return index >= 0 && index < all.size() ? all[index] : nullptr;
    }
    int childCount() const override { return int(children().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return int(children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QGuiApplication::applicationName();
        if (t == QAccessible::Description)
            return QGuiApplication::applicationFilePath();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override { return {}; }

  private:
    static QList<QAccessibleInterface*> children() {
        QList<QAccessibleInterface*> list;
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (w->type() == Qt::Popup || w->type() == Qt::Desktop)
                continue;
            QAccessibleInterface* root = w->accessibleRoot();
            const Window* showing = root ? windowShowing(root->object()) : nullptr;
            if (root && root->object() && !(showing && showing->zoom() > 1))
                list.append(root);
        }
        return list;
    }
};

} // namespace

QAccessibleInterface* zoomAccessible(QObject* object) {
    if (object == qApp)
        return new ProgramAccessible;
    if (auto* w = qobject_cast<Window*>(object))
        return new ZoomedWindowAccessible(w);
    if (object && object->isWidgetType() && windowShowing(object))
        return new ClientAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

ZoomView::ZoomView(QWidget* client, int zoom, bool shown) : client_(client), zoom_(zoom) {
    auto* scene = new QGraphicsScene(this);
    setScene(scene);
    client_->setParent(nullptr);
    proxy_ = new ClientProxy;
    proxy_->setWidget(client_);
    scene->addItem(proxy_);
    // The client itself takes no focus, but its controls do, through the proxy.
    proxy_->setFlag(QGraphicsItem::ItemIsFocusable);
    // Embedding shows the client; one not shown yet waits for its window to show, so
    // that controls added meanwhile show with it, as they would unzoomed.
    if (shown)
        client_->show();
    else
        client_->hide();
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setZoom(zoom);
}

ZoomView::~ZoomView() {
    release();
}

QWidget* ZoomView::release() {
    if (proxy_) {
        proxy_->setWidget(nullptr);
        proxy_ = nullptr;
    }
    return client_;
}

void ZoomView::setZoom(int zoom) {
    zoom_ = zoom;
    setTransform(QTransform::fromScale(zoom, zoom));
    fitClient();
}

void ZoomView::fitClient() {
    const QSize s = client_->size();
    // The item follows the client's new size only at its next layout pass; until then
    // clicks on the new part would find no item. So it is sized now.
    if (proxy_) {
        proxy_->setMinimumSize(s);
        proxy_->setMaximumSize(s);
        proxy_->resize(s);
    }
    setSceneRect(0, 0, s.width(), s.height());
    setFixedSize(s * zoom_);
    viewport()->update();
}

void ZoomView::paintEvent(QPaintEvent* e) {
    // The scene's own drawing, which draws nothing but keeps its change tracking going.
    QGraphicsView::paintEvent(e);
    // Drawn at its own size, exactly as unzoomed, then each pixel repeated.
    QImage logical(client_->size(), QImage::Format_RGB32);
    client_->render(&logical);
    QPainter p(viewport());
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(QPoint(0, 0), logical.size() * zoom_), logical);
}

template <typename Handler> void ZoomView::snapped(QMouseEvent* e, Handler handler) {
    // Every screen pixel of a block stands for the same logical pixel.
    auto snap = [this](QPointF p) {
        return QPointF(std::floor(p.x() / zoom_) * zoom_, std::floor(p.y() / zoom_) * zoom_);
    };
    const QPointF local = snap(e->position());
    QMouseEvent s(e->type(), local, mapToGlobal(local), e->button(), e->buttons(), e->modifiers(),
                  e->pointingDevice());
    s.setTimestamp(e->timestamp());
    handler(&s);
    e->setAccepted(s.isAccepted());
}

void ZoomView::mousePressEvent(QMouseEvent* e) {
    snapped(e, [this](QMouseEvent* s) {
        // A click gives focus to the control under it, as it would unzoomed; the
        // event passed on is no longer the window system's, so Qt would not.
        const QPoint at = mapToScene(s->position().toPoint()).toPoint();
        for (QWidget* w = client_->childAt(at); w && w != client_; w = w->parentWidget()) {
            if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
                w->setFocus(Qt::MouseFocusReason);
                break;
            }
        }
        QGraphicsView::mousePressEvent(s);
    });
}
void ZoomView::mouseReleaseEvent(QMouseEvent* e) {
    snapped(e, [this](QMouseEvent* s) { QGraphicsView::mouseReleaseEvent(s); });
}
void ZoomView::mouseDoubleClickEvent(QMouseEvent* e) {
    snapped(e, [this](QMouseEvent* s) { QGraphicsView::mouseDoubleClickEvent(s); });
}
void ZoomView::mouseMoveEvent(QMouseEvent* e) {
    snapped(e, [this](QMouseEvent* s) { QGraphicsView::mouseMoveEvent(s); });
}

void ZoomView::keyPressEvent(QKeyEvent* e) {
    // The scene gives the key to the focused control; a key nobody takes goes on to
    // the window (the view itself would scroll with the arrow keys).
    QCoreApplication::sendEvent(scene(), e);
}
void ZoomView::keyReleaseEvent(QKeyEvent* e) {
    QCoreApplication::sendEvent(scene(), e);
}
void ZoomView::wheelEvent(QWheelEvent* e) {
    e->ignore(); // nothing here scrolls
}

} // namespace ui
