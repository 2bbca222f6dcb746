// What a saved game keeps of the machine, and the one way a kept game becomes the
// running game again.
#pragma once

#include "engine/money.h"
#include "engine/options.h"

#include <cstdint>

namespace engine {

struct MachineState;

// The money, bonus counters, statistics, spin count, last wager and menu choices of
// a game. Defaults are a new game's.
struct GameRecord {
    Money Credits = kStartCredits;
    Money TotalBets = 0;
    Money BonusPool = 0;
    Money StatFreeSpinWon = 0;
    Money StatReserved = 0;
    Money StatPoolWon = 0;
    Money CreditsIn = kStartCredits;
    Money CardGameNet = 0;
    std::int16_t BonusNeedA = kStartBonusNeedA;
    std::int16_t BonusNeedC = kStartBonusNeedC;
    std::int16_t BonusNeedB = kStartBonusNeedB;
    std::int16_t PoolNeed = kStartPoolNeed;
    std::int32_t SpinCount = 0;
    Money LastWager = 0;
    std::int16_t CoinValueIndex = kStartChoices.coinValue;
    std::int16_t BannerIndex = kStartChoices.banner;
    std::int16_t SpeedIndex = kStartChoices.spinSpeed;
    bool operator==(const GameRecord&) const = default;
};

// The game `m` plays now, with the menu choices it holds.
GameRecord recordOf(const MachineState& m);

// Makes `record` the running game: its money, counters and statistics, its coin
// value (which drops any wager on the table), speed and banner choices, then its
// last wager (after the coin value, whose change forgets the last wager), and the
// strips of a game between spins.
void restoreGame(const GameRecord& record);

} // namespace engine
