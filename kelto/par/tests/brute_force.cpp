/*
 * Checks the odds library by brute force. The free-spin strips and then the regular strips are
 * loaded into the engine's single machine state, and engine::SettleSpin settles every stop of the
 * nine wheels. The results are folded into groups for each counter state. PoolChain then iterates
 * the joint chain of bonus counters and pool level until it settles, and playEveryStop reads every
 * return, chance and spread from it. The machine state is shared, so settle rewrites the stops,
 * counters, pool and wager before each call. The free-spin pass also has to finish before the
 * regular strips are loaded over the same WheelStrips.
 */
#include "brute_force.h"

#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "engine/settle.h"
#include "engine/strips.h"
#include "headless.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <sstream>
#include <tuple>

namespace partest {

namespace {

using Stops = std::array<std::int16_t, par::kWheels>;

std::array<par::Strip, 3> stripsOf(const std::string& text) {
    std::array<par::Strip, 3> strips;
    std::istringstream words(text);
    std::size_t strip = 0;
    std::string word;
    // Words are split on whitespace. Each "|" moves on to the next strip, so a fourth strip makes
    // strips.at throw std::out_of_range. A word that matches no symbolName adds nothing.
    while (words >> word) {
        if (word == "|") {
            ++strip;
            continue;
        }
        for (int s = 0; s < engine::SymbolCount; ++s)
            if (engine::symbolName(s) == word)
                strips.at(strip).push_back(s);
    }
    return strips;
}

// Every way the nine wheels can stop on strips of these lengths.
std::vector<Stops> everyStop(const std::array<par::Strip, 3>& strips) {
    // The list starts as one all-zero stop and grows wheel by wheel into the full product. For
    // example, if every wheel's strip held two symbols, there would be 2^9 = 512 stops.
    std::vector<Stops> all(1);
    for (int w = 0; w < par::kWheels; ++w) {
        std::vector<Stops> more;
        const auto length = strips[std::size_t(engine::StripForWheel(w))].size();
        for (const Stops& stops : all)
            for (std::size_t k = 0; k < length; ++k) {
                Stops s = stops;
                s[std::size_t(w)] = std::int16_t(k);
                more.push_back(s);
            }
        all = std::move(more);
    }
    return all;
}

void loadStrips(const std::array<par::Strip, 3>& strips) {
    auto& m = engine::machineState();
    // WheelStrips is indexed by position first, then strip. Positions past a strip's length keep
    // whatever they held before.
    for (std::size_t p = 0; p < 3; ++p)
        for (std::size_t k = 0; k < strips[p].size(); ++k)
            m.WheelStrips[k][p] = std::int16_t(strips[p][k]);
}

// Every state the counters can hold when a paid spin starts.
std::vector<engine::BonusCounters> counterStates() {
    std::vector<engine::BonusCounters> states;
    // This makes 2 × 4 × 3 × 3 = 72 states. PoolNeed runs from 1 to 3 and is never 0.
    for (std::int16_t a = 0; a <= 1; ++a)
        for (std::int16_t b = 0; b <= 3; ++b)
            for (std::int16_t c = 0; c <= 2; ++c)
                for (std::int16_t pool = 1; pool <= 3; ++pool)
                    states.push_back({a, b, c, pool});
    return states;
}

int indexOf(const std::vector<engine::BonusCounters>& states, const engine::BonusCounters& c) {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i] == c)
            return int(i);
    // The test is marked failed, but the index 0 that follows lets the enumeration finish.
    ADD_FAILURE() << "counters outside every state: " << c.needA << c.needB << c.needC << " pool "
                  << c.poolNeed;
    return 0;
}

struct Settled {
    engine::BonusCounters after;
    bool freeSpins = false;
    bool pool = false;
    double lines = 0;  // coins the lines paid
    double growth = 0; // coins the Stars put in the pool
    std::array<std::int16_t, par::kLines> payout{};
};

// One settlement by the engine, as after a spin of `coins` coins at $1 a coin.
Settled settle(sim::HeadlessMachine& machine, const engine::BonusCounters& from, const Stops& stops,
               int coins, double poolBefore) {
    auto& m = engine::machineState();
    // Every input SettleSpin is given here is set afresh. FreeSpinsLeft and StatPoolWon are
    // cleared so that what is read back after the call belongs to this spin alone.
    m.WheelStops = stops;
    m.BonusNeedA = from.needA;
    m.BonusNeedB = from.needB;
    m.BonusNeedC = from.needC;
    m.PoolNeed = from.poolNeed;
    m.BonusPool = poolBefore;
    m.StatPoolWon = 0;
    m.FreeSpinsLeft = 0;
    // The wager is CoinValue × coins, and it is set before computeLineBets.
    m.Wager = m.CoinValue * coins;
    engine::computeLineBets();
    m.SpinReady = 0;
    const auto poolsBefore = machine.view.tally.poolsWon;
    engine::SettleSpin();
    Settled s;
    s.after = {m.BonusNeedA, m.BonusNeedB, m.BonusNeedC, m.PoolNeed};
    s.freeSpins = m.FreeSpinsLeft > 0;
    // A pool counts as won only if the tally's poolsWon count grew during this one settlement.
    s.pool = machine.view.tally.poolsWon > poolsBefore;
    s.payout = m.LinePayout;
    const double taken = s.pool ? m.StatPoolWon.dollars() : 0;
    // If the pool was taken, growth is the amount taken minus what the pool held before. Otherwise
    // it is the change in BonusPool. For example, with 0 before and two Stars adding 6, growth is
    // 6 either way.
    s.growth = (s.pool ? taken : m.BonusPool.dollars()) - poolBefore;
    // SpinWin includes any pool taken, so that amount is removed to leave only what the lines
    // paid.
    s.lines = m.SpinWin.dollars() - taken;
    return s;
}

template <std::size_t N> int classOfPay(const std::array<std::int16_t, N>& pays, int pay) {
    // The first class whose pay equals the amount is chosen, so classes with equal pays all map to
    // the lowest one. An amount that no class pays gives -1.
    for (std::size_t c = 0; c < N; ++c)
        if (pays[c] == pay)
            return int(c);
    return -1;
}

// The spins from one state that lead to the same next state and pool: their chance
// and, weighted by it, the line wins, their square, free spins won, and hits.
struct Group {
    int next = 0;
    bool pool = false;
    int growth = 0;
    // w, w2 and wt are line wins weighted by chance. t is the chance of winning free spins, and
    // hit is the chance that some line pays.
    double p = 0, w = 0, w2 = 0, t = 0, wt = 0, hit = 0;
};

// The joint chain of counters and pool, pool amounts in whole coins up to a limit.
class PoolChain {
  public:
    PoolChain(std::vector<std::vector<Group>> groups, int start, double runMean, double runSquare)
        : groups_(std::move(groups)), runMean_(runMean), runSquare_(runSquare) {
        // Levels are counted in the gcd of all growths. Growths of 3 and 6 give a unit of 3, so
        // level 2 means 6 coins. If every growth is zero, gcd stays 0 and the unit falls back to
        // 1.
        int unit = 0;
        for (const auto& state : groups_)
            for (const auto& g : state)
                unit = std::gcd(unit, g.growth);
        unit_ = unit > 0 ? unit : 1;
        dist_.assign(groups_.size() * kLevels, 0.0);
        // The chain starts with all its mass on the given state with an empty pool.
        dist_[node(start, 0)] = 1;
        settle();
    }

    // E[reward; group] and E[reward^2; group] from pool level `level`.
    double reward(const Group& g, int level) const {
        // When the pool is taken, the payout is what it held before plus what this same spin's
        // Stars added.
        const double taken = g.pool ? pool(level) + g.growth : 0;
        return g.w + runMean_ * g.t + taken * g.p;
    }
    double rewardSquare(const Group& g, int level) const {
        const double taken = g.pool ? pool(level) + g.growth : 0;
        // This expands E[(W + R + T)^2; group], where R is the free-spin run. R is independent of
        // the line win W, has mean runMean and second moment runSquare, and counts only where free
        // spins were won.
        return g.w2 + 2 * runMean_ * g.wt + runSquare_ * g.t + 2 * taken * (g.w + runMean_ * g.t) +
               taken * taken * g.p;
    }

    // f must return a value already weighted by its group's chance. The sum over groups and
    // occupied levels, times the mass there, is then an expectation.
    template <typename F> double expect(F f) const {
        double sum = 0;
        for (std::size_t s = 0; s < groups_.size(); ++s)
            for (int level = 0; level <= top_; ++level) {
                const double mass = dist_[node(s, level)];
                if (mass > 0)
                    for (const auto& g : groups_[s])
                        sum += mass * f(g, level);
            }
        return sum;
    }

    double tail() const { return tail_; }

    // Var(reward) + 2 sum over j of Cov(reward now, reward j spins later).
    double longRunVariance() const {
        const double mean = expect([&](const Group& g, int level) { return reward(g, level); });
        double variance =
            expect([&](const Group& g, int level) { return rewardSquare(g, level); }) - mean * mean;
        // f(state, level): E[reward of the spin j later] - mean, from there.
        std::vector<double> f(dist_.size()), next(dist_.size());
        for (std::size_t s = 0; s < groups_.size(); ++s)
            for (int level = 0; level <= top_; ++level) {
                double r = 0;
                for (const auto& g : groups_[s])
                    r += reward(g, level);
                // At lag 0, f holds a node's expected reward less the mean. Each pass of the loop
                // below pushes f one spin further ahead along the chain.
                f[node(s, level)] = r - mean;
            }
        for (int j = 1; j < 100000; ++j) {
            const double cov = expect([&](const Group& g, int level) {
                // This covers the reward now against the reward j spins later. The next node comes
                // from the group's state and the level after this spin.
                return (reward(g, level) - mean * g.p) * f[node(g.next, after(g, level))];
            });
            variance += 2 * cov;
            // The loop stops once one lag adds less than 1e-13 of the running variance. It gives
            // up after 99,999 lags.
            if (std::abs(cov) < 1e-13 * variance)
                return variance;
            for (std::size_t s = 0; s < groups_.size(); ++s)
                for (int level = 0; level <= top_; ++level) {
                    double sum = 0;
                    for (const auto& g : groups_[s])
                        sum += g.p * f[node(g.next, after(g, level))];
                    next[node(s, level)] = sum;
                }
            std::swap(f, next);
        }
        ADD_FAILURE() << "the spins never stop hanging together";
        return variance;
    }

  private:
    static constexpr int kLevels = 1000;

    std::size_t node(std::size_t state, int level) const {
        return state * kLevels + std::size_t(level);
    }
    std::size_t node(int state, int level) const { return node(std::size_t(state), level); }
    double pool(int level) const { return double(level * unit_); }
    int after(const Group& g, int level) const {
        // A pool win empties the pool back to level 0. Otherwise the level grows by growth/unit
        // and is clamped at top_.
        return g.pool ? 0 : std::min(top_, level + g.growth / unit_);
    }

    void settle() {
        std::vector<double> next(dist_.size());
        for (int step = 0; step < 1000000; ++step) {
            std::fill(next.begin(), next.end(), 0.0);
            tail_ = 0;
            // While settling, top_ is the last level, 999. Any mass that would pass it is clamped
            // there and counted in tail_.
            top_ = kLevels - 1;
            int highest = 0;
            for (std::size_t s = 0; s < groups_.size(); ++s)
                for (int level = 0; level <= reach_; ++level) {
                    const double mass = dist_[node(s, level)];
                    if (mass <= 0)
                        continue;
                    for (const auto& g : groups_[s]) {
                        const int to = after(g, level);
                        if (!g.pool && level + g.growth / unit_ > top_)
                            tail_ += mass * g.p;
                        next[node(g.next, to)] += mass * g.p;
                        highest = std::max(highest, to);
                    }
                }
            double change = 0;
            for (std::size_t i = 0; i < dist_.size(); ++i) {
                // Half a step more: the same long run, and no chain can cycle.
                const double v = 0.5 * (dist_[i] + next[i]);
                change += std::abs(v - dist_[i]);
                // Masses below 1e-40 are set to zero so that vanishing mass does not spread over
                // ever more levels.
                dist_[i] = v < 1e-40 ? 0 : v;
            }
            reach_ = std::max(reach_, highest);
            if (change < 1e-13) {
                // Once the total change is below 1e-13, expect and longRunVariance scan only up to
                // the highest level ever reached.
                top_ = reach_;
                return;
            }
        }
        ADD_FAILURE() << "the chain did not settle";
    }

    std::vector<std::vector<Group>> groups_;
    double runMean_ = 0, runSquare_ = 0;
    int unit_ = 1;
    std::vector<double> dist_; // by state, then pool level
    int reach_ = 0;            // the highest level with any chance
    int top_ = kLevels - 1;
    double tail_ = 0;
};

} // namespace

par::Reels reelsOf(const std::string& regular, const std::string& freeSpin) {
    return {stripsOf(regular), stripsOf(freeSpin)};
}

Played playEveryStop(const par::Reels& reels, int coins, const std::vector<int>& stepClasses) {
    sim::HeadlessMachine machine(1);
    // With a $1 coin, dollar amounts equal coins, which is why returns are later divided by the
    // coin count.
    EXPECT_TRUE(sim::HeadlessMachine::setCoin(1.0));
    auto& m = engine::machineState();
    Played played;

    // Free spins: the engine's free-spin settlement of every stop.
    m.InFreeSpin = 1;
    loadStrips(reels.freeSpin);
    const auto freeStops = everyStop(reels.freeSpin);
    double freeMean = 0, freeSquare = 0;
    for (const Stops& stops : freeStops) {
        // Free spins use the default counters and an empty pool, and every stop is equally likely.
        const Settled s = settle(machine, engine::BonusCounters{}, stops, coins, 0);
        const double p = 1.0 / double(freeStops.size());
        freeMean += p * s.lines;
        freeSquare += p * s.lines * s.lines;
        for (std::size_t l = 0; l < par::kLines; ++l) {
            const int c = classOfPay(engine::freeSpinPays(), s.payout[l]);
            if (c >= 0)
                played.freeSpinClass[l][std::size_t(c)] += p;
        }
    }
    // A run: three spins, each as above, independent of each other.
    const double spins = engine::kFreeSpinsAwarded;
    const double runMean = spins * freeMean;
    // For n independent spins with mean μ and square s, the run has mean nμ and second moment ns +
    // n(n-1)μ². For example, n = 3, μ = 2 and s = 10 give a mean of 6 and a second moment of 54.
    const double runSquare = spins * freeSquare + spins * (spins - 1) * freeMean * freeMean;

    // Paid spins from every state of the counters.
    m.InFreeSpin = 0;
    loadStrips(reels.regular);
    const auto stopsList = everyStop(reels.regular);
    const auto states = counterStates();
    const double p = 1.0 / double(stopsList.size());
    std::vector<std::vector<Group>> groups(states.size());
    played.stepChance.assign(stepClasses.size(), 0);
    for (std::size_t i = 0; i < states.size(); ++i) {
        std::map<std::tuple<int, bool, int>, Group> byNext;
        for (const Stops& stops : stopsList) {
            const Settled s = settle(machine, states[i], stops, coins, 0);
            // What the pool held before does not change where the counters go.
            const Settled withPool = settle(machine, states[i], stops, coins, 1);
            EXPECT_EQ(withPool.after, s.after);
            // Spins from one state that share the next state, the pool outcome and the rounded
            // growth are merged into a single group.
            Group& g = byNext[{indexOf(states, s.after), s.pool, int(std::lround(s.growth))}];
            g.next = indexOf(states, s.after);
            g.pool = s.pool;
            g.growth = int(std::lround(s.growth));
            g.p += p;
            g.w += p * s.lines;
            g.w2 += p * s.lines * s.lines;
            g.t += s.freeSpins ? p : 0;
            g.wt += s.freeSpins ? p * s.lines : 0;
            g.hit += s.lines > 0 ? p : 0;
            // Class and step chances are taken only from the first state, {0,0,0,1}.
            if (i > 0)
                continue;
            for (std::size_t l = 0; l < par::kLines; ++l) {
                const int c = classOfPay(engine::linePays(), s.payout[l]);
                if (c >= 0)
                    played.regularClass[l][std::size_t(c)] += p;
            }
            for (std::size_t j = 0; j < stepClasses.size(); ++j) {
                bool any = false;
                for (auto pay : s.payout)
                    any = any || pay == engine::linePays()[std::size_t(stepClasses[j])];
                played.stepChance[j] += any ? p : 0;
            }
        }
        for (auto& [key, g] : byNext)
            groups[i].push_back(g);
    }

    const PoolChain chain(std::move(groups), indexOf(states, engine::BonusCounters{}), runMean,
                          runSquare);
    played.poolTail = chain.tail();
    const double n = coins;
    played.lineReturn = chain.expect([](const Group& g, int) { return g.w; }) / n;
    played.freeSpinRuns = chain.expect([](const Group& g, int) { return g.t; });
    played.freeSpinReturn = played.freeSpinRuns * runMean / n;
    played.poolWins = chain.expect([](const Group& g, int) { return g.pool ? g.p : 0; });
    // What is left after the line and free-spin parts of the reward is the pool taken times the
    // group's chance.
    const double poolPaid = chain.expect(
        [&](const Group& g, int level) { return chain.reward(g, level) - g.w - runMean * g.t; });
    played.poolReturn = poolPaid / n;
    // The mean pool is 0 when no pool is ever won, so there is no division by zero.
    played.meanPool = played.poolWins > 0 ? poolPaid / played.poolWins : 0;
    const double mean =
        chain.expect([&](const Group& g, int level) { return chain.reward(g, level); });
    played.totalReturn = mean / n;
    // A spin wins when a line pays or when it takes a pool that holds something.
    played.hitFrequency = chain.expect([&](const Group& g, int level) {
        // A taken pool counts as a hit for the whole group only when it pays more than 0.
        // Otherwise the group's line hits are used.
        const bool poolHolds = g.pool && chain.reward(g, level) - g.w - runMean * g.t > 0;
        return poolHolds ? g.p : g.hit;
    });
    played.spinSd = std::sqrt(chain.expect([&](const Group& g, int level) {
        return chain.rewardSquare(g, level);
    }) - mean * mean);
    played.longRunSd = std::sqrt(chain.longRunVariance());
    return played;
}

} // namespace partest
