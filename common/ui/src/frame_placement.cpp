// Where a window's frame goes: the frame a window manager draws is known only once
// it is drawn, so a place asked for before then allows for the frame expected.
#include "ui/window.h"

#include "expected_frame.h"

#include <QEvent>
#include <QHash>
#include <QWindow>

namespace ui {

namespace {

// The frames a window manager has drawn, by the window flags that ask for them.
QHash<int, QMargins>& framesSeen() {
    static QHash<int, QMargins> seen;
    return seen;
}

} // namespace

QMargins expectedFrame(const QWidget* window) {
    const int flags = int(window->windowFlags());
    if (auto it = framesSeen().constFind(flags); it != framesSeen().constEnd())
        return *it;
    const int frameless = Qt::FramelessWindowHint;
    for (auto it = framesSeen().constBegin(); it != framesSeen().constEnd(); ++it)
        if ((it.key() & frameless) == (flags & frameless))
            return it.value();
    return {};
}

FramePlacement::FramePlacement(QWidget* window) : QObject(window), window_(window) {
    window_->installEventFilter(this);
}

void FramePlacement::place(Rule rule) {
    rule_ = std::move(rule);
    watchWindow();
    apply();
}

QWindow* FramePlacement::framedWindow() const {
    QWindow* w = window_->windowHandle();
    return w && w->isExposed() ? w : nullptr;
}

// The client goes where the rule puts the frame, allowing for the frame it has
// or, before it is framed, the one it is expected to get.
void FramePlacement::apply() {
    if (!rule_)
        return;
    QWindow* framed = framedWindow();
    const QMargins frame = framed ? framed->frameMargins() : expectedFrame(window_);
    const QRect client = rule_(window_->size().grownBy(frame)).marginsRemoved(frame);
    // Set even if unchanged before showing: a place never set is left to the window manager.
    if (!framed || client != window_->geometry())
        window_->setGeometry(client);
    assumed_ = frame;
    if (framed)
        rule_ = nullptr;
}

void FramePlacement::watchWindow() {
    QWindow* w = window_->windowHandle();
    if (!w || w == watched_)
        return;
    w->installEventFilter(this);
    watched_ = w;
}

QPoint FramePlacement::framePosition() const {
    if (QWindow* framed = framedWindow())
        return framed->framePosition();
    return window_->geometry().topLeft() - QPoint(assumed_.left(), assumed_.top());
}

QSize FramePlacement::frameSize() const {
    if (QWindow* framed = framedWindow())
        return framed->frameGeometry().size();
    return window_->size().grownBy(expectedFrame(window_));
}

bool FramePlacement::eventFilter(QObject* watched, QEvent* e) {
    if (watched == window_ && e->type() == QEvent::Show) {
        watchWindow();
    } else if (e->type() == QEvent::Expose && watched == watched_) {
        // Exposed: a window manager has framed the window by now.
        if (QWindow* framed = framedWindow()) {
            const QMargins frame = framed->frameMargins();
            framesSeen()[int(window_->windowFlags())] = frame;
            // Again with the real frame, and the size the window took on showing.
            apply();
            assumed_ = frame;
            rule_ = nullptr;
        }
    }
    return false;
}

QRect frameRect(const QWidget* window) {
    if (QWindow* w = window->windowHandle(); w && w->isExposed())
        return w->frameGeometry();
    return window->frameGeometry();
}

} // namespace ui
