// The walk over every stop of the nine wheels that sums, for each set of lines that
// can carry coins, the chance and moments of every way a spin moves the counters.
#pragma once

#include "odds.h"
#include "wheel_odds.h"

#include <vector>

namespace par {

// Category sums (Odds::byCategory) for each of `masks`, in their order.
std::vector<std::vector<Moments>> walkGrid(const WheelOdds& odds, const ClassTable& table,
                                           const Categories& categories,
                                           const std::vector<LineMask>& masks);

} // namespace par
