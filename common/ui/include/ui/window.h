// Top-level windows of the games: a fixed client area of logical pixels that the
// program draws on (its surface), child controls, a menu bar, and the events.
#pragma once

#include "raster/picture.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QEventLoop;
class QWindow;

namespace ui {

class Menu;
class PlaceMemory;
class SurfaceWidget;
class ZoomView;

// Places a top-level widget by its frame: the title bar and borders that a window
// manager adds around the client area. The frame is only known once the shown
// window has been framed, and a place read from one geometry and set on the other
// moves the window by the frame's size at every opening. So the client is placed
// for the frame expected (the last one seen on a window with the same decoration)
// and placed again when the window is exposed with a different frame.
class FramePlacement : public QObject {
  public:
    // Where the frame goes, given its outer size now; a rule may also resize it.
    using Rule = std::function<QRect(QSize frameSize)>;

    explicit FramePlacement(QWidget* window);
    void place(Rule rule);
    // The frame's top-left corner in screen pixels.
    QPoint framePosition() const;
    // The frame's size: the one it has, or before it is framed the one expected.
    QSize frameSize() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void apply();
    void watchWindow();
    QWindow* framedWindow() const;

    QWidget* window_;
    Rule rule_;        // kept until the window is framed
    QMargins assumed_; // the frame the client's place allowed for
    QPointer<QWindow> watched_;
};

// A shown window's frame in screen pixels (its client area when it has no frame).
QRect frameRect(const QWidget* window);

enum class Border {
    FixedSingle, // caption, control box and the boxes asked for
    FixedDialog, // dialog frame
    None,
};

enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// The MouseButton bits of a Qt mouse event's own button (or buttons, for a move).
int mouseButtons(Qt::MouseButtons buttons);

// Layouts are written in twips: 15 per pixel.
constexpr int twips(int t) {
    return t / 15;
}

class Window : public QMainWindow {
    Q_OBJECT
  public:
    Window(int clientWidth, int clientHeight, QWidget* owner = nullptr);
    ~Window() override;

    // Appearance ---------------------------------------------------------
    void setCaption(const std::string& caption);
    std::string caption() const;
    void setBackground(raster::Rgb colour);
    raster::Rgb background() const { return background_; }
    void setIconPicture(const raster::Picture& icon);
    void setBorder(Border border, bool minimizeBox, bool closeBox = true);
    int clientWidth() const { return width_; }
    // Changes the client size; the surface is refilled with the background.
    void setClientSize(int width, int height);
    int clientHeight() const { return height_; }
    // The widget that holds child controls; positions on it are client pixels.
    // Zoomed, it is shown enlarged inside the window rather than being its child.
    QWidget* client();
    // The widget that shows the client on the screen and takes its mouse: the client
    // itself at 1x, the enlarging view's area when zoomed. Its pixels are zoom()
    // times client pixels.
    QWidget* shownClient();

    // Drawing ------------------------------------------------------------
    // The client area's pixels. Drawing on it shows at the next present().
    raster::Picture& surface() { return surface_; }
    // Shows what has been drawn (queued; the next event dispatch paints it).
    void present();
    // Shows what has been drawn at once (for animation frames).
    void presentNow();
    // Asks for a full repaint: the Paint handler runs again and the result shows.
    void refresh();
    // The client area as a repaint from scratch draws it from the current state (the
    // background, then the Paint handler, then the controls), in client pixels. What
    // shows does not change: checks compare it with what the screen holds.
    QImage repaintedPicture();
    // Font used by drawText helpers that want the window's current font.
    raster::Font font;

    // Zoom (see ui/zoom.h): every window follows ui::setZoom; this is for it. A window
    // that would not fit the screen's available area at that zoom shows at the largest
    // zoom that fits, and steps down or up again when its size changes.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }

    // Placement and showing ----------------------------------------------------
    // Places happen by the frame, before or after showing, with or without a window manager.
    void centreOnScreen();          // the frame centred on the primary screen
    void moveTo(int left, int top); // screen pixels, top-left of the frame
    QPoint position() const;        // screen pixels, top-left of the frame
    // Keeps the window's place between runs under `key` (see ui/places.h): on its first
    // showing it goes back where it was last, when that place is still on the screens.
    void rememberPlaceAs(const std::string& key);
    // Shows the window modally: returns when the window hides itself.
    void showModal();
    bool isModalRunning() const { return modalLoop_ != nullptr; }
    bool isMinimized() const;

    // Keys ------------------------------------------------------------------
    // A letter key alone presses the shown, enabled command button whose caption
    // underlines that letter ("&Take": T), unless a text box has the keyboard.
    // Escape presses this button, if any (the Close or OK of a window that only
    // shows something).
    void setEscapeButton(QAbstractButton* button);

    // Help topic F1 opens for this window (0 = the document's start).
    void setHelpContext(int topic) { helpContext_ = topic; }
    int helpContext() const { return helpContext_; }

    // Menus ----------------------------------------------------------------
    Menu* addMenu(const std::string& caption);

    // Runs pending events (repaints, clicks, keys) during a long handler.
    static void processEvents();

    // Whole screen size in pixels.
    static QSize screenSize();

  protected:
    // Handlers a window overrides; positions are client pixels.
    virtual void onLoad() {}
    virtual void onPaint() {}
    virtual void onKeyDown(int key) {}
    virtual void onKeyPress(int character) {}
    virtual void onKeyUp(int key) {}
    virtual void onMouseDown(int buttons, int x, int y) {}
    virtual void onMouseUp(int buttons, int x, int y) {}
    virtual void onMouseMove(int buttons, int x, int y) {}
    // The close box or the window system asks to close; return false to refuse.
    virtual bool onCloseRequest() { return true; }
    virtual void onHidden() {}

    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

  private:
    friend class SurfaceWidget;
    void paintSurface();
    void keepOnScreen(QPoint frameTopLeft);
    bool pressAccessKey(QKeyEvent* e);
    // The largest zoom up to `wanted` at which the window fits the screen.
    int zoomThatFits(int wanted) const;

    int width_;
    int height_;
    raster::Rgb background_ = raster::rgb(192, 192, 192);
    raster::Picture surface_;
    SurfaceWidget* client_ = nullptr;
    FramePlacement* placement_ = nullptr;
    PlaceMemory* placeMemory_ = nullptr;
    QEventLoop* modalLoop_ = nullptr;
    bool loaded_ = false;
    bool paintPending_ = true;
    int helpContext_ = 0;
    int zoom_ = 1;
    int wantedZoom_ = 1; // the zoom asked for, which a window too big shows below
    QPointer<QAbstractButton> escapeButton_;
    ZoomView* zoomView_ = nullptr;
    std::vector<std::unique_ptr<Menu>> menus_;
};

} // namespace ui
