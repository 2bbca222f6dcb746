#include "play_check.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>

namespace uitest {

namespace {

// Our top-level windows from the bottom of the stack to the top. With a window
// manager the stack is its own (a click raises a window), so it is asked for; other
// windows (menus, tooltips) lie above all of them.
std::vector<QWidget*> stackingOrder() {
    // Every window that shows, exposed yet or not: one that is being mapped may
    // already cover another.
    std::vector<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized())
            shown.push_back(w);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return shown;
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"),
                                          QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(5000))
        return shown;
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    std::vector<WId> ids;
    for (const QString& part : out.section(QLatin1Char('#'), 1).split(QLatin1Char(','))) {
        bool ok = false;
        const WId id = part.trimmed().toULongLong(&ok, 16);
        if (ok)
            ids.push_back(id);
    }
    auto rank = [&ids](QWidget* w) {
        const auto it = std::find(ids.begin(), ids.end(), w->winId());
        return it == ids.end() ? ids.size() : std::size_t(it - ids.begin());
    };
    std::stable_sort(shown.begin(), shown.end(),
                     [&rank](QWidget* a, QWidget* b) { return rank(a) < rank(b); });
    return shown;
}

QRect frameOnScreen(QWidget* w) {
    if (QWindow* h = w->windowHandle())
        return h->frameGeometry();
    return w->frameGeometry();
}

std::string at(QPoint p) {
    return std::to_string(p.x()) + "," + std::to_string(p.y());
}

// The screen pixels of `screen` that differ from `plain` drawn `z` times smaller, and the
// client pixel of the first of them; a pixel `skip` names is left out.
struct Difference {
    int count = 0;
    QPoint first;
    std::string where() const {
        return "at client pixel " + at(first) + " (" + std::to_string(count) + " screen pixels)";
    }
};
template <class Skip>
Difference compare(const QImage& screen, const QImage& plain, int z, Skip skip) {
    Difference d;
    for (int y = 0; y < screen.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        const auto* p = reinterpret_cast<const QRgb*>(plain.constScanLine(y / z));
        for (int x = 0; x < screen.width(); ++x)
            if (s[x] != p[x / z] && !skip(QPoint(x, y)) && d.count++ == 0)
                d.first = {x / z, y / z};
    }
    return d;
}

// The pixels of a client area (at `origin` on the screen) that the windows above it in
// the stack cover: 1 where covered.
QImage coveredBy(const std::vector<QWidget*>& above, QSize size, QPoint origin) {
    QImage covered(size, QImage::Format_Grayscale8);
    covered.fill(0);
    for (QWidget* w : above) {
        const QRect over = frameOnScreen(w).translated(-origin) & covered.rect();
        for (int y = over.top(); y <= over.bottom(); ++y)
            std::fill_n(covered.scanLine(y) + over.left(), over.width(), uchar(1));
    }
    return covered;
}

// The client pixel a screen pixel shows at zoom z (QPoint's own division rounds).
QPoint logical(QPoint screen, int z) {
    return {screen.x() / z, screen.y() / z};
}

// Where the text boxes' carets are, in client pixels, a pixel wider each way. A caret
// shows only while its box has the focus, and focus follows the window system's
// activation, which comes in its own time: whether a caret shows at the moment the
// screen is read says nothing about the game, so its place is not compared.
std::vector<QRect> caretAreas(ui::Window& w) {
    std::vector<QRect> areas;
    for (QWidget* box : w.client()->findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(box) && !qobject_cast<QPlainTextEdit*>(box))
            continue;
        const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        areas.push_back(
            QRect(box->mapTo(w.client(), caret.topLeft()), caret.size()).adjusted(-1, -1, 1, 1));
    }
    return areas;
}

bool onCaret(const std::vector<QRect>& carets, QPoint at) {
    return std::any_of(carets.begin(), carets.end(),
                       [&](const QRect& r) { return r.contains(at); });
}

bool isCovered(const QImage& covered, QPoint p) {
    return covered.constScanLine(p.y())[p.x()] != 0;
}

void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    do
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    while (clock.elapsed() < ms);
}

} // namespace

std::vector<QWidget*> topLevelShown() {
    std::vector<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized() && w->windowHandle() &&
            w->windowHandle()->isExposed())
            shown.push_back(w);
    return shown;
}

ui::Window* shownWindow(const QString& caption) {
    for (QWidget* w : topLevelShown())
        if (auto* g = qobject_cast<ui::Window*>(w); g && g->windowTitle() == caption)
            return g;
    return nullptr;
}

bool isTopModal(const QWidget* w) {
    const QWidget* modal = QApplication::activeModalWidget();
    return w && w->isVisible() && (!modal || modal == w);
}

QImage screenPicture(ui::Window& w) {
    QWidget* c = w.shownClient();
    const QPoint at = c->mapTo(&w, QPoint(0, 0));
    QScreen* s = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    return s->grabWindow(w.winId(), at.x(), at.y(), c->width(), c->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

PlayCheck::PlayCheck(std::vector<Exception> staleOnPurpose, std::vector<Exception> moving)
    : stale_(std::move(staleOnPurpose)), moving_(std::move(moving)) {
    // A text box's caret blinks on a clock of its own, so the screen read back and a
    // repaint a moment later could show it in different phases: held still, it shows
    // in both.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void PlayCheck::startRun(int zoom) {
    zoom_ = zoom;
    step_ = 0;
}

bool PlayCheck::excepted(const std::vector<Exception>& list, const QString& window,
                         QPoint logical) const {
    return std::any_of(list.begin(), list.end(), [&](const Exception& e) {
        return e.window == window && e.area.contains(logical) && (!e.applies || e.applies());
    });
}

void PlayCheck::fault(const std::string& step, const QString& window, const std::string& what,
                      const QImage& a, const QImage& b) {
    const std::string where = std::to_string(zoom_) + "x, step " + std::to_string(step_) + " \"" +
                              step + "\", " + window.toStdString() + ": ";
    faults_.push_back(where + what);
    // For a look at the pictures: CASINO_PLAY_PICTURES=folder.
    const QString dir = qEnvironmentVariable("CASINO_PLAY_PICTURES");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    const QString stem = dir + QStringLiteral("/%1x-%2-%3").arg(zoom_).arg(step_).arg(window);
    if (!a.isNull())
        a.save(stem + "-screen.png");
    if (!b.isNull())
        b.save(stem + "-expected.png");
}

void PlayCheck::look(const std::string& step) {
    ++step_;
    if (qEnvironmentVariableIsSet("CASINO_PLAY_TRACE"))
        std::fprintf(stderr, "  look %d: %s\n", step_, step.c_str());
    // Whether a control shows lit depends on where the pointer rests, and what rests under
    // it depends on the window frames, which keep their size at every zoom: a dialog that
    // covers the clicked button's middle at one size leaves it bare at another. The
    // pointer leaves every control before a look, as after a click.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        QList<QWidget*> all = top->findChildren<QWidget*>();
        all.append(top);
        for (QWidget* w : all)
            if (w->testAttribute(Qt::WA_UnderMouse)) {
                w->setAttribute(Qt::WA_UnderMouse, false);
                w->update();
            }
    }
    // The window system has every paint the last events asked for, and every window
    // the step showed is on the screen: a busy machine maps a new window late, and a
    // window not yet exposed would be missing from this look but not from another.
    settle(40);
    const auto notYetExposed = [] {
        const QWidgetList all = QApplication::topLevelWidgets();
        return std::any_of(all.begin(), all.end(), [](QWidget* w) {
            return qobject_cast<ui::Window*>(w) && w->isVisible() && !w->isMinimized() &&
                   w->windowHandle() && !w->windowHandle()->isExposed();
        });
    };
    QElapsedTimer waited;
    waited.start();
    while (notYetExposed() && waited.elapsed() < 2000)
        settle(10);
    // A window a step opened modally takes the keyboard in the window manager's own
    // time, and until it has it, it draws its selections in the inactive colours.
    const auto modalNotYetActive = [] {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal->isVisible() && QApplication::activeWindow() != modal->window();
    };
    while (modalNotYetActive() && waited.elapsed() < 2000)
        settle(10);
    const std::vector<QWidget*> stack = stackingOrder();
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < stack.size(); ++i) {
        auto* w = qobject_cast<ui::Window*>(stack[i]);
        if (!w || !w->windowHandle() || !w->windowHandle()->isExposed())
            continue;
        ++looks_;
        const QString caption = w->windowTitle();
        const int z = w->zoom();
        if (z != zoom_)
            fault(step, caption, "shows at " + std::to_string(z) + "x");
        const QImage screen = screenPicture(*w);
        const QImage fresh = w->repaintedPicture();
        const std::vector<QRect> carets = caretAreas(*w);
        // Every picture, for a look at a whole session: CASINO_PLAY_PICTURES_ALL=folder.
        if (const QString all = qEnvironmentVariable("CASINO_PLAY_PICTURES_ALL"); !all.isEmpty()) {
            QDir().mkpath(all);
            screen.save(all + QStringLiteral("/%1x-%2-%3.png").arg(zoom_).arg(step_).arg(caption));
        }
        if (screen.size() != fresh.size() * z) {
            fault(step, caption, "the screen shows a client area of another size", screen);
            continue;
        }
        // Pixels another window covers (one above it in the stack) are not the window's.
        const QImage hidden = coveredBy({stack.begin() + std::ptrdiff_t(i) + 1, stack.end()},
                                        screen.size(), w->shownClient()->mapToGlobal(QPoint(0, 0)));
        // The screen never lies.
        const Difference lies = compare(screen, fresh, z, [&](QPoint p) {
            return isCovered(hidden, p) || onCaret(carets, logical(p, z)) ||
                   excepted(stale_, caption, logical(p, z));
        });
        if (lies.count > 0)
            fault(step, caption, "the screen differs from a repaint from scratch " + lies.where(),
                  screen, fresh.scaled(fresh.size() * z));

        // Played the same at every size.
        std::string key = std::to_string(step_) + " " + caption.toStdString();
        while (std::find(seen.begin(), seen.end(), key) != seen.end())
            key += "'";
        seen.push_back(key);
        if (zoom_ == 1) {
            plain_[key] = {screen, hidden, carets};
            continue;
        }
        const auto it = plain_.find(key);
        if (it == plain_.end()) {
            fault(step, caption, "shows here but not at 1x", screen);
            continue;
        }
        const Shown& plain = it->second;
        if (screen.size() != plain.picture.size() * z) {
            fault(step, caption, "is not its 1x size enlarged", screen, plain.picture);
            continue;
        }
        const Difference grown = compare(screen, plain.picture, z, [&](QPoint p) {
            return isCovered(hidden, p) || isCovered(plain.hidden, logical(p, z)) ||
                   onCaret(carets, logical(p, z)) || onCaret(plain.carets, logical(p, z)) ||
                   excepted(moving_, caption, logical(p, z));
        });
        if (grown.count > 0)
            fault(step, caption, "differs from its 1x picture enlarged " + grown.where(), screen,
                  plain.picture.scaled(plain.picture.size() * z));
    }
    if (zoom_ > 1)
        for (const auto& [key, shown] : plain_)
            if (key.rfind(std::to_string(step_) + " ", 0) == 0 &&
                std::find(seen.begin(), seen.end(), key) == seen.end())
                fault(step, QString::fromStdString(key), "shows at 1x but not here");
}

void Script::step(std::string name, Act act, Done done) {
    steps_.push_back({std::move(name), std::move(act), std::move(done)});
}

bool Script::play(const std::function<void(const std::string&)>& look, int stepTimeoutMs) {
    const bool trace = qEnvironmentVariableIsSet("CASINO_PLAY_TRACE");
    QEventLoop loop;
    std::size_t next = 0;
    bool acting = false;
    bool aborting = false;
    QElapsedTimer since;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (aborting) {
            // Modal windows left open hold their loops, and the acts inside them:
            // close them all, then stop.
            for (QWidget* w : topLevelShown())
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else
                    w->hide();
            if (running_ == 0) {
                poll.stop();
                loop.quit();
            }
            return;
        }
        if (!acting) {
            if (next == steps_.size()) {
                poll.stop();
                loop.quit();
                return;
            }
            acting = true;
            since.restart();
            if (trace)
                std::fprintf(stderr, "step %zu: %s\n", next + 1, steps_[next].name.c_str());
            // Its own timer: an act that opens a modal window runs that window's
            // loop, and this poll goes on inside it.
            QTimer::singleShot(0, [this, act = steps_[next].act] {
                ++running_;
                act();
                --running_;
            });
            return;
        }
        const Step& s = steps_[next];
        if (since.elapsed() > stepTimeoutMs) {
            failure_ = "step " + std::to_string(next + 1) + " \"" + s.name + "\" did not finish";
            aborting = true;
            return;
        }
        if (since.elapsed() < 10)
            return;
        // A message the game shows on the way is looked at and answered with OK.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (!box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            poll.stop();
            look(s.name + ": the message \"" + box->text().toStdString() + "\"");
            box->accept();
            since.restart();
            poll.start();
            return;
        }
        if (!(s.done ? s.done() : idle()))
            return;
        poll.stop(); // a look takes a while; no second one meanwhile
        look(s.name);
        ++next;
        acting = false;
        poll.start();
    });
    poll.start();
    loop.exec();
    return failure_.empty();
}

void clickAt(ui::Window& w, QPoint client) {
    const int z = w.zoom();
    // The middle of the logical pixel's block of screen pixels.
    const QPoint screen = client * z + QPoint(z / 2, z / 2);
    const QPoint inWindow = w.shownClient()->mapTo(&w, screen);
    // The pointer comes to rest over the place first, as a player's does.
    QTest::mouseMove(w.windowHandle(), inWindow);
    QPointer<QWindow> window = w.windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, inWindow);
    // And then leaves the window, so that no control stays lit under it: whether one
    // does depends on the pointer's road, not on the game.
    if (window) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(window, &leave);
    }
}

void click(ui::Window& w, const QWidget* control) {
    clickAt(w, control->mapTo(w.client(), control->rect().center()));
}

void key(ui::Window& w, int qtKey, Qt::KeyboardModifiers modifiers) {
    // The window system gives it to the window, and Qt to its focused control.
    QTest::keyClick(w.windowHandle(), Qt::Key(qtKey), modifiers);
}

bool chooseMenu(ui::Window& w, const QStringList& path) {
    auto plain = [](QString s) { return s.remove(QLatin1Char('&')); };
    QList<QAction*> actions = w.menuBar()->actions();
    for (qsizetype i = 0; i < path.size(); ++i) {
        QAction* found = nullptr;
        for (QAction* a : actions)
            if (plain(a->text()) == path[i])
                found = a;
        if (!found || !found->isEnabled())
            return false;
        if (i + 1 == path.size()) {
            found->trigger();
            return true;
        }
        if (!found->menu())
            return false;
        actions = found->menu()->actions();
    }
    return false;
}

} // namespace uitest
