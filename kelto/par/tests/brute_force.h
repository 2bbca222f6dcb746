// The figures of a reduced machine worked out the long way: every stop of the nine
// wheels is settled by the engine's own SettleSpin from every state of the bonus
// counters, and the chain of counters and pool those settlements make is iterated
// until it no longer moves. Nothing of the odds library is used but its Reels.
#pragma once

#include "par/par.h"

#include <array>
#include <string>
#include <vector>

namespace partest {

// "Star Watermelon Grapes | Star Apple | Star Bolt": the symbols of strips 0, 1, 2.
par::Reels reelsOf(const std::string& regular, const std::string& freeSpin);

struct Played {
    std::array<std::array<double, par::kRegularClasses>, par::kLines> regularClass{};
    std::array<std::array<double, par::kFreeSpinClasses>, par::kLines> freeSpinClass{};
    std::vector<double> stepChance; // of at least one line of each class asked for
    double lineReturn = 0, freeSpinReturn = 0, poolReturn = 0, totalReturn = 0;
    double hitFrequency = 0, freeSpinRuns = 0, poolWins = 0, meanPool = 0;
    double spinSd = 0, longRunSd = 0;
    double poolTail = 0; // chance left beyond the largest pool followed
};

Played playEveryStop(const par::Reels& reels, int coins, const std::vector<int>& stepClasses);

} // namespace partest
