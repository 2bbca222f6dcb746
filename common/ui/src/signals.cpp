#include "ui/signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace ui {

namespace {

// A signal handler may do almost nothing safely: it writes one byte to a socket, and
// the event loop, which watches the other end, does the rest.
int wakeUp[2] = {-1, -1};
bool signalled = false;

void onSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeUp[1], &byte, 1);
    errno = saved;
}

// Ends the event loop of QApplication::exec. A signal seen before it runs (while
// start-up handles events) waits for it: exit() would be forgotten then.
void quitWhenRunning() {
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), &quitWhenRunning,
                                  Qt::QueuedConnection);
}

} // namespace

void quitOnSignals() {
    if (wakeUp[0] >= 0 || !QCoreApplication::instance())
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeUp) != 0)
        return;
    auto* notifier =
        new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[64];
        while (::read(wakeUp[0], bytes, sizeof bytes) > 0) {
        }
        signalled = true;
        quitWhenRunning();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // The handler goes after one signal: a program stuck while ending still ends on the next.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction before = {};
        if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(s, &action, nullptr);
    }
}

bool endedBySignal() {
    return signalled;
}

} // namespace ui
