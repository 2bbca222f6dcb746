// kelto-sim: plays the real engine for N spins with a window that always
// takes, and prints what a game designer needs, one "name: value" a line.
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "headless.h"
#include "ui/numbers.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Options {
    std::int64_t spins = 100000;
    double coin = 0.25;
    int coins = 8;
    std::uint64_t seed = 1;
};

[[noreturn]] void Usage(const char* problem) {
    std::fprintf(stderr,
                 "kelto-sim: %s\n"
                 "usage: kelto-sim [--spins N] [--coin 1|0.5|0.25|0.1|0.05] [--coins 1..64]\n"
                 "                 [--seed S] [--double never]\n",
                 problem);
    std::exit(2);
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) Usage(("missing value for " + arg).c_str());
        const char* value = argv[++i];
        char* end = nullptr;
        if (arg == "--spins") o.spins = std::strtoll(value, &end, 10);
        else if (arg == "--coin") o.coin = std::strtod(value, &end);
        else if (arg == "--coins") o.coins = int(std::strtol(value, &end, 10));
        else if (arg == "--seed") o.seed = std::strtoull(value, &end, 10);
        else if (arg == "--double") {
            if (std::strcmp(value, "never") != 0) Usage("--double accepts only never");
            continue;
        } else Usage(("unknown option " + arg).c_str());
        if (end == value || *end != '\0') Usage(("not a number: " + std::string(value)).c_str());
    }
    if (o.spins < 1) Usage("--spins must be at least 1");
    if (o.coins < 1 || o.coins > 64) Usage("--coins must be 1..64");
    return o;
}

// Money is summed in double outside the engine: the engine's float32 fields
// are folded in after every press and set back, so long runs keep their cents.
struct Books {
    double bets = 0, net = 0, freeSpinWon = 0, poolWon = 0, borrowed = 0;

    void Fold() {
        auto& m = engine::Machine();
        bets += m.TotalBets;
        net += double(m.Credits) - m.CreditsIn;
        freeSpinWon += m.StatFreeSpinWon;
        poolWon += m.StatPoolWon;
        m.TotalBets = m.StatFreeSpinWon = m.StatPoolWon = 0;
    }
    // Borrows, as the Bank does, whenever the credits fall below `need`.
    void Borrow(float need) {
        auto& m = engine::Machine();
        while (m.Credits < need) {
            borrowed += 1000;
            m.Credits = ui::f32(double(m.Credits) + 1000);
        }
        m.CreditsIn = m.Credits; // the borrowed amount is booked in `borrowed`
    }
};

void PlaceBet(int coins) {
    for (int i = 0; i < coins / 8; ++i) engine::MachineButtonClick(2);
    for (int i = 0; i < coins % 8; ++i) engine::MachineButtonClick(1);
}

void PrintPercent(const char* name, double part, double whole) {
    std::printf("%s: %s\n", name, whole > 0 ? ui::formatNumber(part / whole, "###0.00%").c_str() : "0.00%");
}

} // namespace

int main(int argc, char** argv) {
    const Options o = Parse(argc, argv);
    sim::HeadlessMachine machine(o.seed);
    if (!sim::HeadlessMachine::SetCoin(o.coin)) Usage("--coin must be 1, 0.5, 0.25, 0.1 or 0.05");
    auto& m = engine::Machine();
    const float wager = ui::f32(double(m.CoinValue) * o.coins);
    Books books;
    books.Fold(); // the starting 1000 credits are not a win

    const auto start = std::chrono::steady_clock::now();
    std::int64_t spins = 0;
    bool first = true;
    while (spins < o.spins) {
        books.Borrow(wager);
        const auto before = m.SpinCount;
        if (first) PlaceBet(o.coins);
        if (m.SpinCount == before) engine::MachineButtonClick(0); // re-bets the last wager
        first = false;
        spins += m.SpinCount - before;
        books.Fold();
        m.SpinCount = 0; // the engine counts in int32; the simulator in int64
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const auto& t = machine.view.tally;
    const double bonus = books.freeSpinWon + books.poolWon;
    std::printf("spins: %lld\n", static_cast<long long>(spins));
    std::printf("coin: %s\n", ui::formatNumber(o.coin, "0.00").c_str());
    std::printf("coins per spin: %d\n", o.coins);
    std::printf("seed: %llu\n", static_cast<unsigned long long>(o.seed));
    std::printf("total bets: %s\n", ui::formatNumber(books.bets, "$#,###,##0.00").c_str());
    std::printf("won/lost: %s\n", ui::formatNumber(books.net, "$#,###,##0.00").c_str());
    std::printf("borrowed: %s\n", ui::formatNumber(books.borrowed, "$#,###,##0.00").c_str());
    PrintPercent("total return", books.bets + books.net, books.bets);
    PrintPercent("normal return", books.bets + books.net - bonus, books.bets);
    PrintPercent("hit frequency", double(t.wins), double(spins));
    std::printf("free-spin runs per 1000 spins: %.3f\n", 1000.0 * t.freeSpinRuns / spins);
    std::printf("pools won per 1000 spins: %.3f\n", 1000.0 * t.poolsWon / spins);
    std::printf("spins per second: %.0f\n", seconds > 0 ? spins / seconds : 0.0);
    return 0;
}
