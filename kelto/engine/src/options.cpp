/*
 * Applies the player's menu choices to the machine state: each setter checks its index against the
 * matching menu table and returns false, changing nothing, when it is out of range. Choosing a
 * coin through setCoinValue clears both wagers, sets the coin and the maximum wager, and
 * recomputes the line bets; applyCoinValue alone leaves the wager and the bets as they are.
 * Borrowing adds the chosen amount both to the credits and to the credits-in total.
 */
#include "engine/options.h"

#include "engine/cycle.h"
#include "engine/machine_state.h"

#include <cmath>

namespace engine {

namespace {

// A negative index fails before the comparison with the size.
template <typename Table> bool inMenu(const Table& table, int index) {
    return index >= 0 && index < int(table.size());
}

} // namespace

Money maxWagerFor(int coinIndex) {
    return inMenu(kCoinChoices, coinIndex) ? kCoinChoices[std::size_t(coinIndex)].value * kMaxCoins
                                           : Money(0);
}

// Matches within 1e-9 dollars, so rounding in the given amount still finds its choice; -1 means no
// coin matches.
int coinIndexOf(double dollars) {
    for (std::size_t i = 0; i < kCoinChoices.size(); ++i)
        if (std::abs(kCoinChoices[i].value.dollars() - dollars) < 1e-9)
            return int(i);
    return -1;
}

void applyCoinValue(int coinIndex) {
    if (!inMenu(kCoinChoices, coinIndex))
        return;
    auto& m = machineState();
    m.choices.coinValue = coinIndex;
    m.CoinValue = kCoinChoices[std::size_t(coinIndex)].value;
    m.CoinValueText = kCoinChoices[std::size_t(coinIndex)].text;
    m.MaxWager = maxWagerFor(coinIndex);
}

bool setCoinValue(int coinIndex) {
    if (!inMenu(kCoinChoices, coinIndex))
        return false;
    auto& m = machineState();
    m.Wager = 0;
    m.LastWager = 0;
    applyCoinValue(coinIndex);
    computeLineBets();
    return true;
}

bool setSpinSpeed(int speedIndex) {
    if (!inMenu(kSpeedChoices, speedIndex))
        return false;
    auto& m = machineState();
    m.choices.spinSpeed = speedIndex;
    m.SpinSpeed = kSpeedChoices[std::size_t(speedIndex)].milliseconds;
    return true;
}

bool setBannerChoice(int bannerIndex) {
    if (bannerIndex != 0 && bannerIndex != 1)
        return false;
    machineState().choices.banner = bannerIndex;
    return true;
}

bool setPayLinesShown(int index) {
    if (index != 0 && index != 1)
        return false;
    // The index is inverted: index 0 sets pay lines shown to 1, index 1 sets it to 0.
    machineState().PayLinesShown = index == 0 ? 1 : 0;
    return true;
}

bool setDigitColor(int colorIndex) {
    if (!inMenu(kDigitColors, colorIndex))
        return false;
    machineState().DigitColor = std::int16_t(colorIndex);
    return true;
}

bool borrow(int borrowIndex) {
    if (!inMenu(kBorrowChoices, borrowIndex))
        return false;
    auto& m = machineState();
    m.CreditsIn += kBorrowChoices[std::size_t(borrowIndex)].dollars;
    m.Credits += kBorrowChoices[std::size_t(borrowIndex)].dollars;
    return true;
}

} // namespace engine
