/*
 * Tests ComputeSpin and PlaySpinAnimation. ComputeSpin takes 441 draws, fills SpinFrames with each
 * wheel's X, Y and strip offset for frames 0 to 130, and sets WheelStops. PlaySpinAnimation then
 * shows those frames paced by SpinSpeed on the fixture clock, plays a tick as each wheel stops,
 * dims and restores the buttons, and counts auto spins. Offsets lie in [0, 1320), and position k
 * is centred at 66k + 18. Tests script the draws through the fixture or rely on the random
 * source's fallback value.
 */
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "engine/spin.h"
#include "machine_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

class ComputeSpinTest : public enginetest::MachineTest {
  protected:
    int offset(int wheel, int frame) const {
        return machineState().SpinFrames[wheel][FrameOffset][frame];
    }
};

// Position 10 starts at offset 66 × 10 + 18 = 678, and the wheel ends at 66 × 16 + 18 = 1074. That
// is stop (10 - 14) mod 20 = 16.
TEST_F(ComputeSpinTest, WorkedExamplePositionTenStopsAtSixteen) {
    random_.setFallback(0.0);
    random_.push(enginetest::drawFor(10)); // wheel 0, frame 0
    ComputeSpin();
    EXPECT_EQ(offset(0, 0), 678);
    EXPECT_EQ(offset(0, 129), 1074);
    EXPECT_EQ(machineState().WheelStops[0], 16);
}

// Wheel w stops at frame 33 + 12w. Its X and Y follow its column w % 3 and row w / 3 and never
// change. Its offset settles centred on the stop and stays there through frame 130.
TEST_F(ComputeSpinTest, EachWheelStopsAtItsOwnFrameOnACentredSymbol) {
    const std::array<int, 9> stops = {3, 0, 19, 7, 8, 12, 1, 16, 5};
    scriptStops(stops);
    ComputeSpin();
    const auto& m = machineState();
    for (int w = 0; w < 9; ++w) {
        SCOPED_TRACE("wheel " + std::to_string(w));
        EXPECT_EQ(m.WheelStops[w], stops[w]);
        EXPECT_EQ(offset(w, 129), 66 * stops[w] + 18);
        // Moving up to its stop frame, still from then on.
        EXPECT_NE(offset(w, stopFrame(w)), offset(w, stopFrame(w) - 1));
        for (int f = stopFrame(w) + 1; f <= 130; ++f)
            ASSERT_EQ(offset(w, f), offset(w, 129));
        for (int f = 0; f <= 130; ++f) {
            ASSERT_EQ(m.SpinFrames[w][FrameX][f], 170 + 80 * (w % 3));
            ASSERT_EQ(m.SpinFrames[w][FrameY][f], 67 + 112 * (w / 3));
            ASSERT_GE(offset(w, f), 0);
            ASSERT_LT(offset(w, f), 1320);
        }
    }
    EXPECT_EQ(stopFrame(0), 33);
    EXPECT_EQ(stopFrame(8), 129);
}

// Wheel 8's last draw is at frame 12 × 8 = 96, so frames 0 to 96 each land centred, and frame 97
// is the first braking frame off centre.
TEST_F(ComputeSpinTest, BlurFramesShowFreshCentredPositions) {
    // Wheel 8 blurs in frames 0..96: every frame shows the position drawn for it.
    scriptStops({0, 0, 0, 0, 0, 0, 0, 0, 0});
    ComputeSpin();
    for (int f = 0; f <= 96; ++f)
        ASSERT_EQ((offset(8, f) - 18) % 66, 0) << "frame " << f;
    EXPECT_NE((offset(8, 97) - 18) % 66, 0) << "braking starts after the blur";
}

// After the blur frame, the offset falls by 50, 50, 50 and 50, then by 34. Falling below zero adds
// 1320, so -32 becomes 1288. Position 0 gives stop (0 - 14) mod 20 = 6.
TEST_F(ComputeSpinTest, BrakingBandsAndTheWrap) {
    random_.setFallback(0.0);
    random_.push(enginetest::drawFor(0)); // offset 18 in frame 0
    ComputeSpin();
    // 18 - 50 = -32 wraps to 1288; then 50, 50, 50 more (e = 2..5), 34 (e = 6).
    EXPECT_EQ(offset(0, 1), 1288);
    EXPECT_EQ(offset(0, 4), 1288 - 150);
    EXPECT_EQ(offset(0, 5), 1288 - 150 - 34);
    EXPECT_EQ(machineState().WheelStops[0], 6);
}

// Position 4 sits at 66 × 4 + 18 = 282. At frame 7 the offset reaches -20, and adding 1320 gives
// 1300.
TEST_F(ComputeSpinTest, OffsetMinusTwentyBecomes1300) {
    // From position 4 (offset 282) wheel 0 reaches -20 at its step e = 8, frame 7.
    random_.setFallback(0.0);
    random_.push(enginetest::drawFor(4));
    ComputeSpin();
    EXPECT_EQ(offset(0, 6), 14);
    EXPECT_EQ(offset(0, 7), 1300);
}

// Draws of 1 and above, and negative draws, must still yield stops in 0 to 19.
TEST_F(ComputeSpinTest, DrawsOutsideTheUnitIntervalStayOnTheStrip) {
    for (double r : {1.0, 1.7, -0.3}) {
        SCOPED_TRACE(r);
        random_.setFallback(r);
        ComputeSpin();
        for (int w = 0; w < 9; ++w) {
            ASSERT_GE(machineState().WheelStops[w], 0);
            ASSERT_LT(machineState().WheelStops[w], 20);
        }
    }
}

// A window that shows no frames (the simulator's) gets the same stops from the
// same draws, and no frame schedule is written for it.
TEST_F(ComputeSpinTest, WithoutFramesTheStopsAreTheSame) {
    const std::array<std::array<int, 9>, 3> cases = {{{3, 0, 19, 7, 8, 12, 1, 16, 5},
                                                      {0, 0, 0, 0, 0, 0, 0, 0, 0},
                                                      {19, 18, 17, 16, 15, 14, 13, 12, 11}}};
    for (const auto& stops : cases) {
        scriptStops(stops);
        view_.framesShown = true;
        ComputeSpin();
        const auto framed = machineState().WheelStops;
        machineState().SpinFrames = {};
        scriptStops(stops);
        view_.framesShown = false;
        ComputeSpin();
        EXPECT_EQ(machineState().WheelStops, framed);
        EXPECT_EQ(random_.drawn(), 2 * 441) << "the same draws are made";
        for (int w = 0; w < 9; ++w)
            for (const auto& row : machineState().SpinFrames[w])
                ASSERT_TRUE(std::all_of(row.begin(), row.end(), [](auto v) { return v == 0; }));
        random_ = core::ScriptedRandom();
    }
}

TEST_F(ComputeSpinTest, ReseedsAndCountsTheSpin) {
    random_.setFallback(0.0);
    ComputeSpin();
    EXPECT_EQ(random_.reseeds(), 1);
    EXPECT_EQ(random_.drawn(), 441);
    EXPECT_EQ(machineState().SpinCount, 1);
}

class AnimationTest : public enginetest::MachineTest {};

// A tick is attributed to the last frame drawn before the events that first see it. The ticks fall
// on the nine stop frames 33 + 12w, all asynchronous with a silent fallback.
TEST_F(AnimationTest, DrawsEveryFrameWithNineTicksAtTheStops) {
    random_.setFallback(0.0);
    ComputeSpin();
    // Ticks are played between drawing a frame and processing events.
    std::vector<int> tickFrames;
    std::size_t heard = 0;
    view_.onEvents = [&] {
        if (sound_.played.size() != heard)
            tickFrames.push_back(view_.frames.back());
        heard = sound_.played.size();
    };
    PlaySpinAnimation();
    EXPECT_EQ(view_.frames.size(), 131u);
    EXPECT_EQ(view_.frames.front(), 0);
    EXPECT_EQ(view_.frames.back(), 130);
    EXPECT_EQ(tickCues(), 9);
    EXPECT_EQ(tickFrames, (std::vector<int>{33, 45, 57, 69, 81, 93, 105, 117, 129}));
    for (const auto& r : sound_.played) {
        EXPECT_EQ(r.wait, core::Wait::Async);
        EXPECT_EQ(r.fallback, core::Fallback::Silent);
    }
}

// Each frame goes out SpinSpeed + 1 ms after the one before: 26 ms at speed 25, with the first
// frame 26 ms after the start.
TEST_F(AnimationTest, PacedBySpinSpeedOnTheClock) {
    machineState().SpinSpeed = 25;
    const auto start = clock_.tickMs();
    std::vector<std::uint32_t> times;
    view_.onFrame = [&](int) { times.push_back(clock_.tickMs()); };
    PlaySpinAnimation();
    ASSERT_EQ(times.size(), 131u);
    EXPECT_EQ(times[0], start + 26);
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_EQ(times[i] - times[i - 1], 26u);
}

// The gap is the larger of the previous frame's draw time and SpinSpeed + 1. For example, at speed
// 10 the frame after the 16 ms frame 40 comes 16 ms later, not 11.
TEST_F(AnimationTest, EachFrameWaitsAFullIntervalAfterTheFrameBefore) {
    // Pacing counts from the tick at which the previous frame went out, so a
    // slow frame delays the rest of the spin instead of being caught up.
    struct Case {
        const char* name;
        int spinSpeed;
        std::uint32_t drawMs;
        int slowFrame;
        std::uint32_t slowMs;
    };
    const Case cases[] = {{"InstantDraws", 25, 0, -1, 0},
                          {"DrawsHalfTheInterval", 40, 20, -1, 0},
                          {"EveryDrawSlowerThanTheInterval", 10, 15, -1, 0},
                          {"OneLateFrame", 10, 0, 40, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        machineState().SpinSpeed = std::int16_t(c.spinSpeed);
        std::vector<std::uint32_t> times, took;
        view_.onFrame = [&](int frame) {
            times.push_back(clock_.tickMs());
            took.push_back(frame == c.slowFrame ? c.slowMs : c.drawMs);
            clock_.advance(took.back());
        };
        PlaySpinAnimation();
        ASSERT_EQ(times.size(), 131u);
        for (std::size_t i = 1; i < times.size(); ++i)
            ASSERT_EQ(times[i] - times[i - 1],
                      std::max<std::uint32_t>(took[i - 1], c.spinSpeed + 1))
                << "frame " << i;
    }
}

// The fake clock ignores deadlines already passed and otherwise wakes 2 ms after the deadline. The
// wrapped signed difference keeps the comparison right across tick rollover.
TEST_F(AnimationTest, WakingSlightlyLateKeepsTheSpinsTotal) {
    // A sleep that wakes a millisecond after its deadline must not stretch the spin.
    struct LateWaker : core::Clock {
        std::uint32_t now = 5000;
        std::uint32_t tickMs() override { return now; }
        double secondsSinceMidnight() override { return 0; }
        void sleepUntil(std::uint32_t tick) override {
            if (std::int32_t(tick - now) >= 0)
                now = tick + 2; // one ms past the first tick that exceeds it
        }
    } late;
    core::setClock(&late);
    machineState().SpinSpeed = 10;
    std::vector<std::uint32_t> times;
    view_.onFrame = [&](int) { times.push_back(late.tickMs()); };
    const std::uint32_t start = late.tickMs();
    PlaySpinAnimation();
    core::setClock(&clock_);
    ASSERT_EQ(times.size(), 131u);
    EXPECT_EQ(times.back() - start, 131u * 11u + 1u) << "only the last wake-up's slack shows";
}

// All three button faces read 2 while frame 0 is drawn and 0 afterwards. AutoSpinCount rises only
// while AutoSpinOn is set.
TEST_F(AnimationTest, DimsButtonsDuringTheSpinAndCountsAutoSpin) {
    std::vector<int> facesDuring;
    view_.onFrame = [&](int frame) {
        if (frame == 0)
            facesDuring.assign(view_.buttonFaces, view_.buttonFaces + 3);
    };
    PlaySpinAnimation();
    EXPECT_EQ(facesDuring, (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(std::vector<int>(view_.buttonFaces, view_.buttonFaces + 3),
              (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(machineState().AutoSpinCount, 0) << "Auto Spin off leaves the count alone";
    machineState().AutoSpinOn = 1;
    PlaySpinAnimation();
    EXPECT_EQ(machineState().AutoSpinCount, 1);
}

// With no frames shown, the clock never moves. The nine ticks, a single dimming of the buttons,
// their restoration and the auto-spin count all still happen.
TEST_F(AnimationTest, WithoutFramesTheTicksAndButtonsRemainAndNothingWaits) {
    view_.framesShown = false;
    machineState().AutoSpinOn = 1;
    const auto start = clock_.tickMs();
    PlaySpinAnimation();
    EXPECT_TRUE(view_.frames.empty());
    EXPECT_EQ(clock_.tickMs(), start) << "no frame is waited for";
    EXPECT_EQ(tickCues(), 9);
    EXPECT_EQ(view_.count("face 0 2"), 1) << "dimmed for the spin";
    EXPECT_EQ(std::vector<int>(view_.buttonFaces, view_.buttonFaces + 3),
              (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(machineState().AutoSpinCount, 1);
}

// Ticks are skipped both while minimized and while sound is off, so two animations record nothing.
TEST_F(AnimationTest, NoTicksWhenMinimizedOrSoundOff) {
    view_.minimized = true;
    PlaySpinAnimation();
    view_.minimized = false;
    machineState().SoundOn = 0;
    PlaySpinAnimation();
    EXPECT_TRUE(sound_.played.empty());
}

} // namespace
