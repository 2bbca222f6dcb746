// kelto-sim: plays the real engine for N spins with a window that always
// takes, on one or more threads, and prints what a game designer needs, one
// "name: value" a line, each rate with its standard error. The rates are given
// per spin, free spins counted, and per paid spin, as kelto-par gives them.
#include "cli/cli.h"
#include "core/numbers.h"
#include "core/random.h"
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "engine/options.h"
#include "headless.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options {
    std::int64_t spins = 100000;
    double coin = 0.25;
    int coins = 8;
    std::uint64_t seed = 1;
    int jobs = 1;
};

Options parse() {
    QCommandLineParser parser;
    cli::setUp(
        parser, "kelto-sim",
        "Plays the slot machine's real engine for a number of spins, taking every win, and prints "
        "returns, hit rate, bonus rates, each with its standard error, speed and a money check "
        "(exits 1 when the books do not balance).");
    const QCommandLineOption spins(
        "spins", "Spins to play, the free spins among them (default 100000).", "N", "100000");
    const QCommandLineOption coin(
        "coin", "Coin value in dollars: 1, 0.5, 0.25, 0.1 or 0.05 (default 0.25).", "DOLLARS",
        "0.25");
    const QCommandLineOption coins("coins", "Coins per spin, 1 to 64 (default 8).", "N", "8");
    const QCommandLineOption seed(
        "seed", "Seed of the random source; the same seed and jobs replay the same game.", "S",
        "1");
    const QCommandLineOption jobs(
        "jobs", "Threads, each playing its own machine and share of the spins (default 1).", "N",
        "1");
    const QCommandLineOption never("double", "What to do with a win: only \"never\" (always take).",
                                   "never", "never");
    parser.addOptions({spins, coin, coins, seed, jobs, never});
    // Every mistake exits with 2; 1 keeps meaning that the books did not balance.
    cli::parse(parser, 0, 0);
    cli::oneOf("--double", parser.value(never), {"never"});

    Options o;
    o.spins =
        cli::wholeIn("--spins", parser.value(spins), 1, std::numeric_limits<std::int64_t>::max());
    o.coins = int(cli::wholeIn("--coins", parser.value(coins), 1, 64));
    o.jobs = int(cli::wholeIn("--jobs", parser.value(jobs), 1, 256));
    bool ok = false;
    o.coin = parser.value(coin).toDouble(&ok);
    if (!ok || engine::coinIndexOf(o.coin) < 0)
        cli::fail("--coin must be 1, 0.5, 0.25, 0.1 or 0.05, not \"" + parser.value(coin) + "\"");
    const qulonglong s = parser.value(seed).toULongLong(&ok);
    if (!ok)
        cli::fail("--seed must be a whole number, not \"" + parser.value(seed) + "\"");
    o.seed = s;
    if (o.spins < o.jobs)
        cli::fail("--spins must be at least --jobs");
    return o;
}

// Job 0 plays the seed itself, so that one job replays what one thread always
// played; the other jobs' seeds are spread from it, one independent stream each.
std::uint64_t jobSeed(std::uint64_t seed, int job) {
    if (job == 0)
        return seed;
    std::uint64_t x = seed ^ (std::uint64_t(job) << 32);
    core::splitmix64(x);
    return core::splitmix64(x);
}

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// The standard error of a ratio of sums, a / b (won / bet, hits / spins), by
// batch means: the spins are cut into batches of presses and the batches taken
// as the independent draws. A batch spans many bonus pools and free-spin runs,
// which carry from one press to the next and would make single presses depend
// on each other.
struct RatioSums {
    double batches = 0, a = 0, b = 0, aa = 0, bb = 0, ab = 0;

    void addBatch(double batchA, double batchB) {
        batches += 1;
        a += batchA;
        b += batchB;
        aa += batchA * batchA;
        bb += batchB * batchB;
        ab += batchA * batchB;
    }
    void add(const RatioSums& o) {
        batches += o.batches;
        a += o.a;
        b += o.b;
        aa += o.aa;
        bb += o.bb;
        ab += o.ab;
    }
    double standardError() const {
        if (batches < 2 || b <= 0)
            return 0;
        const double r = a / b;
        // The sum of (a_i - r b_i)^2, the spread of the batches about the ratio.
        const double spread = std::max(0.0, aa - 2 * r * ab + r * r * bb);
        return std::sqrt(spread * batches / (batches - 1)) / b;
    }
};

// What one batch of presses brought, in cents and counts.
struct Batch {
    std::int64_t presses = 0;
    double bet = 0, won = 0, normalWon = 0, spins = 0, wins = 0, runs = 0, pools = 0;
    double paidWins = 0; // each press is one paid spin
};

struct Figures {
    RatioSums totalReturn, normalReturn, hits, runs, pools;
    RatioSums paidHits, paidRuns, paidPools; // per paid spin

    void addBatch(const Batch& batch) {
        const double paid = double(batch.presses);
        totalReturn.addBatch(batch.won, batch.bet);
        normalReturn.addBatch(batch.normalWon, batch.bet);
        hits.addBatch(batch.wins, batch.spins);
        runs.addBatch(1000 * batch.runs, batch.spins);
        pools.addBatch(1000 * batch.pools, batch.spins);
        paidHits.addBatch(batch.paidWins, paid);
        paidRuns.addBatch(1000 * batch.runs, paid);
        paidPools.addBatch(1000 * batch.pools, paid);
    }
    void add(const Figures& o) {
        totalReturn.add(o.totalReturn);
        normalReturn.add(o.normalReturn);
        hits.add(o.hits);
        runs.add(o.runs);
        pools.add(o.pools);
        paidHits.add(o.paidHits);
        paidRuns.add(o.paidRuns);
        paidPools.add(o.paidPools);
    }
};

// About a hundred batches a job, none longer than 1000 presses.
std::int64_t batchPresses(std::int64_t spins) {
    return std::clamp<std::int64_t>(spins / 100, 1, 1000);
}

// The simulator's own books, kept apart from the machine's statistics so that the
// money check at the end compares two independent sums.
struct Books {
    engine::Money start, borrowed, bets;

    // Borrows, as the Bank does, whenever the credits fall below `need`.
    void borrow(engine::Money need) {
        auto& m = engine::machineState();
        while (m.Credits < need) {
            borrowed += 1000;
            m.Credits += 1000;
            m.CreditsIn += 1000;
        }
    }
};

// One job's machine at the end, its books and its figures.
struct Job {
    std::int64_t spins = 0;
    std::int64_t paidSpins = 0; // presses: one paid spin each, its free spins free
    Books books;
    sim::Tally tally;
    engine::Money totalBets, credits, creditsIn, bonusWon;
    Figures figures;
    double cpuSeconds = 0;

    // start + borrowed + wins - bets must equal the credits to the cent, and the
    // machine's own total of bets must equal the simulator's.
    bool balances() const {
        return books.start + books.borrowed + tally.won - books.bets == credits &&
               books.bets == totalBets;
    }
    void add(const Job& o) {
        spins += o.spins;
        paidSpins += o.paidSpins;
        books.start += o.books.start;
        books.borrowed += o.books.borrowed;
        books.bets += o.books.bets;
        tally.wins += o.tally.wins;
        tally.paidWins += o.tally.paidWins;
        tally.freeSpinRuns += o.tally.freeSpinRuns;
        tally.poolsWon += o.tally.poolsWon;
        tally.won += o.tally.won;
        totalBets += o.totalBets;
        credits += o.credits;
        creditsIn += o.creditsIn;
        bonusWon += o.bonusWon;
        figures.add(o.figures);
        cpuSeconds += o.cpuSeconds;
    }
};

void placeBet(int coins) {
    for (int i = 0; i < coins / 8; ++i)
        engine::MachineButtonClick(2);
    for (int i = 0; i < coins % 8; ++i)
        engine::MachineButtonClick(1);
}

engine::Money bonusWon() {
    const auto& m = engine::machineState();
    return m.StatFreeSpinWon + m.StatPoolWon;
}

// Plays `target` spins on a machine of the calling thread's own.
Job playJob(const Options& o, std::int64_t target, std::uint64_t seed) {
    const double cpuStart = threadCpuSeconds();
    sim::HeadlessMachine machine(seed);
    sim::HeadlessMachine::setCoin(o.coin); // a coin of the menu: Parse checked it
    auto& m = engine::machineState();
    const auto& t = machine.view.tally;
    const engine::Money wager = m.CoinValue * o.coins;
    Job job;
    job.books.start = m.Credits;
    const std::int64_t pressesPerBatch = batchPresses(target);
    Batch batch;

    bool first = true;
    while (job.spins < target) {
        job.books.borrow(wager);
        const auto before = m.SpinCount;
        const sim::Tally tallyBefore = t;
        const engine::Money bonusBefore = bonusWon();
        if (first)
            placeBet(o.coins);
        if (m.SpinCount == before)
            engine::MachineButtonClick(0); // re-bets the last wager
        first = false;
        if (m.SpinCount == before)
            break;               // a refused bet: nothing more can be played
        job.books.bets += wager; // one paid spin per press; free spins cost nothing
        const std::int64_t spun = m.SpinCount - before;
        job.spins += spun;
        job.paidSpins += 1;
        m.SpinCount = 0; // the engine counts in int32; the simulator in int64

        const double won = double((t.won - tallyBefore.won).cents());
        batch.presses += 1;
        batch.bet += double(wager.cents());
        batch.won += won;
        batch.normalWon += won - double((bonusWon() - bonusBefore).cents());
        batch.spins += double(spun);
        batch.wins += double(t.wins - tallyBefore.wins);
        batch.paidWins += double(t.paidWins - tallyBefore.paidWins);
        batch.runs += double(t.freeSpinRuns - tallyBefore.freeSpinRuns);
        batch.pools += double(t.poolsWon - tallyBefore.poolsWon);
        if (batch.presses == pressesPerBatch) {
            job.figures.addBatch(batch);
            batch = {};
        }
    }
    if (batch.presses > 0)
        job.figures.addBatch(batch);
    job.tally = t;
    job.totalBets = m.TotalBets;
    job.credits = m.Credits;
    job.creditsIn = m.CreditsIn;
    job.bonusWon = bonusWon();
    job.cpuSeconds = threadCpuSeconds() - cpuStart;
    return job;
}

std::string percent(double part, double whole) {
    return whole > 0 ? core::formatNumber(part / whole, "###0.00%") : "0.00%";
}

void printPercent(const char* name, double part, double whole, const RatioSums& sums) {
    std::printf("%s: %s +- %s\n", name, percent(part, whole).c_str(),
                core::formatNumber(sums.standardError(), "0.00%").c_str());
}

void printPerThousand(const char* name, std::int64_t count, std::int64_t spins,
                      const RatioSums& sums) {
    std::printf("%s: %.3f +- %.3f\n", name, 1000.0 * double(count) / double(spins),
                sums.standardError());
}

std::string dollars(engine::Money money) {
    return core::formatNumber(money.dollars(), "$#,###,##0.00");
}

void printMoneyCheck(const Job& all, bool ok) {
    const engine::Money expected =
        all.books.start + all.books.borrowed + all.tally.won - all.books.bets;
    std::printf(
        "money check: %s + %s borrowed + %s won - %s bet = %s; credits %s, machine's bets %s: %s\n",
        dollars(all.books.start).c_str(), dollars(all.books.borrowed).c_str(),
        dollars(all.tally.won).c_str(), dollars(all.books.bets).c_str(), dollars(expected).c_str(),
        dollars(all.credits).c_str(), dollars(all.totalBets).c_str(), ok ? "ok" : "WRONG");
}

void printFigures(const Options& o, const Job& all, double seconds) {
    const double bets = all.totalBets.dollars();
    const double net = (all.credits - all.creditsIn).dollars();
    const double bonus = all.bonusWon.dollars();
    const Figures& f = all.figures;
    std::printf("spins: %lld\n", static_cast<long long>(all.spins));
    std::printf("paid spins: %lld\n", static_cast<long long>(all.paidSpins));
    std::printf("coin: %s\n", core::formatNumber(o.coin, "0.00").c_str());
    std::printf("coins per spin: %d\n", o.coins);
    std::printf("seed: %llu\n", static_cast<unsigned long long>(o.seed));
    std::printf("jobs: %d\n", o.jobs);
    std::printf("total bets: %s\n", dollars(all.totalBets).c_str());
    std::printf("won/lost: %s\n", dollars(all.credits - all.creditsIn).c_str());
    std::printf("borrowed: %s\n", dollars(all.books.borrowed).c_str());
    std::printf("final credits: %s\n", dollars(all.credits).c_str());
    printPercent("total return", bets + net, bets, f.totalReturn);
    printPercent("normal return", bets + net - bonus, bets, f.normalReturn);
    // Per spin, free spins counted as spins, and per paid spin (a paid spin's own win,
    // its free spins left out), which is how kelto-par counts.
    printPercent("hit frequency", double(all.tally.wins), double(all.spins), f.hits);
    printPercent("hit frequency per paid spin", double(all.tally.paidWins), double(all.paidSpins),
                 f.paidHits);
    printPerThousand("free-spin runs per 1000 spins", all.tally.freeSpinRuns, all.spins, f.runs);
    printPerThousand("free-spin runs per 1000 paid spins", all.tally.freeSpinRuns, all.paidSpins,
                     f.paidRuns);
    printPerThousand("pools won per 1000 spins", all.tally.poolsWon, all.spins, f.pools);
    printPerThousand("pools won per 1000 paid spins", all.tally.poolsWon, all.paidSpins,
                     f.paidPools);
    std::printf(
        "standard errors: over %.0f batches of up to %lld paid spins\n", f.totalReturn.batches,
        static_cast<long long>(batchPresses(o.spins / o.jobs + (o.spins % o.jobs ? 1 : 0))));
    // Processor time too: on a shared machine a job may wait for a core.
    std::printf("spins per second: %.0f (%.0f per processor second)\n",
                seconds > 0 ? double(all.spins) / seconds : 0.0,
                all.cpuSeconds > 0 ? double(all.spins) / all.cpuSeconds : 0.0);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Options o = parse();

    // Each job plays its share on its own thread, with its own machine and stream.
    std::vector<Job> jobs(std::size_t(o.jobs));
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> threads;
        for (int j = 0; j < o.jobs; ++j) {
            const std::int64_t share = o.spins / o.jobs + (j < o.spins % o.jobs ? 1 : 0);
            threads.emplace_back([&o, &jobs, j, share] {
                jobs[std::size_t(j)] = playJob(o, share, jobSeed(o.seed, j));
            });
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    Job all;
    bool ok = true;
    for (const Job& job : jobs) {
        all.add(job);
        ok = ok && job.balances();
    }
    printFigures(o, all, seconds);
    printMoneyCheck(all, ok);
    return ok ? 0 : 1;
}
