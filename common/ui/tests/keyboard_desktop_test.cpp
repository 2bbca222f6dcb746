// The keyboard as a player uses it, through a real X server and window manager
// (openbox on Xvfb): the zoom keys as each keyboard layout types them, and where
// the keys go after a size change and after a modal window closes.
#include "desktop.h"
#include "ui/controls.h"
#include "ui/window.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A window with a text box that has the keyboard, and a Close button for Escape.
class Pad : public ui::Window {
  public:
    explicit Pad(QWidget* owner = nullptr) : ui::Window(120, 80, owner) {
        box = new ui::TextBox(this, 4, 4, 100, 22);
        auto* close = new ui::Button(this, 4, 40, 60, 24, "Close");
        close->onClick = [this] { hide(); };
        setEscapeButton(close);
    }
    ui::TextBox* box;
};

// Runs a program to its end while this one keeps handling events; false when it fails.
bool run(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    QProcess p;
    p.start(path, arguments);
    if (!p.waitForStarted(5000))
        return false;
    if (!QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, 10000))
        return false;
    if (output)
        *output = QString::fromLocal8Bit(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The X server's keyboard layout while it lives (setxkbmap), the one before it after.
class KeyboardLayout {
  public:
    KeyboardLayout() {
        QString query;
        if (run("setxkbmap", {"-query"}, &query)) {
            const auto m = QRegularExpression("layout:\\s*(\\S+)").match(query);
            before_ = m.hasMatch() ? m.captured(1) : QString("us");
        }
    }
    ~KeyboardLayout() {
        if (!before_.isEmpty())
            run("setxkbmap", {before_});
    }
    KeyboardLayout(const KeyboardLayout&) = delete;
    KeyboardLayout& operator=(const KeyboardLayout&) = delete;
    bool available() const { return !before_.isEmpty(); }
    // The server tells every client at once, before any key pressed after it.
    bool use(const QString& layout) { return run("setxkbmap", {layout}); }

  private:
    QString before_;
};

class Keyboard : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!desktop::hasXdotool())
            GTEST_SKIP() << "xdotool is not installed (tools/install-deps.sh installs it)";
        // Room for every zoom on the test screen.
        ui::startZoom(QSize(100, 60), false);
        ui::setZoom(1);
    }
    void TearDown() override { ui::setZoom(1); }

    static void activate(QWidget* w) {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << "the window did not become active";
    }
};

} // namespace

// Ctrl and + as each keyboard types it: on a US keyboard that is Ctrl, Shift and =,
// which also reads as Ctrl+Shift+=; a German one has a + key of its own.
TEST_F(Keyboard, EveryWayOfTypingAZoomKeyChangesTheSizeOneStep) {
    KeyboardLayout layout;
    if (!layout.available())
        GTEST_SKIP() << "setxkbmap is not installed (tools/install-deps.sh installs it)";
    const int fits = ui::fittingZoom();
    ASSERT_GE(fits, 3);
    struct Case {
        const char* layout;
        const char* keys; // as xdotool names them
        int from;
        int to;
    };
    const std::vector<Case> cases = {
        {"us", "ctrl+plus", 1, 2},       {"us", "ctrl+equal", 1, 2},
        {"us", "ctrl+KP_Add", 1, 2},     {"us", "ctrl+minus", 3, 2},
        {"us", "ctrl+underscore", 3, 2}, {"us", "ctrl+KP_Subtract", 3, 2},
        {"us", "ctrl+0", 1, fits},       {"de", "ctrl+plus", 1, 2},
        {"de", "ctrl+KP_Add", 1, 2},     {"de", "ctrl+minus", 3, 2},
        {"de", "ctrl+underscore", 3, 2}, {"de", "ctrl+0", 1, fits},
    };
    Pad w;
    w.show();
    ASSERT_TRUE(desktop::waitUntilFramed(&w));
    QString current;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " on a " + c.layout + " keyboard");
        if (current != c.layout) {
            ASSERT_TRUE(layout.use(c.layout));
            current = c.layout;
        }
        ui::setZoom(c.from);
        activate(&w);
        ASSERT_TRUE(desktop::xdotool({"key", c.keys}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ui::zoom() != c.from; }, 2000))
            << "the size did not change";
        EXPECT_EQ(ui::zoom(), c.to);
    }
}

// Keys typed after a size change go where they went before it.
TEST_F(Keyboard, TypingGoesOnIntoTheSameBoxAfterASizeChange) {
    Pad w;
    w.show();
    ASSERT_TRUE(desktop::waitUntilFramed(&w));
    activate(&w);
    w.box->setFocus();
    for (const char* keys : {"ctrl+equal", "ctrl+equal", "ctrl+minus", "ctrl+minus"}) {
        SCOPED_TRACE(keys);
        const int before = ui::zoom();
        w.box->clear();
        ASSERT_TRUE(desktop::xdotool({"key", keys}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ui::zoom() != before; }, 2000));
        EXPECT_TRUE(desktop::xdotool({"key", "a", "b"}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.box->text() == "ab"; }, 2000))
            << "typed into the box: \"" << w.box->text() << "\"";
    }
}

// When a modal window closes, the window it was opened over has the keyboard again,
// with the control that had it: the player goes on typing without a click.
TEST_F(Keyboard, AModalWindowClosedGivesTheKeyboardBackToItsOwner) {
    for (int z : {1, 2}) {
        SCOPED_TRACE("zoom " + std::to_string(z));
        ui::setZoom(z);
        Pad owner;
        owner.show();
        ASSERT_TRUE(desktop::waitUntilFramed(&owner));
        activate(&owner);
        owner.box->setFocus();
        for (int opening = 1; opening <= 5; ++opening) {
            SCOPED_TRACE("opening " + std::to_string(opening));
            owner.box->clear();
            {
                Pad modal(&owner);
                QTimer::singleShot(0, [&] {
                    EXPECT_TRUE(desktop::waitUntilFramed(&modal));
                    activate(&modal);
                    EXPECT_TRUE(desktop::xdotool({"key", "Escape"})); // its Close button
                });
                modal.showModal();
            }
            EXPECT_TRUE(QTest::qWaitFor([&] { return owner.isActiveWindow(); }, 2000))
                << "no window is active";
            EXPECT_TRUE(owner.box->hasFocus());
            EXPECT_TRUE(desktop::xdotool({"key", "a", "b"}));
            EXPECT_TRUE(QTest::qWaitFor([&] { return owner.box->text() == "ab"; }, 2000))
                << "typed into the box: \"" << owner.box->text() << "\"";
        }
    }
}
