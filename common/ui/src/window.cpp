#include "ui/window.h"

#include "expected_frame.h"
#include "ui/controls.h"
#include "ui/help.h"
#include "ui/menu.h"
#include "ui/places.h"
#include "ui/readout.h"
#include "ui/zoom.h"
#include "zoom_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace ui {

int mouseButtons(Qt::MouseButtons buttons) {
    int b = 0;
    if (buttons & Qt::LeftButton)
        b |= LeftButton;
    if (buttons & Qt::RightButton)
        b |= RightButton;
    if (buttons & Qt::MiddleButton)
        b |= MiddleButton;
    return b;
}

// The client area: shows the window's surface and passes the mouse on.
class SurfaceWidget : public QWidget {
  public:
    explicit SurfaceWidget(Window* w) : QWidget(w), window_(w) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(false);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        window_->paintSurface();
        QPainter p(this);
        // Logical pixels; on a zoomed screen Qt enlarges without smoothing.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRect(0, 0, window_->width_, window_->height_), window_->surface_.image());
    }
    void mousePressEvent(QMouseEvent* e) override {
        window_->onMouseDown(mouseButtons(e->button()), e->position().toPoint().x(),
                             e->position().toPoint().y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        window_->onMouseUp(mouseButtons(e->button()), e->position().toPoint().x(),
                           e->position().toPoint().y());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        window_->onMouseMove(mouseButtons(e->buttons()), e->position().toPoint().x(),
                             e->position().toPoint().y());
    }

  private:
    Window* window_;
};

Window::Window(int clientWidth, int clientHeight, QWidget* owner)
    : QMainWindow(owner, owner ? Qt::Dialog : Qt::Window), width_(clientWidth),
      height_(clientHeight), surface_(clientWidth, clientHeight) {
    placement_ = new FramePlacement(this);
    client_ = new SurfaceWidget(this);
    client_->setFixedSize(width_, height_);
    setCentralWidget(client_);
    setFocusPolicy(Qt::StrongFocus);
    setBorder(Border::FixedSingle, true);
    surface_.fill(background_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Bigger, smaller, and the size that fits this screen, in every window. One press
    // may match two keys of one shortcut (Ctrl, Shift and = on a US keyboard is both
    // Ctrl++ and Ctrl+Shift+=), which Qt calls ambiguous: it is still one press.
    auto key = [this](const char* keys, auto act) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(QKeySequence::listFromString(QString::fromLatin1(keys)));
        connect(shortcut, &QShortcut::activated, act);
        connect(shortcut, &QShortcut::activatedAmbiguously, act);
    };
    key("Ctrl++; Ctrl+=; Ctrl+Shift+=", [] { ui::setZoom(ui::zoom() + 1); });
    key("Ctrl+-; Ctrl+_", [] { ui::setZoom(ui::zoom() - 1); });
    key("Ctrl+0", [] { ui::setZoom(ui::fittingZoom()); });
    allWindows().push_back(this);
    installAccessibleControls();
    setZoom(ui::zoom());
}

Window::~Window() {
    std::erase(allWindows(), this);
    if (modalLoop_)
        modalLoop_->quit();
    // Zoomed, the client is no child of the window: it goes with it all the same.
    if (zoomView_)
        delete zoomView_->release();
}

int Window::zoomThatFits(int wanted) const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return wanted;
    const QSize area = s->availableGeometry().size();
    // The frame it has, or the one it will get (a title bar and borders, allowed for
    // when no window has been framed yet).
    QMargins frame = expectedFrame(this);
    if (frame.isNull() && !(windowFlags() & Qt::FramelessWindowHint))
        frame = QMargins(4, 30, 4, 4);
    const int menu = menus_.empty() ? 0 : menuBar()->sizeHint().height();
    for (int z = wanted; z > 1; --z)
        if (width_ * z + frame.left() + frame.right() <= area.width() &&
            height_ * z + menu + frame.top() + frame.bottom() <= area.height())
            return z;
    return 1;
}

void Window::setZoom(int zoom) {
    // A window never outgrows the screen: it shows at the largest zoom that fits.
    wantedZoom_ = zoom;
    zoom = zoomThatFits(zoom);
    if (zoom == zoom_)
        return;
    const bool shown = isVisible();
    const QPoint at = position();
    // Moving the client loses its keyboard focus, and with it the default look of a
    // default button: both are given back afterwards.
    QPointer<QWidget> focused = client_->focusWidget();
    std::vector<QPointer<QPushButton>> defaults;
    for (QPushButton* b : client_->findChildren<QPushButton*>())
        if (b->isDefault())
            defaults.emplace_back(b);
    if (zoom == 1) {
        takeCentralWidget();
        zoomView_->release();
        delete zoomView_;
        zoomView_ = nullptr;
        client_->setParent(this);
        setCentralWidget(client_);
        client_->show(); // with its window, if that is not shown yet
    } else if (zoomView_) {
        zoomView_->setZoom(zoom);
    } else {
        takeCentralWidget();
        zoomView_ = new ZoomView(client_, zoom, shown);
        setCentralWidget(zoomView_);
        // At once, not when Qt gets round to it: sized by a view not shown yet, the
        // window would shrink to nothing, hide and come back without the keyboard.
        zoomView_->show();
    }
    zoom_ = zoom;
    if (zoomView_)
        zoomView_->setFocus();
    if (focused)
        focused->setFocus();
    for (const QPointer<QPushButton>& b : defaults)
        if (b)
            b->setDefault(true);
    adjustSize();
    if (shown)
        keepOnScreen(at);
    refresh();
}

// The top-left corner stays where it was, unless the bigger frame would leave the
// screen there.
void Window::keepOnScreen(QPoint frameTopLeft) {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = s ? s->availableGeometry() : QRect(QPoint(0, 0), screenSize());
    placement_->place([frameTopLeft, area](QSize frame) {
        const int x =
            std::max(area.left(), std::min(frameTopLeft.x(), area.right() + 1 - frame.width()));
        const int y =
            std::max(area.top(), std::min(frameTopLeft.y(), area.bottom() + 1 - frame.height()));
        return QRect(QPoint(x, y), frame);
    });
}

void Window::setCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
    // Zoomed, screen readers find the controls under the client: it bears the name too.
    client_->setAccessibleName(windowTitle());
}

std::string Window::caption() const {
    return windowTitle().toStdString();
}

void Window::setBackground(raster::Rgb colour) {
    background_ = colour;
    surface_.fill(colour);
    present();
}

void Window::setIconPicture(const raster::Picture& icon) {
    setWindowIcon(QIcon(QPixmap::fromImage(icon.image())));
}

void Window::setBorder(Border border, bool minimizeBox, bool closeBox) {
    Qt::WindowFlags f = (windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint;
    if (border != Border::None)
        f |= Qt::WindowTitleHint;
    else
        f |= Qt::FramelessWindowHint;
    if (closeBox && border != Border::None)
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimizeBox && border == Border::FixedSingle)
        f |= Qt::WindowMinimizeButtonHint;
    bool visible = isVisible();
    setWindowFlags(f);
    if (visible)
        show();
}

QWidget* Window::client() {
    return client_;
}

QWidget* Window::shownClient() {
    return zoomView_ ? zoomView_->viewport() : client_;
}

void Window::setClientSize(int width, int height) {
    width_ = width;
    height_ = height;
    surface_.resize(width, height, background_);
    client_->setFixedSize(width, height);
    if (zoomView_)
        zoomView_->fitClient();
    // Grown beyond what fits at this zoom (or shrunk back), it steps down (or up).
    if (zoomThatFits(wantedZoom_) != zoom_) {
        setZoom(wantedZoom_);
        return;
    }
    adjustSize();
    refresh();
}

void Window::present() {
    if (zoomView_)
        zoomView_->viewport()->update();
    else
        client_->update();
}

void Window::presentNow() {
    // Zoomed, the client has no screen of its own to paint on at once.
    if (zoomView_)
        zoomView_->viewport()->repaint();
    else
        client_->repaint();
}

void Window::refresh() {
    paintPending_ = true;
    present();
}

QImage Window::repaintedPicture() {
    const raster::Picture shown = surface_;
    const bool pending = paintPending_;
    surface_.fill(background_);
    paintPending_ = true;
    QImage picture(width_, height_, QImage::Format_RGB32);
    client_->render(&picture);
    surface_ = shown;
    paintPending_ = pending;
    return picture;
}

void Window::paintSurface() {
    if (!paintPending_)
        return;
    paintPending_ = false;
    onPaint();
}

void Window::centreOnScreen() {
    adjustSize();
    placement_->place([](QSize frame) {
        QScreen* s = QGuiApplication::primaryScreen();
        const QRect screen = s ? s->geometry() : QRect(QPoint(0, 0), screenSize());
        return QRect(screen.topLeft() + QPoint((screen.width() - frame.width()) / 2,
                                               (screen.height() - frame.height()) / 2),
                     frame);
    });
}

void Window::moveTo(int left, int top) {
    placement_->place([at = QPoint(left, top)](QSize frame) { return QRect(at, frame); });
}

QPoint Window::position() const {
    return placement_->framePosition();
}

void Window::rememberPlaceAs(const std::string& key) {
    placeMemory_ = new PlaceMemory(this, placement_, QString::fromStdString(key));
}

void Window::showModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    if (isVisible())
        loop.exec();
    modalLoop_ = nullptr;
}

bool Window::isMinimized() const {
    return windowState() & Qt::WindowMinimized;
}

Menu* Window::addMenu(const std::string& caption) {
    QMenu* m = menuBar()->addMenu(QString::fromStdString(caption));
    menus_.push_back(std::make_unique<Menu>(m));
    return menus_.back().get();
}

void Window::processEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QSize Window::screenSize() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
}

void Window::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Zoomed, the client is not a child the window shows with itself.
    if (zoomView_ && client_->isHidden())
        client_->show();
    if (!loaded_) {
        loaded_ = true;
        onLoad(); // once, before the first paint
        // After the load, which may have placed the window as it does on a first run.
        if (placeMemory_)
            placeMemory_->restore();
    }
    refresh();
}

void Window::hideEvent(QHideEvent* e) {
    QMainWindow::hideEvent(e);
    if (e->spontaneous())
        return; // minimising is not hiding
    // Zoomed, the client is no child that hides with its window: its controls would
    // go on telling screen readers that they show.
    if (zoomView_)
        client_->hide();
    onHidden();
    // The window it was opened over takes the keyboard back (with the control that
    // had it), unless another window has it: a window manager may give it to none.
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QWidget* active = QApplication::activeWindow();
    if (isModal() && owner && owner->isVisible() && (!active || active == this))
        owner->activateWindow();
    if (modalLoop_)
        modalLoop_->quit();
}

void Window::closeEvent(QCloseEvent* e) {
    if (onCloseRequest())
        e->accept();
    else
        e->ignore();
}

void Window::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && !isMinimized())
        refresh();
}

} // namespace ui
