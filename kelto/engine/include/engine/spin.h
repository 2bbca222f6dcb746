// The outcome and motion of a spin: ComputeSpin fixes every stop and writes the
// whole frame schedule before anything moves; PlaySpinAnimation replays it.
#pragma once

namespace engine {

// Frame at which wheel `wheel` comes to rest (33, 45, ..., 129).
constexpr int stopFrame(int wheel) {
    return 12 * wheel + 33;
}
bool isStopFrame(int frame);

// Left, top of wheel `wheel`'s window on the machine window.
constexpr int wheelX(int wheel) {
    return 170 + 80 * (wheel % 3);
}
constexpr int wheelY(int wheel) {
    return 67 + 112 * (wheel / 3);
}

// Frame 130 as the machine window shows it before the first spin.
void setRestingFrame();

// Reseeds, counts the spin, draws the nine stops and writes WheelStops, and
// SpinFrames 0..130 for a window that shows them.
void ComputeSpin();

// Dims the buttons, draws frames 0..130 paced by the clock with a tick at each
// wheel stop, restores the buttons and counts the spin for Auto Spin. A window
// that shows no frames hears the nine ticks without waiting.
void PlaySpinAnimation();

} // namespace engine
