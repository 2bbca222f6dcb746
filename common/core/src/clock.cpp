#include "core/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace core {

std::uint32_t SystemClock::tickMs() {
    using namespace std::chrono;
    return std::uint32_t(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

double SystemClock::secondsSinceMidnight() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    double frac =
        double(duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000) / 1e6;
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
}

void SystemClock::sleepUntil(std::uint32_t tick) {
    // Sleep to the deadline instead of spinning: a spin must not burn a core.
    for (;;) {
        std::int32_t left = std::int32_t(tick - tickMs());
        if (left < 0)
            return;
        std::this_thread::sleep_for(sleepSlice(left));
    }
}

std::chrono::microseconds sleepSlice(std::int32_t msLeft) {
    // In 64 bits: microseconds of a wait past 35 minutes do not fit an int.
    return std::chrono::milliseconds(msLeft) + std::chrono::microseconds(200);
}

namespace {
// Stateless, so one serves every thread.
SystemClock systemClock;
// One registration per thread, like the random source.
thread_local constinit Clock* current = nullptr;
} // namespace

Clock& clock() {
    return current ? *current : systemClock;
}
void setClock(Clock* c) {
    current = c;
}

} // namespace core
