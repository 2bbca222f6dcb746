/*
 * Counts how many whole units fit in a sum of money and writes money to a stream in a dollar
 * format.
 */
#include "engine/money.h"

#include "core/numbers.h"

#include <ostream>

namespace engine {

std::int64_t wholeUnits(Money amount, Money unit) {
    // A zero unit yields 0 rather than a division by zero.
    if (unit.cents() == 0)
        return 0;
    return std::int64_t(core::roundHalfEven(double(amount.cents()) / double(unit.cents())));
}

std::ostream& operator<<(std::ostream& out, Money money) {
    return out << core::formatNumber(money.dollars(), "$#,##0.00");
}

} // namespace engine
