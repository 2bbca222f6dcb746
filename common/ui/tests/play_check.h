// A game played through its real windows, looked at after every step as a player
// sees it: the pixels the window system holds, not a fresh rendering. Two checks:
// - the screen never lies: what shows equals a repaint from scratch of the same
//   window from the current state;
// - played the same at every size: at 2x and 3x each window shows, step by step,
//   exactly its 1x picture with every pixel repeated.
#pragma once

#include "ui/window.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QWidget;

namespace uitest {

// A place of a window (by caption), in client pixels, left out of one check while
// `applies` holds (always, when it is empty), and why.
struct Exception {
    QString window;
    QRect area;
    std::string why;
    std::function<bool()> applies = {};
};

// What the window system shows of a window's client area now, in screen pixels.
QImage screenPicture(ui::Window& w);

class PlayCheck {
  public:
    // `staleOnPurpose`: places the game leaves showing an old value on purpose, so a
    // repaint from scratch draws them otherwise. `moving`: places that change with the
    // clock (a ticker), left out of the comparison between sizes.
    PlayCheck(std::vector<Exception> staleOnPurpose, std::vector<Exception> moving);
    // Each run plays the same script at one zoom; the first run is at 1x.
    void startRun(int zoom);
    // Looks at every shown game window after the step of this name.
    void look(const std::string& step);
    // One line per fault seen, with the step, the window and the first pixel.
    const std::vector<std::string>& faults() const { return faults_; }
    int looks() const { return looks_; }

  private:
    struct Shown {
        QImage picture;            // screen pixels
        QImage hidden;             // 1 where another window covers the pixel
        std::vector<QRect> carets; // client pixels
    };
    void fault(const std::string& step, const QString& window, const std::string& what,
               const QImage& a = {}, const QImage& b = {});
    bool excepted(const std::vector<Exception>& list, const QString& window, QPoint logical) const;

    std::vector<Exception> stale_;
    std::vector<Exception> moving_;
    int zoom_ = 1;
    int step_ = 0;
    int looks_ = 0;
    std::map<std::string, Shown> plain_; // by step number and window caption
    std::vector<std::string> faults_;
};

// The steps of a scripted game. Each step acts (through the real windows: clicks at
// screen pixels, keys, menu commands), then waits until its `done` holds, and then
// is looked at. An act that opens a modal window does not hold the script up: the
// next steps run inside the window's loop, as a player's clicks would.
class Script {
  public:
    using Act = std::function<void()>;
    using Done = std::function<bool()>;
    // `done` defaults to idle().
    void step(std::string name, Act act, Done done = {});
    // No act is running: none waits in a window it opened.
    bool idle() const { return running_ == 0; }
    // Plays every step; `look` runs after each. False, with failure() saying which
    // step, when one does not finish within `stepTimeoutMs`; every window still
    // shown is then closed.
    bool play(const std::function<void(const std::string&)>& look, int stepTimeoutMs = 20000);
    const std::string& failure() const { return failure_; }

  private:
    struct Step {
        std::string name;
        Act act;
        Done done;
    };
    std::vector<Step> steps_;
    std::string failure_;
    int running_ = 0;
};

// The shown top-level windows, and the shown game window of this caption (or of
// this type), if any.
std::vector<QWidget*> topLevelShown();
ui::Window* shownWindow(const QString& caption);
template <class T> T* shownWindowOf() {
    for (QWidget* w : topLevelShown())
        if (auto* t = dynamic_cast<T*>(w))
            return t;
    return nullptr;
}
// A step's end: a window of this type shows.
template <class T> std::function<bool()> shows() {
    return [] { return shownWindowOf<T>() != nullptr; };
}
// True when no window but `w` takes input: no modal window is open above it.
bool isTopModal(const QWidget* w);

// Input as a player gives it, at the window's present size.
// A left click on the middle of a control of the window.
void click(ui::Window& w, const QWidget* control);
// A left click on the client pixel (x, y).
void clickAt(ui::Window& w, QPoint client);
// A key press and release, to the window that has the keyboard.
void key(ui::Window& w, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Chooses a menu command by its caption path ("File", "New Game") as a click on the
// item would. False when there is no such enabled item.
bool chooseMenu(ui::Window& w, const QStringList& path);

} // namespace uitest
