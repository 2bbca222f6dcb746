// Bets and the spin cycle: from a button click to the settled result, with the
// free spins and the Auto Spin chain.
#include "engine/cycle.h"
#include "engine/controls.h"

#include "core/numbers.h"
#include "engine/cues.h"
#include "engine/machine_state.h"
#include "engine/machine_view.h"
#include "engine/play_events.h"
#include "engine/settle.h"
#include "engine/spin.h"
#include "engine/strips.h"

#include <algorithm>

namespace engine {

namespace {

const char* const kWagerNotAllowed = "Wager Not Allowed";
const char* const kAutoSpinOff = "Auto Spin Off";

void refuse(const std::string& title, const std::string& text) {
    machineView().showMessage(title, text, MessageIcon::Exclamation);
}

void bet(int coins) {
    auto& m = machineState();
    const Money amount = m.CoinValue * coins;
    if (m.Wager + amount > m.MaxWager) {
        refuse(kWagerNotAllowed,
               "You cannot wager more than 64 coins at a time.  At the current coin value of " +
                   m.CoinValueText + ", your maximum bet is $" +
                   core::formatNumber(m.MaxWager.dollars(), "#0.00") + ".");
        return;
    }
    if (m.Credits < amount) {
        refuse(kWagerNotAllowed, "You cannot wager more credits than you have!");
        return;
    }
    PlayBetSound();
    m.Wager += amount;
    m.Credits -= amount;
    m.TotalBets += amount;
    machineView().DrawStatusPanel();
    DrawLineBets();
    if (m.Wager >= m.MaxWager)
        MachineButtonClick(0);
}

// With no coins placed since the last spin, bets the last wager again.
// False when the spin must not go ahead.
bool placeSpinWager() {
    auto& m = machineState();
    if (m.Wager > 0)
        return true;
    if (m.LastWager <= 0) {
        refuse("No Wager Placed", "Place a bet before spinning!");
        return false;
    }
    if (m.Credits < m.LastWager) {
        refuse("Invalid Wager",
               "Your last wager is more than your available credits!  You need to borrow more "
               "credits or place a new wager.");
        if (m.AutoSpinOn == 1) {
            machineView().setAutoSpinTicked(false);
            m.AutoSpinOn = 0;
            refuse(kAutoSpinOff, "Auto Spin mode turned off due to lack of available "
                                 "credits.  Maybe you should borrow some credits!");
        }
        return false;
    }
    m.Wager = m.LastWager;
    m.Credits -= m.Wager;
    m.TotalBets += m.Wager;
    DrawLineBets();
    machineView().DrawStatusPanel();
    return true;
}

// Free spins earned by the spin just settled run within the same press, on
// the free-spin strips, at the earning spin's wager and line bets, for free.
void runFreeSpins() {
    auto& m = machineState();
    while (m.FreeSpinsLeft > 0) {
        machineView().showBonusSpinLabel(true);
        m.FreeSpinsLeft -= 1;
        m.Wager = m.LastWager;
        computeLineBets();
        if (m.InFreeSpin != 1) {
            m.InFreeSpin = 1;
            BuildWheels();
        }
        RunSpin();
    }
    machineView().showBonusSpinLabel(false);
    if (m.InFreeSpin != 0) {
        m.InFreeSpin = 0;
        BuildWheels();
    }
}

// A Spin press, and the Auto Spin chain that may follow it; each further
// spin of the chain is the Spin press's re-bet of the last wager.
void spinPress() {
    auto& m = machineState();
    bool spun = false;
    while (placeSpinWager()) {
        spun = true;
        beginPaidSpin();
        RunSpin();
        runFreeSpins();
        endPaidSpin();
        if (m.AutoSpinOn != 1)
            break;
        if (const auto reason = autoSpinStopReason()) {
            switchAutoSpinOff();
            // A message box rather than the banner: the banner may be switched off, is
            // blanked by the next spin and scrolls past unread, while a player who let
            // the machine spin on its own may have looked away. The box waits until it
            // is read, as the machine's other Auto Spin notice does; it is information,
            // not a warning, since the player asked for this stop.
            if (!reason->empty())
                machineView().showMessage(kAutoSpinOff, *reason, MessageIcon::Information);
            break;
        }
        if (m.SpinReady != 1)
            break;
    }
    if (spun)
        machineView().restartBannerIfOn();
}

} // namespace

std::array<std::int16_t, kLineCount> lineBetsFor(std::int64_t coins) {
    // A wager is at most 64 coins; anything else (no coin value, a corrupt
    // amount) must not overflow the int16 line bets.
    const std::int64_t held = std::clamp<std::int64_t>(coins, 0, 8 * 32767);
    std::array<std::int16_t, kLineCount> bets{};
    for (int k = 0; k < kLineCount; ++k)
        bets[std::size_t(k)] = std::int16_t(held / 8 + (k < held % 8 ? 1 : 0));
    return bets;
}

void computeLineBets() {
    auto& m = machineState();
    m.LineBets = lineBetsFor(m.CoinValue > 0 ? wholeUnits(m.Wager, m.CoinValue) : 0);
}

void DrawLineBets() {
    computeLineBets();
    machineView().drawCoinStacks();
}

void MachineButtonClick(int index) {
    if (machineState().SpinReady != 1)
        return;
    switch (index) {
    case 0:
        spinPress();
        break;
    case 1:
        bet(1);
        break;
    case 2:
        bet(8);
        break;
    default:
        break;
    }
}

void RunSpin() {
    auto& m = machineState();
    SetMenusEnabled(false);
    m.LastWager = m.Wager;
    machineView().ClearBanner();
    ComputeSpin();
    machineView().setButtonsEnabled(false);
    machineView().DrawSpinCount();
    PlaySpinAnimation();
    SettleSpin();
}

} // namespace engine
