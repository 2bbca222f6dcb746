// The bonus counters at the start of each paid spin as a Markov chain: the lines a
// spin makes move them by the settlement's own rules, win the free spins and the
// pool, and start them again. The chain gives how often each happens in a long
// game and how much a game's sum wanders around its mean.
#pragma once

#include "engine/settle.h"
#include "odds.h"

#include <vector>

namespace par {

class CounterChain {
  public:
    struct Move {
        int next = 0;
        bool freeSpins = false;
        bool pool = false;
    };

    explicit CounterChain(const Categories& categories);

    int states() const { return int(states_.size()); }
    int categories() const { return categories_; }
    const Move& move(int state, int category) const {
        return moves_[std::size_t(state * categories_ + category)];
    }
    const engine::BonusCounters& counters(int state) const { return states_[std::size_t(state)]; }

  private:
    int indexOf(const engine::BonusCounters& counters) const;

    int categories_ = 0;
    std::vector<engine::BonusCounters> states_;
    std::vector<Move> moves_;
};

// A reward paid on every spin. `mean` is per state and category: the category's
// chance times the mean reward of its spins from that state; `second` is per state:
// E[reward squared] of a spin from it.
struct Reward {
    std::vector<double> mean;
    std::vector<double> second;
};

struct LongRun {
    double mean = 0;     // per spin
    double variance = 0; // of a game's sum, per spin, as the game grows long
};

class ChainRun {
  public:
    // The chain under the category chances `p`.
    ChainRun(const CounterChain& chain, const std::vector<double>& p);

    const std::vector<double>& stationary() const { return pi_; }
    // Long-run chance per spin of a move that passes `test`.
    template <typename Test> double rate(Test test) const {
        double sum = 0;
        for (int s = 0; s < chain_.states(); ++s)
            for (int k = 0; k < chain_.categories(); ++k)
                if (test(chain_.move(s, k)))
                    sum += pi_[std::size_t(s)] * p_[std::size_t(k)];
        return sum;
    }
    LongRun follow(const Reward& reward) const;
    // E[X; state] and E[X^2; state] at the start of a spin, for the amount X a pool
    // holds that grows by `growth` each spin (mean and second moment per category,
    // times its chance) and is emptied by a pool win.
    void poolMoments(const std::vector<double>& growth, const std::vector<double>& growth2,
                     std::vector<double>& m1, std::vector<double>& m2) const;

  private:
    const CounterChain& chain_;
    std::vector<double> p_;
    std::vector<double> pi_;
};

// Solves a x = b for a square row-major matrix a.
std::vector<double> solveLinear(std::vector<double> a, std::vector<double> b);

} // namespace par
