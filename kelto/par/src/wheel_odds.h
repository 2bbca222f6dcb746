// The chances of the symbols on each wheel and the pay class of every three symbols,
// shared by the line tables and the walk over the whole grid.
#pragma once

#include "engine/settle.h"
#include "engine/strips.h"
#include "odds.h"

#include <array>
#include <cstdint>
#include <vector>

namespace par {

constexpr int kSymbols = engine::SymbolCount;

struct SymbolChance {
    int symbol = 0;
    double p = 0;
};
using StripOdds = std::vector<SymbolChance>;
using WheelOdds = std::array<StripOdds, kWheels>;
using Symbols = std::array<int, kWheels>;

WheelOdds oddsOfWheels(const std::array<Strip, 3>& strips);

// First matching class of every three symbols, by the machine's own rules; -1 for none.
class ClassTable {
  public:
    explicit ClassTable(int (*rule)(int, int, int)) {
        for (int a = 0; a < kSymbols; ++a)
            for (int b = 0; b < kSymbols; ++b)
                for (int c = 0; c < kSymbols; ++c)
                    classes_[index(a, b, c)] = std::int8_t(rule(a, b, c));
    }
    int of(int line, const Symbols& symbols) const {
        const auto& wheels = engine::kPayLines[std::size_t(line)];
        return classes_[index(symbols[std::size_t(wheels[0])], symbols[std::size_t(wheels[1])],
                              symbols[std::size_t(wheels[2])])];
    }

  private:
    static std::size_t index(int a, int b, int c) {
        return std::size_t((a * kSymbols + b) * kSymbols + c);
    }
    std::array<std::int8_t, kSymbols * kSymbols * kSymbols> classes_{};
};

// Calls visit(symbols, p) for every way the wheels `wheels[from..]` can stop,
// with the other entries of `symbols` as they are.
template <typename Visit>
void forEachStop(const WheelOdds& odds, const std::vector<int>& wheels, std::size_t from,
                 Symbols& symbols, double p, const Visit& visit) {
    if (from == wheels.size()) {
        visit(symbols, p);
        return;
    }
    const int w = wheels[from];
    for (const auto& chance : odds[std::size_t(w)]) {
        symbols[std::size_t(w)] = chance.symbol;
        forEachStop(odds, wheels, from + 1, symbols, p * chance.p, visit);
    }
}

} // namespace par
