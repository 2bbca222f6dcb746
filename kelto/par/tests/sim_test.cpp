// The sheet against the game played: the real engine spins (its own random stops,
// free-spin runs, pool and line bets) in a long seeded game, and every figure it
// shows lands within four standard errors of the exact one, the errors taken from
// the sheet's own long-run spreads.
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "engine/machine_view.h"
#include "engine/settle.h"
#include "headless.h"
#include "par/par.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Takes every win, and counts the wins of paid spins, the free-spin runs and the pools.
class CountingView final : public engine::SilentMachineView {
  public:
    void showBonusSpinLabel(bool shown) override {
        if (shown && engine::machineState().InFreeSpin == 0)
            ++runs;
    }
    void showPayoffs() override {
        const auto& m = engine::machineState();
        if (m.InFreeSpin == 0) {
            ++paidWins;
            if (m.PoolNeed <= 0)
                ++pools;
        }
        engine::takeWin();
    }

    std::int64_t paidWins = 0, runs = 0, pools = 0;
};

struct Game {
    std::int64_t spins = 0;
    double won = 0, freeSpinsWon = 0, poolWon = 0; // coins
    double hits = 0, runs = 0, pools = 0;          // per paid spin
    double spinSd = 0, spinSdError = 0;            // of a paid spin with its free spins
    double batchSd = 0;                            // long-run sd per spin, from batch sums
};

constexpr std::int64_t kBatch = 10000;

// The spread of the results and the standard error of that spread: the error of a
// variance is sqrt((m4 - variance^2) / n), m4 the fourth central moment.
void spread(const std::vector<double>& results, Game& g) {
    const double n = double(results.size());
    double mean = 0;
    for (double y : results)
        mean += y / n;
    double m2 = 0, m4 = 0;
    for (double y : results) {
        const double d = (y - mean) * (y - mean);
        m2 += d / n;
        m4 += d * d / n;
    }
    g.spinSd = std::sqrt(m2);
    g.spinSdError = std::sqrt((m4 - m2 * m2) / n) / (2 * g.spinSd);
    // The long run from sums of consecutive spins, which keep how spins hang together.
    std::vector<double> sums;
    for (std::size_t i = 0; i + kBatch <= results.size(); i += kBatch) {
        double sum = 0;
        for (std::size_t k = i; k < i + kBatch; ++k)
            sum += results[k];
        sums.push_back(sum);
    }
    double bm = 0, bv = 0;
    for (double b : sums)
        bm += b / double(sums.size());
    for (double b : sums)
        bv += (b - bm) * (b - bm) / double(sums.size() - 1);
    g.batchSd = std::sqrt(bv / double(kBatch));
}

// Plays `spins` paid spins of `coins` coins at $1 a coin, every win taken.
Game play(int coins, std::int64_t spins, std::uint64_t seed) {
    sim::HeadlessMachine machine(seed);
    CountingView view;
    engine::setMachineView(&view);
    EXPECT_TRUE(sim::HeadlessMachine::setCoin(1.0));
    auto& m = engine::machineState();
    m.Credits = 1'000'000'000;
    m.CreditsIn = m.Credits;
    std::vector<double> results;
    engine::Money before = m.Credits;
    for (int i = 0; i < coins / 8; ++i)
        engine::MachineButtonClick(2);
    for (int i = 0; i < coins % 8; ++i)
        engine::MachineButtonClick(1);
    while (std::int64_t(results.size()) < spins) {
        if (m.Wager > 0 || !results.empty())
            engine::MachineButtonClick(0); // the first press spins the bet, the rest re-bet
        // A press: the paid spin and the free spins it won, what they paid back.
        results.push_back((m.Credits - before).dollars() + coins);
        before = m.Credits;
    }
    engine::setMachineView(nullptr);

    Game g;
    g.spins = spins;
    const double n = double(spins);
    g.won = (m.Credits - m.CreditsIn + m.TotalBets).dollars();
    g.freeSpinsWon = m.StatFreeSpinWon.dollars();
    g.poolWon = m.StatPoolWon.dollars();
    g.hits = double(view.paidWins) / n;
    g.runs = double(view.runs) / n;
    g.pools = double(view.pools) / n;
    spread(results, g);
    return g;
}

struct SimCase {
    const char* name;
    int coins;
    std::int64_t spins;
    std::uint64_t seed;
};

void PrintTo(const SimCase& c, std::ostream* out) {
    *out << c.name;
}

class AgainstTheGame : public ::testing::TestWithParam<SimCase> {};

TEST_P(AgainstTheGame, PlayedFiguresLieWithinFourStandardErrors) {
    const auto& c = GetParam();
    const par::Sheet sheet = par::compute(c.coins);
    const Game game = play(c.coins, c.spins, c.seed);
    const double n = double(game.spins);
    const double bets = n * c.coins;
    auto within = [&](const char* what, double exact, double played, double sdPerSpin) {
        const double error = sdPerSpin / std::sqrt(n);
        std::printf("%-17s exact %.6f  played %.6f  standard error %.6f\n", what, exact, played,
                    error);
        EXPECT_NEAR(played, exact, 4 * error) << what;
    };
    within("total return", sheet.totalReturn, game.won / bets, sheet.longRunSd / c.coins);
    within("line return", sheet.lineReturn, (game.won - game.freeSpinsWon - game.poolWon) / bets,
           sheet.lineSd / c.coins);
    within("free-spin return", sheet.freeSpinReturn, game.freeSpinsWon / bets,
           sheet.freeSpinSd / c.coins);
    within("pool return", sheet.poolReturn, game.poolWon / bets, sheet.poolSd / c.coins);
    within("hit frequency", sheet.hitFrequency, game.hits,
           std::sqrt(sheet.hitFrequency * (1 - sheet.hitFrequency)));
    within("free-spin runs", sheet.freeSpinRuns, game.runs, sheet.freeSpinRunsSd);
    within("pool wins", sheet.poolWins, game.pools, sheet.poolWinsSd);
    std::printf("%-17s exact %.4f  played %.4f  standard error %.4f\n", "sd of one spin",
                sheet.spinSd, game.spinSd, game.spinSdError);
    std::printf("%-17s exact %.4f  played %.4f  from %lld batch sums\n", "long-run sd",
                sheet.longRunSd, game.batchSd, static_cast<long long>(game.spins / kBatch));
    EXPECT_NEAR(game.spinSd, sheet.spinSd, 4 * game.spinSdError) << "sd of one paid spin";
    // From n sums of 10,000 spins the spread comes with a relative standard error of
    // about 1 / sqrt(2 (n - 1)): 5 to 7 per cent here.
    const double batches = double(game.spins) / double(kBatch);
    EXPECT_NEAR(game.batchSd, sheet.longRunSd, 4 * sheet.longRunSd / std::sqrt(2 * (batches - 1)))
        << "long-run sd";
}

INSTANTIATE_TEST_SUITE_P(Seeded, AgainstTheGame,
                         ::testing::Values(SimCase{"ThirteenCoins", 13, 2'000'000, 20240},
                                           SimCase{"FiveCoins", 5, 1'000'000, 77}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
