// The values a new game starts with, and the choices of the Options and Bank menus
// that change the machine: coin value, spin speed, banner and borrowing. The engine
// keeps and applies the choices (MachineState::Choices); the menus are built from
// these tables and only show what the engine holds.
#pragma once

#include "engine/money.h"

#include <array>
#include <cstdint>

namespace engine {

// Every start, New Game and fresh saved slot begins with these.
inline constexpr Money kStartCredits = 1000;
inline constexpr std::int16_t kStartBonusNeedA = 1; // watermelon lines
inline constexpr std::int16_t kStartBonusNeedB = 3; // grapes lines
inline constexpr std::int16_t kStartBonusNeedC = 2; // apple lines
inline constexpr std::int16_t kStartPoolNeed = 3;   // bolt lines

inline constexpr int kMaxCoins = 64; // the largest wager, in coins

struct CoinChoice {
    Money value;
    const char* text; // as the menu and the refusal messages show it
};
// Options > Bet Amount, in menu order.
inline constexpr std::array<CoinChoice, 5> kCoinChoices{{
    {1.00, "$1.00"},
    {0.50, "50\u00a2"},
    {0.25, "25\u00a2"},
    {0.10, "10\u00a2"},
    {0.05, "5\u00a2"},
}};
struct SpeedChoice {
    std::int16_t milliseconds; // between frames of the spin animation
    const char* text;
};
// Options > Spin Speed, in menu order.
inline constexpr std::array<SpeedChoice, 4> kSpeedChoices{{
    {10, "Very Fast"},
    {25, "Fast"},
    {40, "Medium"},
    {60, "Slow"},
}};
struct BorrowChoice {
    int dollars;
    const char* text;
};
// Bank > Borrow, in menu order.
inline constexpr std::array<BorrowChoice, 5> kBorrowChoices{{
    {1000, "$1000"},
    {500, "$500"},
    {250, "$250"},
    {100, "$100"},
    {50, "$50"},
}};

// Options > Digit Colors: the colour rows of the digit pictures, in menu order.
inline constexpr std::array<const char*, 7> kDigitColors{"Blue", "Cyan",  "Green", "Purple",
                                                         "Red",  "White", "Yellow"};

// The choices a saved game keeps, as item indexes of their menus. The defaults are
// the start-up items: 25 cents, banner on, fast.
struct OptionChoices {
    int coinValue = 2;
    int banner = 0; // 0 on, 1 off
    int spinSpeed = 1;
    bool operator==(const OptionChoices&) const = default;
};
inline constexpr OptionChoices kStartChoices{};

// The options a saved game does not keep, as every start-up sets them.
inline constexpr std::int16_t kStartDigitColor = 2; // green
inline constexpr std::int16_t kStartPayLinesShown = 1;
inline constexpr std::int16_t kStartSoundOn = 1;

// Auto Play > Auto Spin Settings: when a chain of automatic spins ends by itself.
// The defaults are the machine's own: 200 spins and no credit floor. The third
// limit, a single win at or above a value, is MachineState::WinStopValue.
inline constexpr int kAutoSpinMaxSpins = 200;
// The largest credit floor the settings take: beyond any credits a player holds.
inline constexpr Money kAutoSpinMaxFloor = Money::fromCents(9'999'999'999);
struct AutoSpinLimits {
    int spins = kAutoSpinMaxSpins; // 1..200, free spins included
    Money creditFloor = 0;         // stop at or below this; 0 is off
    bool operator==(const AutoSpinLimits&) const = default;
};

// Dollars of a 64-coin wager at the coin value of `coinIndex`; 0 for no such choice.
Money maxWagerFor(int coinIndex);
// The Bet Amount index of a coin value in dollars, or -1 when there is none.
int coinIndexOf(double dollars);

// Sets the coin value, its choice, its text and the maximum wager; nothing else.
void applyCoinValue(int coinIndex);
// Bet Amount: the wager on the table is dropped without a refund, the last wager is
// forgotten, and the new coin value applies. False for an index outside the menu.
bool setCoinValue(int coinIndex);
// Spin Speed. False (and the speed unchanged) for an index outside the menu.
bool setSpinSpeed(int speedIndex);
// Banner On (0) or Off (1). False (and the choice unchanged) for another index.
bool setBannerChoice(int bannerIndex);
// Pay Lines On (0) or Off (1). False (and the choice unchanged) for another index.
bool setPayLinesShown(int index);
// Digit Colors. False (and the colour unchanged) for an index outside the menu.
bool setDigitColor(int colorIndex);
// Borrow: the amount goes into the credits and into the money brought in.
bool borrow(int borrowIndex);

} // namespace engine
