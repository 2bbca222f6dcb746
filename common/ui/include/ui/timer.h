// Millisecond timers that call back on the user-interface thread.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QTimer;

namespace ui {

class Timer {
  public:
    Timer();
    ~Timer();
    // One Qt timer per Timer, whose handler points back at it: neither may be shared.
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    void setInterval(int ms);
    int interval() const;
    void setEnabled(bool on); // enabling restarts the count
    bool isEnabled() const;
    void setSingleShot(bool on);
    std::function<void()> onTimer;
    // Fires the handler now, as the timer would (for tests).
    void fire();

  private:
    std::unique_ptr<QTimer> timer_;
};

} // namespace ui
