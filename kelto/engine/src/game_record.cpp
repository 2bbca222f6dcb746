/*
 * Copies a saved game between the live machine state and a GameRecord. recordOf takes the money
 * totals, statistics, bonus thresholds, spin count, last wager and option indices. restoreGame
 * writes them back, passes the options through their setters, then rebuilds the wheels and notes a
 * new game. The pending wager and the free-spin fields are not in the record.
 */
#include "engine/game_record.h"

#include "engine/machine_state.h"
#include "engine/play_events.h"
#include "engine/strips.h"

namespace engine {

GameRecord recordOf(const MachineState& m) {
    GameRecord g;
    g.Credits = m.Credits;
    g.TotalBets = m.TotalBets;
    g.BonusPool = m.BonusPool;
    g.StatFreeSpinWon = m.StatFreeSpinWon;
    g.StatReserved = m.StatReserved;
    g.StatPoolWon = m.StatPoolWon;
    g.CreditsIn = m.CreditsIn;
    g.CardGameNet = m.CardGameNet;
    g.BonusNeedA = m.BonusNeedA;
    g.BonusNeedC = m.BonusNeedC;
    g.BonusNeedB = m.BonusNeedB;
    g.PoolNeed = m.PoolNeed;
    g.SpinCount = m.SpinCount;
    g.LastWager = m.LastWager;
    // Option indices are narrowed to int16 for the record.
    g.CoinValueIndex = std::int16_t(m.choices.coinValue);
    g.BannerIndex = std::int16_t(m.choices.banner);
    g.SpeedIndex = std::int16_t(m.choices.spinSpeed);
    return g;
}

void restoreGame(const GameRecord& g) {
    auto& m = machineState();
    m.Credits = g.Credits;
    m.TotalBets = g.TotalBets;
    m.BonusPool = g.BonusPool;
    m.SpinCount = g.SpinCount;
    // Options go through the same setters startUp and machineWindowLoaded use, not through raw
    // field copies.
    setCoinValue(g.CoinValueIndex);
    setSpinSpeed(g.SpeedIndex);
    setBannerChoice(g.BannerIndex);
    m.BonusNeedA = g.BonusNeedA;
    m.BonusNeedC = g.BonusNeedC;
    m.BonusNeedB = g.BonusNeedB;
    m.PoolNeed = g.PoolNeed;
    m.StatFreeSpinWon = g.StatFreeSpinWon;
    m.StatReserved = g.StatReserved;
    m.StatPoolWon = g.StatPoolWon;
    m.CardGameNet = g.CardGameNet;
    m.CreditsIn = g.CreditsIn;
    m.LastWager = g.LastWager;
    // The wheels are rebuilt only after the restored state is in place.
    BuildWheels();
    noteGameBegun();
}

} // namespace engine
