// Auto Spin and its Win Stop Value, and what the mouse and the keys do to the three
// machine buttons.
#pragma once

#include "engine/machine_view.h"
#include "engine/options.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Auto Play > Auto Spin.
void toggleAutoSpin();
// Unticks Auto Spin and clears its count, as its menu item does.
void switchAutoSpinOff();
// The Win Stop Value typed in the dialog: the number at the start of the
// text, rounded half to even, clamped to the int32 range.
std::int32_t winStopValueFromText(std::string_view text);

// True when a win of `win` is at or above a non-zero Win Stop Value: the Payoffs
// window then waits for the player, and the Auto Spin chain goes on once it closes.
bool winStopReached(Money win);

// The three limits of Auto Play > Auto Spin Settings, as the dialog edits them.
struct AutoSpinSettings {
    AutoSpinLimits limits;
    std::int32_t winStopValue = 0; // whole dollars; 0 is off
    bool operator==(const AutoSpinSettings&) const = default;
};
// The largest Win Stop Value the settings take: what the machine's field holds.
inline constexpr std::int32_t kMaxWinStopValue = 2'147'483'647;
enum class AutoSpinField { Spins = 0, CreditFloor = 1, WinStop = 2 };
// The settings read from the dialog's three boxes, or the first box that cannot be
// read, with a message that tells the player what it takes.
struct AutoSpinSettingsReading {
    std::optional<AutoSpinSettings> settings;
    AutoSpinField badField = AutoSpinField::Spins;
    std::string problem;
};
// Spins: a whole number from 1 to 200. Credit floor: dollars and cents from 0 (off)
// to $99,999,999.99. Win stop: whole dollars from 0 (off) to 2,147,483,647. Blanks
// around a number, a leading "$" and thousands commas are fine; anything else is not.
AutoSpinSettingsReading readAutoSpinSettings(std::string_view spins, std::string_view creditFloor,
                                             std::string_view winStop);
// The machine's settings now, and the texts the dialog's boxes start with.
AutoSpinSettings autoSpinSettings();
std::string spinsText(const AutoSpinSettings& settings);
std::string creditFloorText(const AutoSpinSettings& settings);
std::string winStopText(const AutoSpinSettings& settings);
void applyAutoSpinSettings(const AutoSpinSettings& settings);
// Whether the chain must end after the spin just played: nothing while it may go on,
// else the one line the player is told why. The machine's own end after 200 spins
// comes with an empty line: it has always passed without a word.
std::optional<std::string> autoSpinStopReason();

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
