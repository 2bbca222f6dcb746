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
    int Offset(int wheel, int frame) const {
        return Machine().SpinFrames[wheel][FrameOffset][frame];
    }
};

TEST_F(ComputeSpinTest, WorkedExamplePositionTenStopsAtSixteen) {
    random.setFallback(0.0);
    random.push(enginetest::DrawFor(10)); // wheel 0, frame 0
    ComputeSpin();
    EXPECT_EQ(Offset(0, 0), 678);
    EXPECT_EQ(Offset(0, 129), 1074);
    EXPECT_EQ(Machine().WheelStops[0], 16);
}

TEST_F(ComputeSpinTest, EachWheelStopsAtItsOwnFrameOnACentredSymbol) {
    const std::array<int, 9> stops = {3, 0, 19, 7, 8, 12, 1, 16, 5};
    ScriptStops(stops);
    ComputeSpin();
    const auto& m = Machine();
    for (int w = 0; w < 9; ++w) {
        SCOPED_TRACE("wheel " + std::to_string(w));
        EXPECT_EQ(m.WheelStops[w], stops[w]);
        EXPECT_EQ(Offset(w, 129), 66 * stops[w] + 18);
        // Moving up to its stop frame, still from then on.
        EXPECT_NE(Offset(w, StopFrame(w)), Offset(w, StopFrame(w) - 1));
        for (int f = StopFrame(w) + 1; f <= 130; ++f)
            ASSERT_EQ(Offset(w, f), Offset(w, 129));
        for (int f = 0; f <= 130; ++f) {
            ASSERT_EQ(m.SpinFrames[w][FrameX][f], 170 + 80 * (w % 3));
            ASSERT_EQ(m.SpinFrames[w][FrameY][f], 67 + 112 * (w / 3));
            ASSERT_GE(Offset(w, f), 0);
            ASSERT_LT(Offset(w, f), 1320);
        }
    }
    EXPECT_EQ(StopFrame(0), 33);
    EXPECT_EQ(StopFrame(8), 129);
}

TEST_F(ComputeSpinTest, BlurFramesShowFreshCentredPositions) {
    // Wheel 8 blurs in frames 0..96: every frame shows the position drawn for it.
    ScriptStops({0, 0, 0, 0, 0, 0, 0, 0, 0});
    ComputeSpin();
    for (int f = 0; f <= 96; ++f)
        ASSERT_EQ((Offset(8, f) - 18) % 66, 0) << "frame " << f;
    EXPECT_NE((Offset(8, 97) - 18) % 66, 0) << "braking starts after the blur";
}

TEST_F(ComputeSpinTest, BrakingBandsAndTheWrap) {
    random.setFallback(0.0);
    random.push(enginetest::DrawFor(0)); // offset 18 in frame 0
    ComputeSpin();
    // 18 - 50 = -32 wraps to 1288; then 50, 50, 50 more (e = 2..5), 34 (e = 6).
    EXPECT_EQ(Offset(0, 1), 1288);
    EXPECT_EQ(Offset(0, 4), 1288 - 150);
    EXPECT_EQ(Offset(0, 5), 1288 - 150 - 34);
    EXPECT_EQ(Machine().WheelStops[0], 6);
}

TEST_F(ComputeSpinTest, OffsetMinusTwentyBecomes1300) {
    // From position 4 (offset 282) wheel 0 reaches -20 at its step e = 8, frame 7.
    random.setFallback(0.0);
    random.push(enginetest::DrawFor(4));
    ComputeSpin();
    EXPECT_EQ(Offset(0, 6), 14);
    EXPECT_EQ(Offset(0, 7), 1300);
}

TEST_F(ComputeSpinTest, DrawsOutsideTheUnitIntervalStayOnTheStrip) {
    for (double r : {1.0, 1.7, -0.3}) {
        SCOPED_TRACE(r);
        random.setFallback(r);
        ComputeSpin();
        for (int w = 0; w < 9; ++w) {
            ASSERT_GE(Machine().WheelStops[w], 0);
            ASSERT_LT(Machine().WheelStops[w], 20);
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
        ScriptStops(stops);
        view.framesShown = true;
        ComputeSpin();
        const auto framed = Machine().WheelStops;
        Machine().SpinFrames = {};
        ScriptStops(stops);
        view.framesShown = false;
        ComputeSpin();
        EXPECT_EQ(Machine().WheelStops, framed);
        EXPECT_EQ(random.drawn(), 2 * 441) << "the same draws are made";
        for (int w = 0; w < 9; ++w)
            for (const auto& row : Machine().SpinFrames[w])
                ASSERT_TRUE(std::all_of(row.begin(), row.end(), [](auto v) { return v == 0; }));
        random = core::ScriptedRandom();
    }
}

TEST_F(ComputeSpinTest, ReseedsAndCountsTheSpin) {
    random.setFallback(0.0);
    ComputeSpin();
    EXPECT_EQ(random.reseeds(), 1);
    EXPECT_EQ(random.drawn(), 441);
    EXPECT_EQ(Machine().SpinCount, 1);
}

class AnimationTest : public enginetest::MachineTest {};

TEST_F(AnimationTest, DrawsEveryFrameWithNineTicksAtTheStops) {
    random.setFallback(0.0);
    ComputeSpin();
    // Ticks are played between drawing a frame and processing events.
    std::vector<int> tickFrames;
    std::size_t heard = 0;
    view.onEvents = [&] {
        if (sound.played.size() != heard)
            tickFrames.push_back(view.frames.back());
        heard = sound.played.size();
    };
    PlaySpinAnimation();
    EXPECT_EQ(view.frames.size(), 131u);
    EXPECT_EQ(view.frames.front(), 0);
    EXPECT_EQ(view.frames.back(), 130);
    EXPECT_EQ(TickCues(), 9);
    EXPECT_EQ(tickFrames, (std::vector<int>{33, 45, 57, 69, 81, 93, 105, 117, 129}));
    for (const auto& r : sound.played) {
        EXPECT_EQ(r.wait, core::Wait::Async);
        EXPECT_EQ(r.fallback, core::Fallback::Silent);
    }
}

TEST_F(AnimationTest, PacedBySpinSpeedOnTheClock) {
    Machine().SpinSpeed = 25;
    const auto start = clock.tickMs();
    std::vector<std::uint32_t> times;
    view.onFrame = [&](int) { times.push_back(clock.tickMs()); };
    PlaySpinAnimation();
    ASSERT_EQ(times.size(), 131u);
    EXPECT_EQ(times[0], start + 26);
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_EQ(times[i] - times[i - 1], 26u);
}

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
        Machine().SpinSpeed = std::int16_t(c.spinSpeed);
        std::vector<std::uint32_t> times, took;
        view.onFrame = [&](int frame) {
            times.push_back(clock.tickMs());
            took.push_back(frame == c.slowFrame ? c.slowMs : c.drawMs);
            clock.advance(took.back());
        };
        PlaySpinAnimation();
        ASSERT_EQ(times.size(), 131u);
        for (std::size_t i = 1; i < times.size(); ++i)
            ASSERT_EQ(times[i] - times[i - 1],
                      std::max<std::uint32_t>(took[i - 1], c.spinSpeed + 1))
                << "frame " << i;
    }
}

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
    Machine().SpinSpeed = 10;
    std::vector<std::uint32_t> times;
    view.onFrame = [&](int) { times.push_back(late.tickMs()); };
    const std::uint32_t start = late.tickMs();
    PlaySpinAnimation();
    core::setClock(&clock);
    ASSERT_EQ(times.size(), 131u);
    EXPECT_EQ(times.back() - start, 131u * 11u + 1u) << "only the last wake-up's slack shows";
}

TEST_F(AnimationTest, DimsButtonsDuringTheSpinAndCountsAutoSpin) {
    std::vector<int> facesDuring;
    view.onFrame = [&](int frame) {
        if (frame == 0)
            facesDuring.assign(view.buttonFaces, view.buttonFaces + 3);
    };
    PlaySpinAnimation();
    EXPECT_EQ(facesDuring, (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(std::vector<int>(view.buttonFaces, view.buttonFaces + 3),
              (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Machine().AutoSpinCount, 0) << "Auto Spin off leaves the count alone";
    Machine().AutoSpinOn = 1;
    PlaySpinAnimation();
    EXPECT_EQ(Machine().AutoSpinCount, 1);
}

TEST_F(AnimationTest, WithoutFramesTheTicksAndButtonsRemainAndNothingWaits) {
    view.framesShown = false;
    Machine().AutoSpinOn = 1;
    const auto start = clock.tickMs();
    PlaySpinAnimation();
    EXPECT_TRUE(view.frames.empty());
    EXPECT_EQ(clock.tickMs(), start) << "no frame is waited for";
    EXPECT_EQ(TickCues(), 9);
    EXPECT_EQ(view.count("face 0 2"), 1) << "dimmed for the spin";
    EXPECT_EQ(std::vector<int>(view.buttonFaces, view.buttonFaces + 3),
              (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Machine().AutoSpinCount, 1);
}

TEST_F(AnimationTest, NoTicksWhenMinimizedOrSoundOff) {
    view.minimized = true;
    PlaySpinAnimation();
    view.minimized = false;
    Machine().SoundOn = 0;
    PlaySpinAnimation();
    EXPECT_TRUE(sound.played.empty());
}

} // namespace
