/*
 * Builds the Odds tables from the reel strips. These are the symbol chances of each wheel, each
 * line's class chances and pay products on both strip sets, the counter steps found by playing the
 * settlement's own counter rule, and the category sums per mask from walkGrid. Categories must
 * exist before the walk, because the walk keys its sums by them. Only the regular set is walked
 * for categories.
 */
#include "odds.h"

#include "engine/cycle.h"
#include "engine/options.h"
#include "engine/settle.h"
#include "engine/strips.h"
#include "grid_walk.h"
#include "wheel_odds.h"

#include <algorithm>

namespace par {

namespace {

// A symbol's chance is its count over the strip's length: a strip of 20 holding four of a symbol
// gives 0.2. Symbols absent from the strip get no entry.
StripOdds oddsOf(const Strip& strip) {
    std::array<int, kSymbols> counts{};
    for (int s : strip)
        if (s >= 0 && s < kSymbols)
            ++counts[std::size_t(s)];
    StripOdds odds;
    for (int s = 0; s < kSymbols; ++s)
        if (counts[std::size_t(s)] > 0)
            odds.push_back({s, double(counts[std::size_t(s)]) / double(strip.size())});
    return odds;
}

// Distinct wheels the lines read, in first-seen order, so a wheel that two lines share is walked
// once.
std::vector<int> wheelsOf(std::initializer_list<int> lines) {
    std::vector<int> wheels;
    for (int line : lines)
        for (int w : engine::kPayLines[std::size_t(line)])
            if (std::find(wheels.begin(), wheels.end(), w) == wheels.end())
                wheels.push_back(w);
    return wheels;
}

// Class chances of each line and E[pay a x pay b] of every two lines, by walking
// the stops of the wheels the two lines read.
template <std::size_t Classes>
void lineTables(const WheelOdds& odds, const ClassTable& table,
                const std::array<std::int16_t, Classes>& pays,
                std::array<std::array<double, Classes>, kLines>& classChance,
                std::array<std::array<double, kLines>, kLines>& pairs) {
    // A class of -1 pays nothing.
    auto pay = [&](int line, const Symbols& s) {
        const int c = table.of(line, s);
        return c < 0 ? 0.0 : double(pays[std::size_t(c)]);
    };
    for (int a = 0; a < kLines; ++a) {
        Symbols symbols{};
        // Only the wheels of line `a` are walked, since the class of `a` reads no other wheel.
        forEachStop(odds, wheelsOf({a}), 0, symbols, 1, [&](const Symbols& s, double p) {
            const int c = table.of(a, s);
            if (c >= 0)
                classChance[std::size_t(a)][std::size_t(c)] += p;
        });
        // b starts at a, and each pair fills both halves of the symmetric table. A line paired
        // with itself gives E[pay^2].
        for (int b = a; b < kLines; ++b) {
            double sum = 0;
            forEachStop(odds, wheelsOf({a, b}), 0, symbols, 1,
                        [&](const Symbols& s, double p) { sum += p * pay(a, s) * pay(b, s); });
            pairs[std::size_t(a)][std::size_t(b)] = pairs[std::size_t(b)][std::size_t(a)] = sum;
        }
    }
}

// The classes that move a counter, found by asking the settlement's own rule, each
// with the number of lines after which one more moves nothing (or the pool is won).
// Counters only ever fall toward their floor, so that number holds from any state.
std::vector<Step> findSteps() {
    std::vector<Step> steps;
    for (int c = 0; c < kRegularClasses; ++c) {
        const engine::BonusCounters start;
        engine::BonusCounters after = start;
        engine::advanceCounters(after, c);
        // A class that leaves the starting counters unchanged is not a step.
        if (after == start)
            continue;
        Step step;
        step.lineClass = c;
        step.cap = 1;
        // The cap counts advances until the pool is won or one more advance changes nothing. A
        // class whose third advance wins the pool gets cap 3.
        while (!engine::poolWon(after)) {
            engine::BonusCounters next = after;
            engine::advanceCounters(next, c);
            if (next == after)
                break;
            after = next;
            ++step.cap;
        }
        // The symbol is the last non-Star one whose three of a kind gives the class; it stays 0 if
        // none does.
        for (int s = 0; s < kSymbols; ++s)
            if (s != engine::Star && engine::regularLineClass(s, s, s) == c)
                step.symbol = s;
        steps.push_back(step);
    }
    return steps;
}

} // namespace

WheelOdds oddsOfWheels(const std::array<Strip, 3>& strips) {
    WheelOdds odds;
    // Each wheel takes the odds of the strip StripForWheel names, so wheels on one strip share
    // odds.
    for (int w = 0; w < kWheels; ++w)
        odds[std::size_t(w)] = oddsOf(strips[std::size_t(engine::StripForWheel(w))]);
    return odds;
}

void Moments::add(const Moments& other) {
    p += other.p;
    stars += other.stars;
    stars2 += other.stars2;
    hit += other.hit;
    for (std::size_t l = 0; l < kLines; ++l) {
        pay[l] += other.pay[l];
        payStars[l] += other.payStars[l];
    }
}

// The radix of step j is the product of cap + 1 over the earlier steps. Caps 2 and 3 give radixes
// 1 and 3 and 12 categories; one line of the first step and two of the second make category 1 + 2
// x 3 = 7.
Categories::Categories(std::vector<Step> steps) : steps_(std::move(steps)) {
    stepOfClass_.fill(-1);
    for (std::size_t j = 0; j < steps_.size(); ++j)
        stepOfClass_[std::size_t(steps_[j].lineClass)] = int(j);
    for (const auto& step : steps_) {
        radix_.push_back(count_);
        count_ *= step.cap + 1;
    }
    // Every pair of categories is combined once, up front: line counts add per step, and of()
    // holds them at the cap.
    combined_.resize(std::size_t(count_ * count_));
    for (int a = 0; a < count_; ++a)
        for (int b = 0; b < count_; ++b) {
            std::array<int, 8> counts{};
            for (std::size_t j = 0; j < steps_.size(); ++j)
                counts[j] = lines(a, int(j)) + lines(b, int(j));
            combined_[std::size_t(a * count_ + b)] = of(counts);
        }
}

int Categories::lines(int category, int step) const {
    // Reads one mixed-radix digit: with the radixes above, category 7 gives 7 / 3 % 4 = 2 lines of
    // the second step.
    return category / radix_[std::size_t(step)] % (steps_[std::size_t(step)].cap + 1);
}

LineMask maskFor(int coins) {
    const auto bets = engine::lineBetsFor(coins);
    LineMask mask = 0;
    for (int line = 0; line < kLines; ++line)
        if (bets[std::size_t(line)] > 0)
            mask |= 1u << line;
    return mask;
}

// Many coin counts share a mask. Each distinct mask is kept once, in order of first use, so the
// grid walk covers each mask once.
std::vector<LineMask> wagerMasks() {
    std::vector<LineMask> masks;
    for (int coins = 1; coins <= engine::kMaxCoins; ++coins)
        if (std::find(masks.begin(), masks.end(), maskFor(coins)) == masks.end())
            masks.push_back(maskFor(coins));
    return masks;
}

Odds::Odds(const Reels& reels) : categories_(findSteps()) {
    const WheelOdds regular = oddsOfWheels(reels.regular);
    const WheelOdds free = oddsOfWheels(reels.freeSpin);
    const ClassTable regularTable(engine::regularLineClass);
    const ClassTable freeTable(engine::freeSpinLineClass);
    lineTables(regular, regularTable, engine::linePays(), regularClass_, regularPairs_);
    lineTables(free, freeTable, engine::freeSpinPays(), freeClass_, freePairs_);
    const std::vector<LineMask> masks = wagerMasks();
    // walkGrid returns one table per mask, in the order of `masks`.
    auto tables = walkGrid(regular, regularTable, categories_, masks);
    for (std::size_t i = 0; i < masks.size(); ++i)
        byMask_.emplace_back(masks[i], std::move(tables[i]));
}

const std::vector<Moments>& Odds::byCategory(LineMask mask) const {
    // Every unknown mask gets this one shared empty table.
    static const std::vector<Moments> none;
    for (const auto& [m, table] : byMask_)
        if (m == mask)
            return table;
    return none;
}

} // namespace par
