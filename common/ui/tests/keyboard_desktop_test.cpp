// The keyboard as a player uses it, through a real X server and window manager
// (openbox on Xvfb): the zoom keys as each keyboard layout types them.
#include "desktop.h"
#include "ui/controls.h"
#include "ui/window.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A window with a text box that has the keyboard.
class Pad : public ui::Window {
  public:
    explicit Pad(QWidget* owner = nullptr) : ui::Window(120, 80, owner) {
        box = new ui::TextBox(this, 4, 4, 100, 22);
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
