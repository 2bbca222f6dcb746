// Time as the games see it: a millisecond tick count and the time of day.
#pragma once

#include <chrono>
#include <cstdint>

namespace core {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed moment; wraps like a 32-bit counter.
    virtual std::uint32_t tickMs() = 0;
    // Seconds since local midnight, with fractions.
    virtual double secondsSinceMidnight() = 0;
    // Returns once tickMs() has passed `tick` (sleeps; does not spin).
    virtual void sleepUntil(std::uint32_t tick) = 0;
};

class SystemClock final : public Clock {
  public:
    std::uint32_t tickMs() override;
    double secondsSinceMidnight() override;
    void sleepUntil(std::uint32_t tick) override;
};

// A clock that only moves when told to (for tests). sleepUntil jumps forward.
class ManualClock final : public Clock {
  public:
    std::uint32_t tickMs() override { return now_; }
    double secondsSinceMidnight() override { return seconds_; }
    void sleepUntil(std::uint32_t tick) override {
        if (std::int32_t(tick - now_) >= 0)
            now_ = tick + 1;
    }
    void advance(std::uint32_t ms) { now_ += ms; }
    void setSeconds(double s) { seconds_ = s; }

  private:
    std::uint32_t now_ = 1000;
    double seconds_ = 0;
};

// How long one sleep of a wait lasts with `msLeft` milliseconds to go: to the
// deadline and a little past it, so the wait wakes after the tick has turned.
std::chrono::microseconds sleepSlice(std::int32_t msLeft);

// The clock of the calling thread: each thread registers its own (a simulator runs
// one machine a thread); nullptr restores the system clock.
Clock& clock();
void setClock(Clock* clock);

} // namespace core
