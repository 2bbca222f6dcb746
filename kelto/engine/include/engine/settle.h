// Pay line evaluation and the settlement of a spin.
#pragma once

#include "engine/money.h"
#include "engine/options.h"

#include <array>
#include <cstdint>

namespace engine {

// Wheels read by each pay line, in the order S1, S2, S3.
extern const std::array<std::array<int, 3>, 8> kPayLines;

// First matching pay class of a line, or -1 for none.
int regularLineClass(int s1, int s2, int s3);
int freeSpinLineClass(int s1, int s2, int s3);

// The counters a regular spin's paying lines move: fruit lines toward the free
// spins, bolt lines toward the pool. A copy of the machine's four fields, so the
// rules can be asked without a machine (the odds tables do).
struct BonusCounters {
    std::int16_t needA = kStartBonusNeedA;  // watermelon lines still needed
    std::int16_t needB = kStartBonusNeedB;  // grapes lines still needed
    std::int16_t needC = kStartBonusNeedC;  // apple lines still needed
    std::int16_t poolNeed = kStartPoolNeed; // bolt lines; may go below 0 within a spin
    bool operator==(const BonusCounters&) const = default;
};

inline constexpr int kFreeSpinsAwarded = 3;

// What a paying line of regular class `lineClass` does beside paying.
void advanceCounters(BonusCounters& counters, int lineClass);
// True when every fruit line is in: the free spins are won and the fruit
// counters start again.
bool awardFreeSpins(BonusCounters& counters);
// The spin that brings in the last bolt line wins the pool.
bool poolWon(const BonusCounters& counters);
// What a regular spin's Stars add to the pool: three coins a Star from a wager of
// eight coins on.
Money poolGrowth(Money wager, Money coinValue, int starsOnScreen);

// Menus File, Options, Bank and Help and SpinReady together.
void SetMenusEnabled(bool on);

// Reads the stopped wheels, pays the lines with coins, moves the bonus
// counters and the pool, offers the win and returns the machine to idle.
void SettleSpin();

// Take on the Payoffs window: the spin's win goes into the credits.
void takeWin();
// Double on the Payoffs window: the win at stake in the card game counts as lost
// until its Take books back what is taken.
void stakeOnCardGame();
// A guess in the card game won (the win at stake doubles) or lost (nothing is left).
void doubleCardGameStake();
void loseCardGameStake();
// Take in the card game: the amount it left at stake goes into the credits and
// back into the card game's result.
void takeCardGameWin();

} // namespace engine
