// Millisecond timers that call back on the user-interface thread.
#pragma once

#include <QObject>
#include <functional>

class QTimer;

namespace ui {

class Timer {
public:
    Timer();
    ~Timer();
    void setInterval(int ms);
    int interval() const;
    void setEnabled(bool on); // enabling restarts the count
    bool isEnabled() const;
    void setSingleShot(bool on);
    std::function<void()> onTimer;
    // Fires the handler now, as the timer would (for tests).
    void fire();

private:
    QTimer* timer_;
};

} // namespace ui
