// The enumeration behind a sheet: each line's pay classes, the pay products of
// every two lines, and, for every set of lines that can carry coins, the chance
// and first moments of every way a spin can move the bonus counters.
#pragma once

#include "par/par.h"

#include <algorithm>
#include <array>
#include <vector>

namespace par {

// A line class that moves a bonus counter, and how many such lines in one spin
// can matter (more move nothing further).
struct Step {
    int lineClass = 0;
    int symbol = 0;
    int cap = 0;
};

// How many lines of each step a spin makes (each held at its cap), as one number.
class Categories {
  public:
    explicit Categories(std::vector<Step> steps);
    const std::vector<Step>& steps() const { return steps_; }
    int count() const { return count_; }
    int lines(int category, int step) const;
    int of(const std::array<int, 8>& lineCounts) const { // counts by step index
        int category = 0;
        for (std::size_t j = 0; j < steps_.size(); ++j)
            category += std::min(lineCounts[j], steps_[j].cap) * radix_[j];
        return category;
    }
    int combine(int a, int b) const { return combined_[std::size_t(a * count_ + b)]; }
    // -1 for a class that moves nothing.
    int stepOfClass(int lineClass) const { return stepOfClass_[std::size_t(lineClass)]; }

  private:
    std::vector<Step> steps_;
    std::vector<int> radix_;
    int count_ = 1;
    std::vector<int> combined_;
    std::array<int, kRegularClasses> stepOfClass_{};
};

// Sums over the spins of one category: their chance and, weighted by it, each
// line's pay, the Stars in view, and their products.
struct Moments {
    double p = 0;
    std::array<double, kLines> pay{};
    double stars = 0;
    double stars2 = 0;
    std::array<double, kLines> payStars{};
    double hit = 0; // the part where a line with coins pays

    void add(const Moments& other);
};

using LineMask = unsigned; // bit L: line L carries coins

class Odds {
  public:
    explicit Odds(const Reels& reels);

    const Categories& categories() const { return categories_; }
    // Category sums for the lines of `mask`; empty for a mask no wager deals.
    const std::vector<Moments>& byCategory(LineMask mask) const;

    // Chance of each pay class on a line, per spin of each set.
    double regularClass(int line, int lineClass) const {
        return regularClass_[std::size_t(line)][std::size_t(lineClass)];
    }
    double freeSpinClass(int line, int lineClass) const {
        return freeClass_[std::size_t(line)][std::size_t(lineClass)];
    }
    // E[pay of line a x pay of line b], coins per coin.
    double regularPayProduct(int a, int b) const {
        return regularPairs_[std::size_t(a)][std::size_t(b)];
    }
    double freeSpinPayProduct(int a, int b) const {
        return freePairs_[std::size_t(a)][std::size_t(b)];
    }

  private:
    Categories categories_;
    std::array<std::array<double, kRegularClasses>, kLines> regularClass_{};
    std::array<std::array<double, kFreeSpinClasses>, kLines> freeClass_{};
    std::array<std::array<double, kLines>, kLines> regularPairs_{};
    std::array<std::array<double, kLines>, kLines> freePairs_{};
    std::vector<std::pair<LineMask, std::vector<Moments>>> byMask_;
};

// The masks of every wager from 1 to 64 coins.
std::vector<LineMask> wagerMasks();
LineMask maskFor(int coins);

} // namespace par
