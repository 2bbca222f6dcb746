// Auto Spin and its Win Stop Value, and what the mouse and the keys do to the three
// machine buttons.
#pragma once

#include "engine/machine_view.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Auto Play > Auto Spin.
void toggleAutoSpin();
// Unticks Auto Spin and clears its count, as its menu item does.
void switchAutoSpinOff();
// The Win Stop Value typed in the dialog: the number at the start of the
// text, rounded half to even, clamped to the int32 range.
std::int32_t winStopValueFromText(std::string_view text);

// Mouse on a machine button; `enabled` is the button's enabled state.
void machineMouseDown(MachineButton button, bool enabled);
void machineMouseUp(MachineButton button, bool enabled);

// Keys: Enter spins, B (or virtual-key 92) bets one coin, 8 bets eight. The
// machine window handles them only while Bet 8 is enabled; the hidden picture
// stores always, and dim the buttons before an Enter spin.
enum class MachineKey { Enter, Bet1, Bet8 };
enum class KeyTarget { MachineWindow, PictureStore };
std::optional<MachineKey> machineKeyForCode(int virtualKey);
// Returns true when the key is consumed.
bool machineKeyDown(MachineKey key, KeyTarget target, bool bet8Enabled);
// Enter's character, or the key up of the Bet 1 key.
bool machineKeyRelease(MachineKey key, KeyTarget target, bool bet8Enabled);

} // namespace engine
