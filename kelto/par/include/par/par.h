// Exact odds and returns of the slot machine: every stop of the nine wheels is
// weighed (not simulated), the bonus counters and the pool are followed as a
// Markov chain, and the spread of a game's return follows from that chain.
// All amounts are in coins, so a sheet holds for every coin value.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace par {

inline constexpr int kLines = 8;
inline constexpr int kRegularClasses = 9;
inline constexpr int kFreeSpinClasses = 5;
inline constexpr int kWheels = 9;

// The symbols of the three strip patterns of each set, one entry a position.
// Each wheel stops on each position of its strip with the same chance, and the
// wheels stop independently, so only the symbols count, not their order.
using Strip = std::vector<int>;
struct Reels {
    std::array<Strip, 3> regular;
    std::array<Strip, 3> freeSpin;
};
// The machine's own strips.
Reels gameReels();

// The weighed outcomes of one set of reels, for every set of lines that can carry
// coins. Building it is the expensive part; a sheet per coin count is cheap.
class Odds;
std::shared_ptr<const Odds> enumerate(const Reels& reels);
// The machine's own reels, enumerated once per process.
const Odds& gameOdds();

struct ClassFigures {
    double probability = 0; // per spin of its kind
    double ret = 0;         // share of the wager it pays back, per paid spin
};

struct LineFigures {
    int coins = 0; // coins the line carries
    std::array<ClassFigures, kRegularClasses> regular{};
    std::array<ClassFigures, kFreeSpinClasses> freeSpin{}; // probability per free spin
};

// A line that moves a bonus counter: watermelon, apple and grapes lines toward the
// free spins, bolt lines toward the pool.
struct StepFigures {
    int lineClass = 0;
    int symbol = 0;
    double chance = 0;  // at least one such line on a paid spin
    double perSpin = 0; // such lines per paid spin
};

struct Sheet {
    int coins = 0;
    std::array<LineFigures, kLines> lines{};
    // Share of the wager each pay class pays back, all lines together.
    std::array<double, kRegularClasses> classReturn{};
    std::array<double, kFreeSpinClasses> freeSpinClassReturn{};
    std::vector<StepFigures> steps;

    double hitFrequency = 0; // paid spins that win something
    double lineReturn = 0;   // the paid spins' own lines
    double freeSpinReturn = 0;
    double poolReturn = 0;
    double totalReturn = 0;

    double freeSpinRuns = 0;    // runs of free spins won per paid spin
    double freeSpinRunMean = 0; // coins one run pays, on average
    double poolWins = 0;        // per paid spin
    double meanPool = 0;        // coins, when it is won

    // Coins: one paid spin's result (its lines, the free spins it wins and the
    // pool it takes), and the spread per paid spin over a long game, which also
    // counts how spins hang together through the counters; the bands use it.
    double spinSd = 0;
    double longRunSd = 0;
    // Long-run spread per paid spin of each part and of the two bonus counts, for
    // checking a played game against the sheet.
    double lineSd = 0;
    double freeSpinSd = 0;
    double poolSd = 0;
    double freeSpinRunsSd = 0;
    double poolWinsSd = 0;
};

// The figures for a wager of `coins` coins (1 to 64), dealt to the lines as the
// machine deals them, in the long run of a game played at that wager.
Sheet compute(const Odds& odds, int coins);
Sheet compute(int coins);

// The range that holds the return of `spins` paid spins nine times out of ten
// (the normal approximation of the long-run spread); the low end is never below 0.
struct Band {
    double low = 0;
    double high = 0;
};
inline constexpr double kBandConfidence = 0.9;
Band returnBand(const Sheet& sheet, double spins);

// A share as kelto-par and the Odds window print it: a percentage with `decimals`
// places, rounded half away from zero on its decimal value as every number picture
// is, so the two never differ in the last place (0.16875 is "16.88%").
std::string percentText(double share, int decimals = 2);

} // namespace par
