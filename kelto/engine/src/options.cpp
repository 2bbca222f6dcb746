#include "engine/options.h"

#include "engine/cycle.h"
#include "engine/machine_state.h"

#include <cmath>

namespace engine {

namespace {

template <typename Table> bool InMenu(const Table& table, int index) {
    return index >= 0 && index < int(table.size());
}

} // namespace

Money MaxWagerFor(int coinIndex) {
    return InMenu(kCoinChoices, coinIndex) ? kCoinChoices[std::size_t(coinIndex)].value * kMaxCoins
                                           : Money(0);
}

int CoinIndexOf(double dollars) {
    for (std::size_t i = 0; i < kCoinChoices.size(); ++i)
        if (std::abs(kCoinChoices[i].value.dollars() - dollars) < 1e-9)
            return int(i);
    return -1;
}

void ApplyCoinValue(int coinIndex) {
    if (!InMenu(kCoinChoices, coinIndex))
        return;
    auto& m = Machine();
    m.Choices.coinValue = coinIndex;
    m.CoinValue = kCoinChoices[std::size_t(coinIndex)].value;
    m.CoinValueText = kCoinChoices[std::size_t(coinIndex)].text;
    m.MaxWager = MaxWagerFor(coinIndex);
}

bool SetCoinValue(int coinIndex) {
    if (!InMenu(kCoinChoices, coinIndex))
        return false;
    auto& m = Machine();
    m.Wager = 0;
    m.LastWager = 0;
    ApplyCoinValue(coinIndex);
    ComputeLineBets();
    return true;
}

bool SetSpinSpeed(int speedIndex) {
    if (!InMenu(kSpeedChoices, speedIndex))
        return false;
    auto& m = Machine();
    m.Choices.spinSpeed = speedIndex;
    m.SpinSpeed = kSpeedChoices[std::size_t(speedIndex)].milliseconds;
    return true;
}

bool SetBannerChoice(int bannerIndex) {
    if (bannerIndex != 0 && bannerIndex != 1)
        return false;
    Machine().Choices.banner = bannerIndex;
    return true;
}

bool SetPayLinesShown(int index) {
    if (index != 0 && index != 1)
        return false;
    Machine().PayLinesShown = index == 0 ? 1 : 0;
    return true;
}

bool SetDigitColor(int colorIndex) {
    if (!InMenu(kDigitColors, colorIndex))
        return false;
    Machine().DigitColor = std::int16_t(colorIndex);
    return true;
}

bool Borrow(int borrowIndex) {
    if (!InMenu(kBorrowChoices, borrowIndex))
        return false;
    auto& m = Machine();
    m.CreditsIn += kBorrowChoices[std::size_t(borrowIndex)].dollars;
    m.Credits += kBorrowChoices[std::size_t(borrowIndex)].dollars;
    return true;
}

} // namespace engine
