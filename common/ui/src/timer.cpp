/*
 * Wraps an owned, precise QTimer: each timeout calls fire, which runs onTimer only when one is
 * set, and enabling calls start, which restarts a countdown already running.
 */
#include "ui/timer.h"

#include <QTimer>

namespace ui {

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
    timer_->setTimerType(Qt::PreciseTimer);
    // The QTimer is the connection's context, so the connection ends with timer_.
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { fire(); });
}

Timer::~Timer() = default;

void Timer::setInterval(int ms) {
    timer_->setInterval(ms);
}
int Timer::interval() const {
    return timer_->interval();
}
void Timer::setEnabled(bool on) {
    if (on)
        timer_->start();
    else
        timer_->stop();
}
bool Timer::isEnabled() const {
    return timer_->isActive();
}
void Timer::setSingleShot(bool on) {
    timer_->setSingleShot(on);
}
void Timer::fire() {
    if (onTimer)
        onTimer();
}

} // namespace ui
