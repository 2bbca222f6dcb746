// Measures a spin as the player sees it: the cost of drawing one animation
// frame, the interval between frames against SpinSpeed + 1 ms, and the CPU the
// spin uses while it waits for its frame deadlines.
//
//   kelto-spin-timing [spins per speed]
#include "cli/cli.h"
#include "core/clock.h"
#include "core/sound.h"
#include "display/slots_window.h"
#include "engine/game.h"
#include "engine/machine_state.h"
#include "engine/spin.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Sums the user and system CPU time of this process in seconds; a spin's share is the difference
// taken around it.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The machine window, noting when each animation frame is drawn.
class TimedWindow : public display::SlotsWindow {
  public:
    // Each entry is the moment a frame started drawing; differences between neighbours give the
    // frame intervals.
    std::vector<Clock::time_point> frames;
    double slowestEvents = 0; // ms, the longest event processing between two frames
    void drawSpinFrame(int frame) override {
        frames.push_back(Clock::now());
        display::SlotsWindow::drawSpinFrame(frame);
    }
    // Times each call and keeps only the longest, so a single slow batch of events shows even when
    // the rest are fast.
    void processEvents() override {
        auto t = Clock::now();
        display::SlotsWindow::processEvents();
        slowestEvents = std::max(
            slowestEvents, std::chrono::duration<double, std::milli>(Clock::now() - t).count());
    }
};

// The system clock, noting how far past its deadline each sleep wakes.
class WatchedClock : public core::Clock {
  public:
    double worstOvershoot = 0; // ms
    std::uint32_t tickMs() override { return real_.tickMs(); }
    double secondsSinceMidnight() override { return real_.secondsSinceMidnight(); }
    void sleepUntil(std::uint32_t tick) override {
        real_.sleepUntil(tick);
        // The unsigned difference is cast to a signed value, so an early wake gives a negative
        // number rather than a huge one. Example: deadline 1000, woken at 1004 gives 1004 - 1000 -
        // 1 = 3 ms.
        worstOvershoot = std::max(worstOvershoot, double(std::int32_t(real_.tickMs() - tick - 1)));
    }

  private:
    core::SystemClock real_;
};

// Takes its vector by value, so sorting leaves the caller's data as it was; the index rounds down,
// e.g. 20 values at p 0.95 gives index 18.
double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::size_t(p * double(v.size() - 1))];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    cli::setUp(parser, "kelto-spin-timing",
               "Measures the spin animation at speeds 10, 25, 40 and 60: the cost of drawing a "
               "frame, the interval between frames, and the CPU a spin uses.");
    parser.addPositionalArgument("spins", "Spins to time at each speed, 1 to 10000 (default 3).",
                                 "[spins]");
    cli::parse(parser, 0, 1);
    const QStringList given = parser.positionalArguments();
    // Three spins when no count is given; any other count must be a whole number from 1 to 10000.
    const int spins = given.isEmpty() ? 3 : int(cli::wholeIn("spins", given.first(), 1, 10000));
    // The recording player and the watched clock are installed before startUp, so the engine's
    // sounds stay silent and its frame waits go through sleepUntil.
    core::RecordingSoundPlayer silent;
    core::setSoundPlayer(&silent);
    WatchedClock clock;
    core::setClock(&clock);
    engine::startUp();
    TimedWindow w;
    w.show();
    QApplication::processEvents();

    // Drawing cost: the nine block copies of one frame, without showing them.
    engine::ComputeSpin();
    const int draws = 20000;
    auto t0 = Clock::now();
    for (int i = 0; i < draws; ++i)
        w.display::SlotsWindow::drawSpinFrame(i % 131);
    double drawUs = std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / draws;
    std::printf("frame draw (9 copies of 64x96 into the window picture): %.2f us\n", drawUs);

    std::printf("%-6s %8s %10s %10s %10s %12s %12s %8s %12s %9s\n", "speed", "target", "median",
                "p95", "worst", "spin total", "expected", "CPU", "events max", "late wake");
    // Each speed aims for frames speed + 1 ms apart, so a spin should last 131 x (speed + 1) ms;
    // at speed 25 that is 26 ms and 3406 ms.
    for (int speed : {10, 25, 40, 60}) {
        engine::machineState().SpinSpeed = std::int16_t(speed);
        std::vector<double> intervals;
        double total = 0, cpu = 0;
        // Both maxima are reset so each printed row reflects only its own speed.
        w.slowestEvents = 0;
        clock.worstOvershoot = 0;
        for (int s = 0; s < spins; ++s) {
            engine::ComputeSpin();
            // Cleared before each spin, so no interval spans the gap between two spins.
            w.frames.clear();
            double c0 = cpuSeconds();
            auto start = Clock::now();
            engine::PlaySpinAnimation();
            total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            cpu += cpuSeconds() - c0;
            for (std::size_t i = 1; i < w.frames.size(); ++i)
                intervals.push_back(
                    std::chrono::duration<double, std::milli>(w.frames[i] - w.frames[i - 1])
                        .count());
        }
        // CPU is shown as CPU seconds over wall seconds: 0.3 s of CPU during 3.4 s of spinning
        // prints 8.8%.
        std::printf(
            "%-6d %6d ms %7.3f ms %7.3f ms %7.3f ms %9.1f ms %9d ms %7.1f%% %9.3f ms %7.0f ms\n",
            speed, speed + 1, percentile(intervals, 0.5), percentile(intervals, 0.95),
            *std::max_element(intervals.begin(), intervals.end()), total / spins, 131 * (speed + 1),
            100.0 * cpu / (total / 1000.0), w.slowestEvents, clock.worstOvershoot);
    }
    core::setSoundPlayer(nullptr);
    core::setClock(nullptr);
    // The sound player and clock are unset before `silent` and `clock` go out of scope at the end
    // of main.
    return 0;
}
