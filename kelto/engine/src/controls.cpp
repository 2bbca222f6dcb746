// Auto Spin, the Win Stop Value and what the mouse and keys do to the machine
// buttons.
#include "engine/controls.h"

#include "engine/cycle.h"

#include "core/numbers.h"
#include "engine/machine_state.h"
#include "engine/machine_view.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace engine {

// Clears the menu tick, the flag and the counter together, so the next chain counts its spins from
// zero. spinPress uses it for a stop found by autoSpinStopReason.
void switchAutoSpinOff() {
    auto& m = machineState();
    machineView().setAutoSpinTicked(false);
    m.AutoSpinOn = 0;
    m.AutoSpinCount = 0;
}

namespace {

// Pressed pictures show only once there is something to spin.
bool hasWager() {
    // True when a spin can go ahead either with coins already placed or by re-betting LastWager.
    const auto& m = machineState();
    return m.Wager > 0 || m.LastWager > 0;
}

void dimAllButtons() {
    machineView().setButtonFace(MachineButton::Spin, ButtonFace::Dimmed);
    machineView().setButtonFace(MachineButton::Bet1, ButtonFace::Dimmed);
    machineView().setButtonFace(MachineButton::Bet8, ButtonFace::Dimmed);
}

} // namespace

// Only AutoSpinOn == 1 counts as on, so any other value turns Auto Spin on. Turning on asks the
// player for a win stop value each time and replaces the stored one.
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

// A NaN result gives 0, which winStopReached reads as no win stop.
std::int32_t winStopValueFromText(std::string_view text) {
    const double v = core::roundHalfEven(core::readNumber(text));
    if (std::isnan(v))
        return 0;
    // Beyond the int32 range the value is clamped: a huge entry still means
    // "only stop for a huge win".
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    // Each bound of int32 is exact as a double, so these checks keep the conversion below to
    // values strictly inside the range.
    if (v <= lo)
        return std::numeric_limits<std::int32_t>::min();
    if (v >= hi)
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(v);
}

// A WinStopValue of zero turns the check off. Otherwise any win at or above it returns true.
bool winStopReached(Money win) {
    const auto& m = machineState();
    return m.WinStopValue != 0 && win >= Money(m.WinStopValue);
}

namespace {

// An amount as a player types it: blanks around it, an optional "$" (when `dollars`),
// digits with or without thousands commas, and at most two decimals. Nothing else,
// so "12abc", "-5" and "1e9" are refused rather than read as part of a number.
std::optional<std::int64_t> centsFromText(std::string_view text, bool dollars) {
    // Leading and trailing blanks are trimmed before "$" is looked for, so " $5 " reads but "$ 5"
    // is refused.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (dollars && !text.empty() && text.front() == '$')
        text.remove_prefix(1);
    std::int64_t whole = 0;
    int digits = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != '.'; ++i) {
        const char c = text[i];
        // A comma is skipped only after a digit, so ",5" is refused while "1,000" reads as 1000.
        // Commas don't count toward the digit limit.
        if (c == ',' && digits > 0)
            continue;
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        // Fourteen digits are far past every limit; more could overflow.
        if (++digits > 14)
            return std::nullopt;
        // With at most 14 digits, whole stays below 10^14, and whole * 100 stays far inside int64.
        whole = whole * 10 + (c - '0');
    }
    std::int64_t cents = 0;
    int decimals = 0;
    if (i < text.size()) {
        // A second '.' or any other non-digit after the point is refused.
        for (++i; i < text.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i])) || ++decimals > 2)
                return std::nullopt;
            cents = cents * 10 + (text[i] - '0');
        }
        // One decimal is tenths, so ".5" becomes 50 cents. Worked through: "$1,234.5" gives 1234 *
        // 100 + 50 = 123450.
        if (decimals == 1)
            cents *= 10;
    }
    // Refuses empty text and a lone ".". "5." reads as 500, and ".75" reads as 75.
    if (digits == 0 && decimals == 0)
        return std::nullopt;
    return whole * 100 + cents;
}

std::string dollarsText(Money amount) {
    return "$" + core::formatNumber(amount.dollars(), "#,##0.00");
}

} // namespace

// Checks spins, then credit floor, then win stop, and returns at the first bad field. In that case
// badField and problem are set and settings stay unset. Spins are read without "$" and must be
// whole, so "5.00" is 5 but "5.5" is refused.
AutoSpinSettingsReading readAutoSpinSettings(std::string_view spins, std::string_view creditFloor,
                                             std::string_view winStop) {
    AutoSpinSettingsReading reading;
    AutoSpinSettings settings;
    const auto spinCents = centsFromText(spins, false);
    if (!spinCents || *spinCents % 100 != 0 || *spinCents < 100 ||
        *spinCents > kAutoSpinMaxSpins * 100) {
        reading.badField = AutoSpinField::Spins;
        reading.problem =
            "Spins must be a whole number from 1 to " + std::to_string(kAutoSpinMaxSpins) + ".";
        return reading;
    }
    settings.limits.spins = int(*spinCents / 100);
    const auto floorCents = centsFromText(creditFloor, true);
    // The floor may carry cents. $0.00 means no floor, as autoSpinStopReason only tests a floor
    // above zero.
    if (!floorCents || *floorCents > kAutoSpinMaxFloor.cents()) {
        reading.badField = AutoSpinField::CreditFloor;
        reading.problem = "The credit floor must be an amount in dollars and cents from $0.00 "
                          "(off) to " +
                          dollarsText(kAutoSpinMaxFloor) + ".";
        return reading;
    }
    settings.limits.creditFloor = Money::fromCents(*floorCents);
    const auto stopCents = centsFromText(winStop, true);
    // The int64 cast comes before the multiplication by 100, so the limit product can't overflow
    // int.
    if (!stopCents || *stopCents % 100 != 0 || *stopCents > std::int64_t(kMaxWinStopValue) * 100) {
        reading.badField = AutoSpinField::WinStop;
        reading.problem = "The win stop value must be a whole number of dollars from 0 (off) to " +
                          core::formatNumber(kMaxWinStopValue, "#,##0") + ".";
        return reading;
    }
    settings.winStopValue = std::int32_t(*stopCents / 100);
    reading.settings = settings;
    return reading;
}

// Pairs the stored limits with the win stop value. The three text functions below turn it into
// text that readAutoSpinSettings reads back.
AutoSpinSettings autoSpinSettings() {
    const auto& m = machineState();
    return {m.autoSpinLimits, m.WinStopValue};
}

std::string spinsText(const AutoSpinSettings& settings) {
    return std::to_string(settings.limits.spins);
}

// Has no "$" and no grouping. centsFromText accepts this form for the floor.
std::string creditFloorText(const AutoSpinSettings& settings) {
    return core::formatNumber(settings.limits.creditFloor.dollars(), "0.00");
}

std::string winStopText(const AutoSpinSettings& settings) {
    return std::to_string(settings.winStopValue);
}

// Stores the settings as given. readAutoSpinSettings is where they are checked.
void applyAutoSpinSettings(const AutoSpinSettings& settings) {
    auto& m = machineState();
    m.autoSpinLimits = settings.limits;
    m.WinStopValue = settings.winStopValue;
}

// nullopt means Auto Spin continues. A string means stop, and spinPress shows no message when the
// string is empty. The floor is tested first: with a $5.00 floor, credits of exactly $5.00 stop
// the chain.
std::optional<std::string> autoSpinStopReason() {
    const auto& m = machineState();
    const Money floor = m.autoSpinLimits.creditFloor;
    if (floor > 0 && m.Credits <= floor)
        return "Auto Spin stopped: credits at or below " + dollarsText(floor) + ".";
    if (m.AutoSpinCount >= m.autoSpinLimits.spins) {
        // The machine's own end after 200 spins has always passed without a word.
        if (m.autoSpinLimits.spins >= kAutoSpinMaxSpins)
            return std::string();
        const int played = m.AutoSpinCount;
        return "Auto Spin stopped: " + std::to_string(played) +
               (played == 1 ? " spin played." : " spins played.");
    }
    return std::nullopt;
}

// The face changes only for an enabled button when hasWager is true.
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

// Any code not listed gives nullopt, so the key is left unhandled.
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

// The return value says whether the key was taken. Over the machine window, nothing is taken while
// Bet 8 is disabled. Enter shows Spin pressed only with a wager, but the bet keys show pressed
// regardless.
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
        // Over the picture store, all buttons are dimmed before the spin starts, and only when
        // there is a wager to spin.
        if (target == KeyTarget::PictureStore && hasWager())
            dimAllButtons();
        MachineButtonClick(0);
        return true;
    }
    const bool eight = key == MachineKey::Bet8;
    // The face returns to normal before the click, because bet(8) may reach the maximum wager and
    // start a spin from inside the click.
    machineView().setButtonFace(eight ? MachineButton::Bet8 : MachineButton::Bet1,
                                ButtonFace::Normal);
    MachineButtonClick(eight ? 2 : 1);
    return true;
}

} // namespace engine
