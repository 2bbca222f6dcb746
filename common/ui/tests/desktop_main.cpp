// GoogleTest entry for tests that need a real X server with a window manager:
// frames, placement and modality behave there as they do on a player's desktop.
// It starts its own Xvfb on a free display and openbox on it, runs the tests on
// the xcb platform, and stops both. Without Xvfb or openbox every test is
// skipped and says why.
#include "desktop.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A helper program that dies with this process, even if a test crashes.
class Child {
  public:
    // keepFd stays open in the child (for Xvfb's -displayfd); its output is discarded.
    bool start(const std::vector<std::string>& argv, int keepFd = -1) {
        pid_ = ::fork();
        if (pid_ < 0)
            return false;
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
            for (int fd = 3; fd < 256; ++fd)
                if (fd != keepFd)
                    ::close(fd);
            std::vector<char*> args;
            for (const auto& a : argv)
                args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            ::execvp(args[0], args.data());
            ::_exit(127);
        }
        return true;
    }
    bool running() {
        if (pid_ <= 0)
            return false;
        if (::waitpid(pid_, nullptr, WNOHANG) == 0)
            return true;
        pid_ = -1;
        return false;
    }
    void stop() {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGTERM);
        for (int i = 0; i < 200; ++i) {
            if (::waitpid(pid_, nullptr, WNOHANG) != 0) {
                pid_ = -1;
                return;
            }
            ::usleep(10000);
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    ~Child() { stop(); }

  private:
    pid_t pid_ = -1;
};

// Waits up to timeoutMs for a line on fd; returns it without the newline.
std::optional<std::string> readLine(int fd, int timeoutMs) {
    std::string line;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(timeoutMs - clock.elapsed())) <= 0)
            break;
        char c;
        if (::read(fd, &c, 1) != 1)
            break;
        if (c == '\n')
            return line;
        line += c;
    }
    return std::nullopt;
}

class Desktop {
  public:
    // Empty when the desktop runs; otherwise why it does not.
    std::string start() {
        for (const char* program : {"Xvfb", "openbox"})
            if (QStandardPaths::findExecutable(program).isEmpty())
                return std::string(program) +
                       " is not installed (tools/install-deps.sh installs it)";
        char dirTemplate[] = "/tmp/casino-desktop-XXXXXX";
        if (!::mkdtemp(dirTemplate))
            return "no temporary folder for the window manager";
        dir_ = dirTemplate;

        // Xvfb picks a free display and writes its number when it accepts connections.
        int pipeFds[2];
        if (::pipe(pipeFds) != 0)
            return "no pipe for Xvfb";
        // CASINO_DESKTOP_SCREEN=WxH gives a bigger screen, for windows at three times.
        std::string size = "1024x768";
        if (const char* asked = std::getenv("CASINO_DESKTOP_SCREEN"); asked && *asked)
            size = asked;
        const bool started =
            xvfb_.start({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                         size + "x24", "-nolisten", "tcp", "-noreset"},
                        pipeFds[1]);
        ::close(pipeFds[1]);
        std::optional<std::string> display = started ? readLine(pipeFds[0], 10000) : std::nullopt;
        ::close(pipeFds[0]);
        if (!display || display->empty())
            return "Xvfb did not start";
        ::setenv("DISPLAY", (":" + *display).c_str(), 1);

        // openbox reads its default settings, not this user's, and runs the
        // start-up command once it manages the screen.
        ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
        ::setenv("XDG_CACHE_HOME", dir_.c_str(), 1);
        ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
        const std::string ready = dir_ + "/ready";
        if (!openbox_.start({"openbox", "--sm-disable", "--startup", "touch " + ready}))
            return "openbox did not start";
        QElapsedTimer clock;
        clock.start();
        while (!std::filesystem::exists(ready)) {
            if (!openbox_.running() || clock.elapsed() > 10000)
                return "openbox did not start";
            ::usleep(10000);
        }
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        return {};
    }
    ~Desktop() {
        openbox_.stop();
        xvfb_.stop();
        if (!dir_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(dir_, ignored);
        }
    }

  private:
    Child xvfb_;
    Child openbox_;
    std::string dir_;
};

} // namespace

namespace desktop {

bool waitUntilFramed(QWidget* window, int timeoutMs) {
    if (!QTest::qWaitForWindowExposed(window, timeoutMs))
        return false;
    // The widget's own idea of its frame lags behind; the platform window's is current.
    QWindow* w = window->windowHandle();
    QElapsedTimer clock;
    clock.start();
    while (w->frameMargins().isNull()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    QRect last;
    do {
        last = w->frameGeometry();
        QTest::qWait(30);
    } while (w->frameGeometry() != last && clock.elapsed() < timeoutMs);
    return true;
}

bool hasXdotool() {
    return !QStandardPaths::findExecutable("xdotool").isEmpty();
}

QRect screen() {
    return QGuiApplication::primaryScreen()->geometry();
}

void expectCentred(const QRect& frame) {
    EXPECT_LE(std::abs(frame.left() - (screen().right() - frame.right())), 1)
        << "left and right margins";
    EXPECT_LE(std::abs(frame.top() - (screen().bottom() - frame.bottom())), 1)
        << "top and bottom margins";
}

bool xdotool(const QStringList& arguments) {
    if (!hasXdotool())
        return false;
    QProcess run;
    run.start(QStandardPaths::findExecutable("xdotool"), arguments);
    if (!run.waitForStarted(5000))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (run.state() != QProcess::NotRunning && clock.elapsed() < 10000)
        QTest::qWait(10);
    QTest::qWait(50); // the events it caused reach the program
    return run.state() == QProcess::NotRunning && run.exitStatus() == QProcess::NormalExit &&
           run.exitCode() == 0;
}

QRect frameOf(QWidget* window) {
    return window->windowHandle()->frameGeometry();
}
QRect clientOf(QWidget* window) {
    return window->windowHandle()->geometry();
}

} // namespace desktop

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (test discovery) needs no desktop.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    Desktop screen;
    const std::string missing = screen.start();
    if (!missing.empty()) {
        // The marker GoogleTest prints for a skipped test, which ctest counts as a skip.
        std::printf("[  SKIPPED ] No desktop to test on: %s\n", missing.c_str());
        return 0;
    }
    int rc;
    {
        QApplication app(argc, argv); // closes its display connection before the server stops
        // The server starts with its pointer in the middle of the screen, where windows
        // open centred: a window mapped under it would light the control the pointer
        // happens to rest on, by where the window fell rather than by what a test did.
        // In the screen's far corner it rests over no window.
        QScreen* s = QGuiApplication::primaryScreen();
        QCursor::setPos(s, s->geometry().bottomRight());
        QApplication::processEvents();
        rc = RUN_ALL_TESTS();
    }
    return rc;
}
