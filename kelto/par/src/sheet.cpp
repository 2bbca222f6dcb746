// One sheet: the enumeration's sums weighed by the coins on each line, and the
// counter chain run for the wager's categories.
#include "chain.h"
#include "odds.h"

#include "core/numbers.h"
#include "engine/cycle.h"
#include "engine/settle.h"
#include "engine/strips.h"

#include <cmath>

namespace par {

namespace {

// One category's sums for the wager: chance, line wins W, pool growth G.
struct Weighed {
    std::vector<double> p, w, wg, g, g2;
    double hit = 0;
};

Weighed weigh(const std::vector<Moments>& table, const std::array<std::int16_t, kLines>& bets,
              double growthPerStar) {
    Weighed x;
    for (const auto& m : table) {
        double w = 0;
        double ws = 0;
        for (std::size_t l = 0; l < kLines; ++l) {
            w += bets[l] * m.pay[l];
            ws += bets[l] * m.payStars[l];
        }
        x.p.push_back(m.p);
        x.w.push_back(w);
        x.wg.push_back(growthPerStar * ws);
        x.g.push_back(growthPerStar * m.stars);
        x.g2.push_back(growthPerStar * growthPerStar * m.stars2);
        x.hit += m.hit;
    }
    return x;
}

double sum(const std::vector<double>& v) {
    double s = 0;
    for (double x : v)
        s += x;
    return s;
}

// E[(sum over lines of bets x pay)^2] from the pay products of every two lines.
double squareOfLineWins(const Odds& odds, const std::array<std::int16_t, kLines>& bets, bool free) {
    double sum = 0;
    for (int a = 0; a < kLines; ++a)
        for (int b = 0; b < kLines; ++b)
            sum += bets[std::size_t(a)] * bets[std::size_t(b)] *
                   (free ? odds.freeSpinPayProduct(a, b) : odds.regularPayProduct(a, b));
    return sum;
}

void fillLines(Sheet& sheet, const Odds& odds, const std::array<std::int16_t, kLines>& bets,
               double freeSpinsPerPaidSpin) {
    const auto& pays = engine::linePays();
    const auto& freePays = engine::freeSpinPays();
    for (int l = 0; l < kLines; ++l) {
        auto& line = sheet.lines[std::size_t(l)];
        line.coins = bets[std::size_t(l)];
        const double share = double(line.coins) / sheet.coins;
        for (int c = 0; c < kRegularClasses; ++c) {
            auto& f = line.regular[std::size_t(c)];
            f.probability = odds.regularClass(l, c);
            f.ret = f.probability * pays[std::size_t(c)] * share;
            sheet.classReturn[std::size_t(c)] += f.ret;
        }
        for (int c = 0; c < kFreeSpinClasses; ++c) {
            auto& f = line.freeSpin[std::size_t(c)];
            f.probability = odds.freeSpinClass(l, c);
            f.ret = freeSpinsPerPaidSpin * f.probability * freePays[std::size_t(c)] * share;
            sheet.freeSpinClassReturn[std::size_t(c)] += f.ret;
        }
    }
}

void fillSteps(Sheet& sheet, const Odds& odds, const std::vector<double>& p) {
    const auto& categories = odds.categories();
    for (int j = 0; j < int(categories.steps().size()); ++j) {
        const Step& step = categories.steps()[std::size_t(j)];
        StepFigures f;
        f.lineClass = step.lineClass;
        f.symbol = step.symbol;
        for (int k = 0; k < categories.count(); ++k)
            if (categories.lines(k, j) > 0)
                f.chance += p[std::size_t(k)];
        for (int l = 0; l < kLines; ++l)
            if (sheet.lines[std::size_t(l)].coins > 0)
                f.perSpin += odds.regularClass(l, step.lineClass);
        sheet.steps.push_back(f);
    }
}

// A reward that is the indicator of a move, times `value` (mean, second moment).
template <typename Test>
Reward moveReward(const CounterChain& chain, const std::vector<double>& p, Test test, double value,
                  double value2) {
    const std::size_t n = std::size_t(chain.states());
    const std::size_t cats = std::size_t(chain.categories());
    Reward r{std::vector<double>(n * cats), std::vector<double>(n)};
    for (std::size_t s = 0; s < n; ++s)
        for (std::size_t k = 0; k < cats; ++k)
            if (test(chain.move(int(s), int(k)))) {
                r.mean[s * cats + k] = p[k] * value;
                r.second[s] += p[k] * value2;
            }
    return r;
}

// A run of free spins F: independent spins at the same line bets (mean, second moment).
struct FreeSpinRun {
    double mean = 0;
    double square = 0;
};

FreeSpinRun runOfFreeSpins(const Odds& odds, const std::array<std::int16_t, kLines>& bets) {
    double freeMean = 0;
    for (int l = 0; l < kLines; ++l)
        for (int c = 0; c < kFreeSpinClasses; ++c)
            freeMean += bets[std::size_t(l)] * odds.freeSpinClass(l, c) *
                        engine::freeSpinPays()[std::size_t(c)];
    const double spins = engine::kFreeSpinsAwarded;
    return {spins * freeMean,
            spins * squareOfLineWins(odds, bets, true) + spins * (spins - 1) * freeMean * freeMean};
}

// The pool a spin takes, and its products with the spin's other wins, summed over
// the counters' long run. The pool a spin takes is what it held at the start of the
// spin plus the spin's growth.
struct PoolPaid {
    double mean = 0;
    double square = 0;
    double crossFree = 0; // E[W, free spins won]
    double crossPool = 0; // E[W x pool]
    double crossBoth = 0; // E[pool, free spins won too]
};

PoolPaid poolPaidOf(const CounterChain& chain, const ChainRun& run, const Weighed& x) {
    std::vector<double> m1, m2;
    run.poolMoments(x.g, x.g2, m1, m2);
    const auto& pi = run.stationary();
    PoolPaid paid;
    for (int s = 0; s < chain.states(); ++s)
        for (int k = 0; k < chain.categories(); ++k) {
            const auto& move = chain.move(s, k);
            const std::size_t i = std::size_t(s), j = std::size_t(k);
            if (move.freeSpins)
                paid.crossFree += pi[i] * x.w[j];
            if (!move.pool)
                continue;
            paid.mean += m1[i] * x.p[j] + pi[i] * x.g[j];
            paid.square += x.p[j] * m2[i] + 2 * m1[i] * x.g[j] + pi[i] * x.g2[j];
            paid.crossPool += m1[i] * x.w[j] + pi[i] * x.wg[j];
            if (move.freeSpins)
                paid.crossBoth += m1[i] * x.p[j] + pi[i] * x.g[j];
        }
    return paid;
}

// The spread of the long-run return and of each of its parts. Over a long game a
// pool pays out what the Stars put in, a spin's growth counts as paid at once: the
// difference is the one pool still standing at the end.
void fillSpreads(Sheet& sheet, const CounterChain& chain, const ChainRun& run, const Weighed& x,
                 const Odds& odds, const std::array<std::int16_t, kLines>& bets,
                 const FreeSpinRun& freeRun) {
    const auto freeSpins = [](const CounterChain::Move& m) { return m.freeSpins; };
    const auto pool = [](const CounterChain::Move& m) { return m.pool; };
    const double meanW = sum(x.w);
    const double squareW = squareOfLineWins(odds, bets, false);
    const double meanG = sum(x.g);
    const double squareG = sum(x.g2);
    const double squareV = squareW + 2 * sum(x.wg) + squareG;
    const std::size_t states = std::size_t(chain.states());
    const std::size_t cats = std::size_t(chain.categories());
    Reward total{std::vector<double>(states * cats), std::vector<double>(states, squareV)};
    for (std::size_t s = 0; s < states; ++s)
        for (std::size_t k = 0; k < cats; ++k) {
            const bool won = chain.move(int(s), int(k)).freeSpins;
            total.mean[s * cats + k] = x.w[k] + x.g[k] + (won ? x.p[k] * freeRun.mean : 0);
            if (won)
                total.second[s] += 2 * freeRun.mean * (x.w[k] + x.g[k]) + freeRun.square * x.p[k];
        }
    sheet.longRunSd = std::sqrt(std::max(0.0, run.follow(total).variance));
    sheet.lineSd = std::sqrt(std::max(0.0, squareW - meanW * meanW));
    sheet.poolSd = std::sqrt(std::max(0.0, squareG - meanG * meanG));
    sheet.freeSpinSd = std::sqrt(std::max(
        0.0, run.follow(moveReward(chain, x.p, freeSpins, freeRun.mean, freeRun.square)).variance));
    sheet.freeSpinRunsSd =
        std::sqrt(std::max(0.0, run.follow(moveReward(chain, x.p, freeSpins, 1, 1)).variance));
    sheet.poolWinsSd =
        std::sqrt(std::max(0.0, run.follow(moveReward(chain, x.p, pool, 1, 1)).variance));
}

} // namespace

Sheet compute(const Odds& odds, int coins) {
    Sheet sheet;
    sheet.coins = coins;
    const auto bets = engine::lineBetsFor(coins);
    const double n = coins;
    // Coins a Star adds to the pool at this wager, from the settlement's own rule.
    const double perStar = engine::poolGrowth(engine::Money(coins), engine::Money(1), 1).dollars();
    const Weighed x = weigh(odds.byCategory(maskFor(coins)), bets, perStar);
    const CounterChain chain(odds.categories());
    const ChainRun run(chain, x.p);
    const FreeSpinRun freeRun = runOfFreeSpins(odds, bets);

    sheet.freeSpinRuns = run.rate([](const CounterChain::Move& m) { return m.freeSpins; });
    sheet.poolWins = run.rate([](const CounterChain::Move& m) { return m.pool; });
    sheet.freeSpinRunMean = freeRun.mean;
    sheet.hitFrequency = x.hit;

    // The paid spin's own lines W, whatever the counters, its free spins and its pool.
    const double meanW = sum(x.w);
    const double squareW = squareOfLineWins(odds, bets, false);
    const PoolPaid pool = poolPaidOf(chain, run, x);
    const double meanY = meanW + freeRun.mean * sheet.freeSpinRuns + pool.mean;
    const double squareY = squareW + freeRun.square * sheet.freeSpinRuns + pool.square +
                           2 * freeRun.mean * pool.crossFree + 2 * pool.crossPool +
                           2 * freeRun.mean * pool.crossBoth;
    sheet.spinSd = std::sqrt(std::max(0.0, squareY - meanY * meanY));
    sheet.meanPool = sheet.poolWins > 0 ? pool.mean / sheet.poolWins : 0;

    sheet.lineReturn = meanW / n;
    sheet.freeSpinReturn = freeRun.mean * sheet.freeSpinRuns / n;
    sheet.poolReturn = pool.mean / n;
    sheet.totalReturn = sheet.lineReturn + sheet.freeSpinReturn + sheet.poolReturn;

    fillSpreads(sheet, chain, run, x, odds, bets, freeRun);
    fillLines(sheet, odds, bets, engine::kFreeSpinsAwarded * sheet.freeSpinRuns);
    fillSteps(sheet, odds, x.p);
    return sheet;
}

Sheet compute(int coins) {
    return compute(gameOdds(), coins);
}

Band returnBand(const Sheet& sheet, double spins) {
    // Two-sided 90% of the normal distribution.
    constexpr double z = 1.6448536269514722;
    const double half = spins > 0 ? z * sheet.longRunSd / (sheet.coins * std::sqrt(spins)) : 0;
    return {std::max(0.0, sheet.totalReturn - half), sheet.totalReturn + half};
}

Reels gameReels() {
    Reels reels;
    for (int p = 0; p < 3; ++p) {
        for (auto s : engine::stripSymbols(engine::StripSet::Regular, p))
            reels.regular[std::size_t(p)].push_back(s);
        for (auto s : engine::stripSymbols(engine::StripSet::FreeSpin, p))
            reels.freeSpin[std::size_t(p)].push_back(s);
    }
    return reels;
}

std::shared_ptr<const Odds> enumerate(const Reels& reels) {
    return std::make_shared<const Odds>(reels);
}

const Odds& gameOdds() {
    static const Odds odds(gameReels());
    return odds;
}

std::string percentText(double share, int decimals) {
    std::string picture = "0";
    if (decimals > 0)
        picture += "." + std::string(std::size_t(decimals), '0');
    return core::formatNumber(share, picture + "%");
}

} // namespace par
