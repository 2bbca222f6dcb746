/*
 * Settles a stopped spin: SettleSpin reads the nine shown symbols once, classifies each of the
 * eight pay lines that carries a bet, grows the bonus pool, totals the line wins and adds the pool
 * once its counter has run out. Regular lines also advance the bonus counters that award free
 * spins and the pool. Classification reads tables built at compile time from the rule functions
 * for every symbol triple, falling back to the rules for symbols off the table. The win then goes
 * through the view's payoffs window or straight to credits, and the card-game functions double,
 * lose or take it.
 */
#include "engine/settle.h"

#include "core/numbers.h"
#include "core/random.h"
#include "engine/cues.h"
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "engine/machine_view.h"
#include "engine/play_events.h"
#include "engine/strips.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Each line names three of the nine grid cells, which are numbered row by row.
const std::array<std::array<int, 3>, 8> kPayLines = {{
    {0, 1, 2},
    {3, 4, 5},
    {6, 7, 8}, // rows
    {0, 3, 6},
    {1, 4, 7},
    {2, 5, 8}, // columns
    {0, 4, 8},
    {6, 4, 2}, // diagonals
}};

namespace {

// A Star stands in for any wanted symbol.
constexpr bool isOr(int symbol, int wanted) {
    return symbol == wanted || symbol == Star;
}

constexpr bool threeOf(int wanted, int s1, int s2, int s3) {
    return isOr(s1, wanted) && isOr(s2, wanted) && isOr(s3, wanted);
}

constexpr bool anyBarOrStar(int s) {
    // Stars count along with the three bar kinds, so a mixed line of bars and Stars qualifies.
    return s == Star || s == Bar || s == DoubleBar || s == TripleBar;
}

// Regular classes 1..6 are three of a kind with Stars standing in.
constexpr int kThreeOfAKind[] = {Bar, Watermelon, Bolt, Apple, Grapes, Cherries};
// Free-spin classes 1 to 3, in this order.
constexpr int kFreeThreeOfAKind[] = {TripleBar, DoubleBar, Bar};

BonusCounters readCounters() {
    const auto& m = machineState();
    return {m.BonusNeedA, m.BonusNeedB, m.BonusNeedC, m.PoolNeed};
}

void writeCounters(const BonusCounters& c) {
    auto& m = machineState();
    m.BonusNeedA = c.needA;
    m.BonusNeedB = c.needB;
    m.BonusNeedC = c.needC;
    m.PoolNeed = c.poolNeed;
}

// The symbols the stopped wheels show, read once for the whole settlement.
using Grid = std::array<int, kWheelCount>;

Grid readGrid() {
    Grid grid;
    for (int w = 0; w < kWheelCount; ++w)
        grid[std::size_t(w)] = symbolOnWheel(w);
    return grid;
}

// The payout is cleared first, so a line with no bet or no class pays 0 this spin.
void evaluateLine(std::size_t line, const Grid& grid) {
    auto& m = machineState();
    const auto l = std::size_t(line);
    m.LinePayout[l] = 0;
    if (m.LineBets[l] <= 0)
        return;
    const auto& wheels = kPayLines[l];
    const int s1 = grid[std::size_t(wheels[0])];
    const int s2 = grid[std::size_t(wheels[1])];
    const int s3 = grid[std::size_t(wheels[2])];
    // An InFreeSpin value other than 0 or 1 leaves the payout at 0.
    if (m.InFreeSpin == 0) {
        const int c = regularLineClass(s1, s2, s3);
        if (c < 0)
            return;
        BonusCounters counters = readCounters();
        // Only regular spins move the bonus counters; free-spin lines pay from their own table.
        advanceCounters(counters, c);
        writeCounters(counters);
        // The class indexes the pay table: class 0, three Stars, takes the first entry.
        m.LinePayout[l] = m.LinePayTable[std::size_t(c)];
    } else if (m.InFreeSpin == 1) {
        const int c = freeSpinLineClass(s1, s2, s3);
        if (c >= 0)
            m.LinePayout[l] = m.FreeSpinLinePays[std::size_t(c)];
    }
}

std::int16_t countStars(const Grid& grid) {
    return std::int16_t(std::count(grid.begin(), grid.end(), Star));
}

void growPool() {
    auto& m = machineState();
    if (m.InFreeSpin == 0)
        m.BonusPool += poolGrowth(m.Wager, m.CoinValue, m.StarsOnScreen);
}

void addLineWins() {
    auto& m = machineState();
    // Payouts are in coins per bet: a 50-coin line with 1 bet at a $0.25 coin adds $12.50.
    for (std::size_t line = 0; line < kLineCount; ++line)
        m.SpinWin += m.CoinValue * m.LinePayout[line] * m.LineBets[line];
}

void awardEarnedFreeSpins() {
    BonusCounters counters = readCounters();
    // The counters are written back only when free spins are awarded, since only then does
    // awardFreeSpins change them.
    if (!awardFreeSpins(counters))
        return;
    machineState().FreeSpinsLeft = kFreeSpinsAwarded;
    writeCounters(counters);
}

void offerWin() {
    auto& m = machineState();
    // With no pool won, one of win sounds 1 to 3 plays, picked from the random source.
    if (!poolWon(readCounters()))
        PlayWinSound(int(std::floor(core::rng().next() * 3)) + 1);
    else
        PlayPoolSound();
    // A win must never be lost: with the window minimized there is no Payoffs
    // window to take it, so it is taken as Take would take it.
    if (machineView().isMinimized())
        takeWin();
    else
        machineView().showPayoffs();
    // The pool is moved to the won total and its counter restarted only after the win is taken or
    // offered, since SpinWin already holds the pool.
    if (poolWon(readCounters())) {
        notePoolWon();
        m.StatPoolWon += m.BonusPool;
        m.BonusPool = 0;
        m.PoolNeed = kStartPoolNeed;
    }
}

// Rule order matters: three Stars are class 0 before any three of a kind, and two leading Cherries
// (7) are tested before one (8), with Stars counting as Cherries too, so Cherries Star Lemon is
// class 7.
constexpr int computeRegularClass(int s1, int s2, int s3) {
    if (s1 == Star && s2 == Star && s3 == Star)
        return 0;
    for (int i = 0; i < 6; ++i)
        if (threeOf(kThreeOfAKind[i], s1, s2, s3))
            return i + 1;
    if (isOr(s1, Cherries) && isOr(s2, Cherries))
        return 7;
    if (isOr(s1, Cherries))
        return 8;
    return -1;
}

// Three of one bar kind ranks above a mixed bar line: TripleBar Star TripleBar is class 1, while
// TripleBar Bar Star falls through to class 4.
constexpr int computeFreeSpinClass(int s1, int s2, int s3) {
    if (s1 == Star && s2 == Star && s3 == Star)
        return 0;
    for (int i = 0; i < 3; ++i)
        if (threeOf(kFreeThreeOfAKind[i], s1, s2, s3))
            return i + 1;
    if (anyBarOrStar(s1) && anyBarOrStar(s2) && anyBarOrStar(s3))
        return 4;
    return -1;
}

// Every line's class, worked out once from the rules above: eight lines are read
// on every spin, and a table has no branches to mispredict.
using ClassTable = std::array<std::int8_t, SymbolCount * SymbolCount * SymbolCount>;
// Entries sit at (s1 * SymbolCount + s2) * SymbolCount + s3, the index classOf reads; -1 for no
// win fits in int8.
template <typename Rule> constexpr ClassTable tableOf(Rule rule) {
    ClassTable table{};
    for (int s1 = 0; s1 < SymbolCount; ++s1)
        for (int s2 = 0; s2 < SymbolCount; ++s2)
            for (int s3 = 0; s3 < SymbolCount; ++s3)
                table[std::size_t((s1 * SymbolCount + s2) * SymbolCount + s3)] =
                    std::int8_t(rule(s1, s2, s3));
    return table;
}
constexpr ClassTable kRegularClasses = tableOf(computeRegularClass);
constexpr ClassTable kFreeSpinClasses = tableOf(computeFreeSpinClass);

bool onStrip(int symbol) {
    return symbol >= 0 && symbol < SymbolCount;
}

int classOf(const ClassTable& table, int s1, int s2, int s3) {
    return table[std::size_t((s1 * SymbolCount + s2) * SymbolCount + s3)];
}

} // namespace

// Class 2, Watermelons with Stars standing in, zeroes needA at once; class 3, Bolts, counts the
// pool down with no floor; classes 4 and 5 count needC and needB down to 0; any other class
// changes nothing.
void advanceCounters(BonusCounters& counters, int lineClass) {
    switch (lineClass) {
    case 2:
        counters.needA = 0;
        break;
    case 3:
        counters.poolNeed -= 1;
        break;
    case 4:
        if (counters.needC > 0)
            counters.needC -= 1;
        break;
    case 5:
        if (counters.needB > 0)
            counters.needB -= 1;
        break;
    default:
        break;
    }
}

// Free spins come only when all three counters are at 0; they then return to a default
// BonusCounters' values while poolNeed is kept.
bool awardFreeSpins(BonusCounters& counters) {
    if (counters.needA + counters.needC + counters.needB > 0)
        return false;
    const BonusCounters start;
    counters.needA = start.needA;
    counters.needC = start.needC;
    counters.needB = start.needB;
    return true;
}

bool poolWon(const BonusCounters& counters) {
    return counters.poolNeed <= 0;
}

// The pool grows only when the wager is at least 8 coins: at a $0.25 coin with $2.00 wagered and 2
// Stars it grows by $1.50.
Money poolGrowth(Money wager, Money coinValue, int starsOnScreen) {
    if (wager >= coinValue * 8 && starsOnScreen > 0)
        return coinValue * 3 * starsOnScreen;
    return 0;
}

// Symbols outside the strip range can't index the table, so they go through the rule itself.
int regularLineClass(int s1, int s2, int s3) {
    if (onStrip(s1) && onStrip(s2) && onStrip(s3))
        return classOf(kRegularClasses, s1, s2, s3);
    return computeRegularClass(s1, s2, s3);
}

int freeSpinLineClass(int s1, int s2, int s3) {
    if (onStrip(s1) && onStrip(s2) && onStrip(s3))
        return classOf(kFreeSpinClasses, s1, s2, s3);
    return computeFreeSpinClass(s1, s2, s3);
}

void SetMenusEnabled(bool on) {
    machineView().setMenusEnabled(on);
    machineState().SpinReady = on ? 1 : 0;
}

void takeWin() {
    auto& m = machineState();
    m.Credits += m.SpinWin;
}

void stakeOnCardGame() {
    auto& m = machineState();
    // The stake comes off the card-game net here and the final win goes back on when taken, so the
    // net is what the card game gained or lost.
    m.CardGameNet -= m.SpinWin;
}

void doubleCardGameStake() {
    auto& m = machineState();
    m.SpinWin = m.SpinWin * 2;
    noteCardGuess(true);
}

void loseCardGameStake() {
    machineState().SpinWin = 0;
    noteCardGuess(false);
}

void takeCardGameWin() {
    auto& m = machineState();
    // Credits take the win first; the play events count a taken game only when the win is above 0.
    takeWin();
    m.CardGameNet += m.SpinWin;
    noteCardGameTaken(m.SpinWin);
}

void SettleSpin() {
    auto& m = machineState();
    core::rng().reseedFromClock();
    m.StarsOnScreen = 0;
    m.SpinWin = 0;
    const Grid grid = readGrid();
    m.StarsOnScreen = countStars(grid);
    for (std::size_t line = 0; line < kLineCount; ++line)
        evaluateLine(line, grid);
    // The lines have only set payouts; SpinWin is built from them below.
    m.SpinWin = 0;
    growPool();
    addLineWins();
    if (m.InFreeSpin == 1)
        m.StatFreeSpinWon += m.SpinWin;
    awardEarnedFreeSpins();
    // The counter read here already includes this spin's Bolt lines.
    if (poolWon(readCounters()))
        m.SpinWin += m.BonusPool;
    machineView().DrawStatusPanel();
    if (m.SpinWin > 0)
        offerWin();
    else
        PlayLoseSound();
    SetMenusEnabled(true);
    // The wager is cleared and the line bets recomputed only after the win is handled, ready for
    // the next bet.
    m.Wager = 0;
    computeLineBets();
    machineView().setButtonsEnabled(true);
}

} // namespace engine
