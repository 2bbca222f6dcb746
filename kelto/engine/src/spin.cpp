#include "engine/spin.h"

#include "core/clock.h"
#include "core/random.h"
#include "engine/cues.h"
#include "engine/machine_state.h"
#include "engine/machine_view.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

namespace {

// Rows the window moves down the strip per frame at braking step e (e >= 2),
// before the constant 18 the schedule takes off every frame.
constexpr int brakingStep(int e) {
    if (e <= 5)
        return -32;
    if (e <= 8)
        return -16;
    if (e <= 24)
        return -8;
    if (e <= 27)
        return -4;
    return -2;
}

constexpr int kLastStep = 34; // a wheel's own step number at its stop frame

// Rows travelled from the last blur frame up to step e: 924 (14 positions) at
// e = 34. Every offset stays within one turn of the strip, so adding 1320 once
// when it goes below 0 is the same as reducing it modulo 1320.
constexpr std::array<int, kLastStep + 1> kBrakingDrop = [] {
    std::array<int, kLastStep + 1> drop{};
    for (int e = 2; e <= kLastStep; ++e)
        drop[std::size_t(e)] = drop[std::size_t(e - 1)] - brakingStep(e) + 18;
    return drop;
}();
static_assert(kBrakingDrop[kLastStep] == 14 * 66);

using WheelFrames = std::array<std::array<std::int16_t, kFrameCount>, 3>;
constexpr int kLastBlurFrame = 12 * (kWheelCount - 1); // wheel 8 blurs longest

// The first wheel still blurring in frame f: wheel w blurs in frames 0..12w.
constexpr int firstBlurWheel(int frame) {
    return (frame + 11) / 12;
}

// The blur positions are drawn frame by frame with the wheels inside each frame,
// the order every script of draws relies on.
constexpr int kBlurDraws = [] {
    int draws = 0;
    for (int f = 0; f <= kLastBlurFrame; ++f)
        draws += kWheelCount - firstBlurWheel(f);
    return draws;
}();
static_assert(kBlurDraws == 441);

using BlurDraws = std::array<double, kBlurDraws>;

// A draw's strip position.
std::int16_t blurPosition(double r) {
    // r in [0, 1): truncation is floor; the clamp keeps a faulty source on the strip.
    return std::int16_t(std::clamp(int(r * 20), 0, kStripPositions - 1));
}

// The window offset that shows strip position p centred.
constexpr std::int16_t centredOffset(int p) {
    return std::int16_t(p * 66 + 36 - 18);
}

// The offset `e` braking steps after the last blur frame's `start`.
constexpr int brakingOffset(int start, int e) {
    const int offset = start - kBrakingDrop[std::size_t(e)];
    return offset < 0 ? offset + 1320 : offset;
}

// The braking steps 2..34 from each last blur position: they depend on nothing
// else, so a wheel's braking is a copy.
constexpr int kBrakingFrames = kLastStep - 1;
constexpr auto kBrakingFrom = [] {
    std::array<std::array<std::int16_t, kBrakingFrames>, kStripPositions> steps{};
    for (int p = 0; p < kStripPositions; ++p)
        for (int e = 2; e <= kLastStep; ++e)
            steps[std::size_t(p)][std::size_t(e - 2)] =
                std::int16_t(brakingOffset(centredOffset(p), e));
    return steps;
}();

// kBlurDraw[w][f]: which draw is wheel w's position in its blur frame f.
constexpr auto kBlurDraw = [] {
    std::array<std::array<std::int16_t, kLastBlurFrame + 1>, kWheelCount> drawn{};
    int n = 0;
    for (int f = 0; f <= kLastBlurFrame; ++f)
        for (int w = firstBlurWheel(f); w < kWheelCount; ++w)
            drawn[std::size_t(w)][std::size_t(f)] = std::int16_t(n++);
    return drawn;
}();

// The window offsets of the blur frames, in the order drawn.
using BlurOffsets = std::array<std::int16_t, kBlurDraws>;

std::int16_t blurOffset(double r) {
    return centredOffset(blurPosition(r));
}

// One wheel's motion: a fresh centred position in every blur frame, then the
// braking steps down to its stop, then standing still; its window never moves.
void scheduleWheel(WheelFrames& frames, int wheel, const BlurOffsets& blur) {
    frames[FrameX].fill(std::int16_t(wheelX(wheel)));
    frames[FrameY].fill(std::int16_t(wheelY(wheel)));
    auto& offsets = frames[FrameOffset];
    const auto& drawn = kBlurDraw[std::size_t(wheel)];
    const auto lastBlur = std::size_t(12 * wheel);
    const int lastPosition = (blur[std::size_t(drawn[lastBlur])] - centredOffset(0)) / 66;
    const auto& braking = kBrakingFrom[std::size_t(lastPosition)];
    offsets.fill(braking.back()); // the whole row, then the moving frames over it
    for (std::size_t f = 0; f <= lastBlur; ++f)
        offsets[f] = blur[std::size_t(drawn[f])];
    std::copy(braking.begin(), braking.end(), offsets.begin() + std::ptrdiff_t(lastBlur) + 1);
}

// The offsets are worked out in the order drawn, in one loop that vectorizes,
// and then picked out wheel by wheel.
void scheduleWheels(const BlurDraws& draws) {
    BlurOffsets blur;
    std::transform(draws.begin(), draws.end(), blur.begin(), blurOffset);
    for (int w = 0; w < kWheelCount; ++w)
        scheduleWheel(machineState().SpinFrames[std::size_t(w)], w, blur);
}

// The strip position wheel `wheel` stops at, as its schedule ends: it follows
// from the position drawn for its last blur frame alone.
std::int16_t stopPosition(int wheel, const BlurDraws& draws) {
    const auto lastBlurDraw = kBlurDraw[std::size_t(wheel)][std::size_t(12 * wheel)];
    const int p = blurPosition(draws[std::size_t(lastBlurDraw)]);
    return std::int16_t(kBrakingFrom[std::size_t(p)].back() / 66);
}

void setAllFaces(ButtonFace face) {
    auto& view = machineView();
    view.setButtonFace(MachineButton::Spin, face);
    view.setButtonFace(MachineButton::Bet1, face);
    view.setButtonFace(MachineButton::Bet8, face);
}

// A sleeping wait may wake this many milliseconds after its deadline.
constexpr std::uint32_t kSleepSlackMs = 2;

// Waits until more than `spinSpeed` ms have passed since `last`, without
// handling events, and returns the tick count the next frame is paced from.
// Waking a millisecond or two late is the sleep's own slack, not a late frame:
// pacing then counts from the deadline, so the 131 frames keep their exact
// total. A frame late for a real reason (a slow draw, a dialog opened mid-spin)
// paces the next one from the moment it went out.
std::uint32_t waitForFrame(std::uint32_t last, int spinSpeed) {
    auto& clock = core::clock();
    const std::uint32_t due = last + std::uint32_t(spinSpeed) + 1;
    clock.sleepUntil(last + std::uint32_t(spinSpeed));
    const std::uint32_t now = clock.tickMs();
    return now - due <= kSleepSlackMs ? due : now;
}

} // namespace

bool isStopFrame(int frame) {
    return frame >= 33 && frame <= 129 && (frame - 33) % 12 == 0;
}

void setRestingFrame() {
    for (int w = 0; w < kWheelCount; ++w) {
        auto& f = machineState().SpinFrames[std::size_t(w)];
        f[FrameX][kRestingFrame] = std::int16_t(wheelX(w));
        f[FrameY][kRestingFrame] = std::int16_t(wheelY(w));
        f[FrameOffset][kRestingFrame] = std::int16_t(w % 2 == 1 ? 5 * 66 + 16 : 8 * 66 + 16);
    }
}

void ComputeSpin() {
    auto& m = machineState();
    core::rng().reseedFromClock();
    m.SpinCount += 1;
    BlurDraws draws;
    core::rng().nextMany(draws);
    // A window without frames (a simulator's) needs the stops alone.
    if (machineView().showsSpinFrames())
        scheduleWheels(draws);
    for (int w = 0; w < kWheelCount; ++w)
        m.WheelStops[std::size_t(w)] = stopPosition(w, draws);
}

namespace {

void playFrames(MachineView& view) {
    std::uint32_t t = core::clock().tickMs();
    for (int n = 0; n < kFrameCount; ++n) {
        t = waitForFrame(t, machineState().SpinSpeed);
        view.drawSpinFrame(n);
        if (isStopFrame(n))
            PlayTickSound();
        view.processEvents();
    }
}

} // namespace

void PlaySpinAnimation() {
    auto& view = machineView();
    setAllFaces(ButtonFace::Dimmed);
    if (view.showsSpinFrames())
        playFrames(view);
    else
        for (int w = 0; w < kWheelCount; ++w)
            PlayTickSound(); // the wheels still stop, one tick each, with no time between
    setAllFaces(ButtonFace::Normal);
    auto& m = machineState();
    if (m.AutoSpinOn == 1)
        m.AutoSpinCount += 1;
}

} // namespace engine
