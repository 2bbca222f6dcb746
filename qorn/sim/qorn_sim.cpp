// qorn-sim: plays the blackjack machine's real rules for N hands with the exact
// engine's strategy table, on several threads, and prints the return with its
// standard error beside the engine's exact figure for the same table.
#include "cli/cli.h"
#include "ev/engine.h"
#include "rules_options.h"
#include "table_player.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <thread>
#include <vector>

namespace {

// Settings of one run, holding the defaults that apply when an option is not given.
struct Options {
    std::int64_t hands = 1000000;
    std::uint64_t seed = 1;
    int jobs = 1;
    qsim::ShoeUse shoe = qsim::ShoeUse::ReshufflePoint;
    bool check = false;
    house::Rules rules;
};

// Builds the parser with the rule options and the run's own options, then reads and checks each
// value, reporting any bad one through cli::fail.
Options parse() {
    QCommandLineParser parser;
    cli::setUp(parser, "qorn-sim",
               "Plays the blackjack machine's own rules code for a number of hands, with the "
               "exact engine's strategy table and no insurance, and prints the return per coin "
               "with its standard error, the engine's exact return of the same table from a "
               "fresh shoe, and the speed. Each hand bets the fewest coins that a blackjack "
               "pays whole (one coin at 2:1, two at 3:2, five at 6:5).");
    const QCommandLineOption hands("hands", "Hands to play (default 1000000).", "N", "1000000");
    const QCommandLineOption seed(
        "seed", "Seed of the random source; the same seed and jobs replay the same run.", "S", "1");
    const QCommandLineOption jobs("jobs", "Threads, each playing its own table (default 1).", "N",
                                  "1");
    const QCommandLineOption fresh(
        "fresh-shoe",
        "Deal every hand from a new shoe (uniformly shuffled where a hand can reach) instead of "
        "the game's shoe, shuffled again once more than 45 cards a deck are used: the difference "
        "from "
        "the exact figure then measures nothing but chance, and without it, the cost of the "
        "reshuffle point.");
    const QCommandLineOption check("check", "With --fresh-shoe: exit 1 when the return is more "
                                            "than four standard errors from the exact figure.");
    parser.addOptions(qornrules::options());
    parser.addOptions({hands, seed, jobs, fresh, check});
    cli::parse(parser, 0, 0);

    Options o;
    o.rules = qornrules::chosen(parser);
    // The rules are checked first, because the table's hand limits decide whether any hand can be
    // played.
    if (!house::playable(o.rules))
        cli::fail("the table plays only rules whose hands fit it: ten cards a hand, five a "
                  "split hand and ten for the dealer (--rules common has no such limits)");
    o.hands =
        cli::wholeIn("--hands", parser.value(hands), 1, std::numeric_limits<std::int64_t>::max());
    // The range 1 to 256 is checked before the cast, so the value always fits an int.
    o.jobs = int(cli::wholeIn("--jobs", parser.value(jobs), 1, 256));
    bool ok = false;
    // Any whole number that fits 64 bits is accepted, and together with the job count it fixes
    // every job's stream.
    o.seed = parser.value(seed).toULongLong(&ok);
    if (!ok)
        cli::fail("--seed must be a whole number, not \"" + parser.value(seed) + "\"");
    if (parser.isSet(fresh))
        o.shoe = qsim::ShoeUse::FreshEachHand;
    o.check = parser.isSet(check);
    // The exact figure assumes a fresh shoe, so a game-shoe run is expected to differ from it and
    // cannot be judged against it.
    if (o.check && o.shoe != qsim::ShoeUse::FreshEachHand)
        cli::fail("--check needs --fresh-shoe: the exact figure is a fresh shoe's");
    // Without this check, some jobs would get a share of zero hands.
    if (o.hands < o.jobs)
        cli::fail("--hands must be at least --jobs");
    return o;
}

// The value is a fraction, so -0.005 prints as "name: -0.5000%".
void printPercent(const char* name, double value) {
    std::printf("%s: %+.4f%%\n", name, 100 * value);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Options o = parse();

    ev::Engine engine(o.rules);
    const ev::StrategyTable table = engine.strategyTable();
    // The exact return of the same table under the same rules, to compare with the simulated mean.
    const double exact = engine.tableReturn(table).value;

    // Each job plays its share on its own thread with its own stream.
    std::vector<qsim::Tally> tallies(std::size_t(o.jobs));
    const auto start = std::chrono::steady_clock::now();
    {
        // The jthreads join when this block ends, so the time taken after it covers every job.
        std::vector<std::jthread> threads;
        for (int job = 0; job < o.jobs; ++job) {
            // The remainder goes one hand each to the first jobs: with 10 hands and 3 jobs, job 0
            // gets 4 and jobs 1 and 2 get 3, which adds up to 10.
            const std::int64_t share = o.hands / o.jobs + (job < o.hands % o.jobs ? 1 : 0);
            // The lambda captures job and share by value and everything else by reference. Each
            // thread writes only its own slot of tallies, so no lock is needed.
            threads.emplace_back([&, job, share] {
                tallies[std::size_t(job)] =
                    qsim::playHands(o.rules, table, share, qsim::jobSeed(o.seed, job), o.shoe);
            });
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The jobs' tallies are merged into one, and the mean and the standard error are computed over
    // all their hands.
    qsim::Tally all;
    for (const qsim::Tally& t : tallies)
        all.add(t);

    const double error = all.standardError();
    const double difference = all.mean() - exact;
    // The standard error is zero when fewer than two hands were played or every result was the
    // same, so the ratio is then reported as 0.
    const double errors = error > 0 ? difference / error : 0;
    const bool fresh = o.shoe == qsim::ShoeUse::FreshEachHand;
    std::printf("hands: %lld\n", static_cast<long long>(all.hands));
    std::printf("seed: %llu\n", static_cast<unsigned long long>(o.seed));
    std::printf("jobs: %d\n", o.jobs);
    std::printf("rules: %s\n", house::shortLine(o.rules).c_str());
    if (fresh)
        std::printf("shoe: a fresh shoe every hand\n");
    else
        std::printf("shoe: reshuffled once more than %d cards are used\n",
                    house::reshuffleAfter(o.rules));
    if (!fresh)
        std::printf("shuffles: %lld (%.2f hands a shoe)\n", static_cast<long long>(all.shuffles),
                    double(all.hands) / double(std::max<std::int64_t>(all.shuffles, 1)));
    std::printf("return: %+.4f%% +- %.4f%% (standard error)\n", 100 * all.mean(), 100 * error);
    printPercent("exact return of the table, fresh shoe", exact);
    // With a fresh shoe the difference measures only chance. With the game's shoe it is read as
    // the cost of the reshuffle point.
    std::printf("%s: %+.4f%% +- %.4f%% (%+.2f standard errors)\n",
                fresh ? "difference from exact" : "cost of the reshuffle point", 100 * difference,
                100 * error, errors);
    // Processor time, not the clock: on a shared machine a job may wait for a core.
    std::printf("speed: %.0f hands per processor second (%.0f hands/s on the clock)\n",
                double(all.hands) / all.cpuSeconds, double(all.hands) / seconds);
    if (o.check) {
        // More than four standard errors from the exact figure counts as a failure and makes the
        // process exit with 1.
        const bool ok = std::fabs(errors) <= 4;
        std::printf("check against the engine: %s\n", ok ? "ok" : "WRONG");
        return ok ? 0 : 1;
    }
    return 0;
}
