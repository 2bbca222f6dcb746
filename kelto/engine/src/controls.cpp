// Auto Spin, the Win Stop Value and what the mouse and keys do to the machine
// buttons.
#include "engine/controls.h"

#include "engine/cycle.h"

#include "core/numbers.h"
#include "engine/machine_state.h"
#include "engine/machine_view.h"

#include <cmath>
#include <limits>

namespace engine {

void switchAutoSpinOff() {
    auto& m = machineState();
    machineView().setAutoSpinTicked(false);
    m.AutoSpinOn = 0;
    m.AutoSpinCount = 0;
}

namespace {

// Pressed pictures show only once there is something to spin.
bool hasWager() {
    const auto& m = machineState();
    return m.Wager > 0 || m.LastWager > 0;
}

void dimAllButtons() {
    machineView().setButtonFace(MachineButton::Spin, ButtonFace::Dimmed);
    machineView().setButtonFace(MachineButton::Bet1, ButtonFace::Dimmed);
    machineView().setButtonFace(MachineButton::Bet8, ButtonFace::Dimmed);
}

} // namespace

void toggleAutoSpin() {
    auto& m = machineState();
    if (m.AutoSpinOn == 1) {
        switchAutoSpinOff();
        return;
    }
    machineView().setAutoSpinTicked(true);
    m.AutoSpinOn = 1;
    m.WinStopValue = winStopValueFromText(machineView().askWinStopValue());
    m.AutoSpinCount = 0;
}

std::int32_t winStopValueFromText(std::string_view text) {
    const double v = core::roundHalfEven(core::readNumber(text));
    if (std::isnan(v))
        return 0;
    // Beyond the int32 range the value is clamped: a huge entry still means
    // "only stop for a huge win".
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (v <= lo)
        return std::numeric_limits<std::int32_t>::min();
    if (v >= hi)
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(v);
}

void machineMouseDown(MachineButton button, bool enabled) {
    if (enabled && hasWager())
        machineView().setButtonFace(button, ButtonFace::Pressed);
}

void machineMouseUp(MachineButton button, bool enabled) {
    // Spin keeps its pressed face: the spin that follows sets and restores it.
    if (button == MachineButton::Spin || !enabled || !hasWager())
        return;
    machineView().setButtonFace(button, ButtonFace::Normal);
}

std::optional<MachineKey> machineKeyForCode(int virtualKey) {
    if (virtualKey == 13)
        return MachineKey::Enter;
    if (virtualKey == 66 || virtualKey == 92)
        return MachineKey::Bet1;
    // The 8 of the main keys or of the keypad: the machine gave Bet 8 no key.
    if (virtualKey == 56 || virtualKey == 104)
        return MachineKey::Bet8;
    return std::nullopt;
}

bool machineKeyDown(MachineKey key, KeyTarget target, bool bet8Enabled) {
    if (target == KeyTarget::MachineWindow && !bet8Enabled)
        return false;
    if (key == MachineKey::Enter) {
        if (hasWager())
            machineView().setButtonFace(MachineButton::Spin, ButtonFace::Pressed);
        return true;
    }
    machineView().setButtonFace(key == MachineKey::Bet8 ? MachineButton::Bet8 : MachineButton::Bet1,
                                ButtonFace::Pressed);
    return true;
}

bool machineKeyRelease(MachineKey key, KeyTarget target, bool bet8Enabled) {
    if (target == KeyTarget::MachineWindow && !bet8Enabled)
        return false;
    if (key == MachineKey::Enter) {
        if (target == KeyTarget::PictureStore && hasWager())
            dimAllButtons();
        MachineButtonClick(0);
        return true;
    }
    const bool eight = key == MachineKey::Bet8;
    machineView().setButtonFace(eight ? MachineButton::Bet8 : MachineButton::Bet1,
                                ButtonFace::Normal);
    MachineButtonClick(eight ? 2 : 1);
    return true;
}

} // namespace engine
