#include "engine/settle.h"

#include "core/numbers.h"
#include "core/random.h"
#include "engine/cues.h"
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "engine/machine_view.h"
#include "engine/strips.h"

#include <algorithm>
#include <cmath>

namespace engine {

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

constexpr bool IsOr(int symbol, int wanted) {
    return symbol == wanted || symbol == Star;
}

constexpr bool ThreeOf(int wanted, int s1, int s2, int s3) {
    return IsOr(s1, wanted) && IsOr(s2, wanted) && IsOr(s3, wanted);
}

constexpr bool AnyBarOrStar(int s) {
    return s == Star || s == Bar || s == DoubleBar || s == TripleBar;
}

// Regular classes 1..6 are three of a kind with Stars standing in.
constexpr int kThreeOfAKind[] = {Bar, Watermelon, Bolt, Apple, Grapes, Cherries};
constexpr int kFreeThreeOfAKind[] = {TripleBar, DoubleBar, Bar};

BonusCounters ReadCounters() {
    const auto& m = Machine();
    return {m.BonusNeedA, m.BonusNeedB, m.BonusNeedC, m.PoolNeed};
}

void WriteCounters(const BonusCounters& c) {
    auto& m = Machine();
    m.BonusNeedA = c.needA;
    m.BonusNeedB = c.needB;
    m.BonusNeedC = c.needC;
    m.PoolNeed = c.poolNeed;
}

// The symbols the stopped wheels show, read once for the whole settlement.
using Grid = std::array<int, kWheelCount>;

Grid ReadGrid() {
    Grid grid;
    for (int w = 0; w < kWheelCount; ++w)
        grid[std::size_t(w)] = SymbolOnWheel(w);
    return grid;
}

void EvaluateLine(std::size_t line, const Grid& grid) {
    auto& m = Machine();
    const auto l = std::size_t(line);
    m.LinePayout[l] = 0;
    if (m.LineBets[l] <= 0)
        return;
    const auto& wheels = kPayLines[l];
    const int s1 = grid[std::size_t(wheels[0])];
    const int s2 = grid[std::size_t(wheels[1])];
    const int s3 = grid[std::size_t(wheels[2])];
    if (m.InFreeSpin == 0) {
        const int c = RegularLineClass(s1, s2, s3);
        if (c < 0)
            return;
        BonusCounters counters = ReadCounters();
        AdvanceCounters(counters, c);
        WriteCounters(counters);
        m.LinePayout[l] = m.LinePayTable[std::size_t(c)];
    } else if (m.InFreeSpin == 1) {
        const int c = FreeSpinLineClass(s1, s2, s3);
        if (c >= 0)
            m.LinePayout[l] = m.FreeSpinLinePays[std::size_t(c)];
    }
}

std::int16_t CountStars(const Grid& grid) {
    return std::int16_t(std::count(grid.begin(), grid.end(), Star));
}

void GrowPool() {
    auto& m = Machine();
    if (m.InFreeSpin == 0)
        m.BonusPool += PoolGrowth(m.Wager, m.CoinValue, m.StarsOnScreen);
}

void AddLineWins() {
    auto& m = Machine();
    for (std::size_t line = 0; line < kLineCount; ++line)
        m.SpinWin += m.CoinValue * m.LinePayout[line] * m.LineBets[line];
}

void AwardEarnedFreeSpins() {
    BonusCounters counters = ReadCounters();
    if (!AwardFreeSpins(counters))
        return;
    Machine().FreeSpinsLeft = kFreeSpinsAwarded;
    WriteCounters(counters);
}

void OfferWin() {
    auto& m = Machine();
    if (!PoolWon(ReadCounters()))
        PlayWinSound(int(std::floor(core::rng().next() * 3)) + 1);
    else
        PlayPoolSound();
    // A win must never be lost: with the window minimized there is no Payoffs
    // window to take it, so it is taken as Take would take it.
    if (View().isMinimized())
        TakeWin();
    else
        View().showPayoffs();
    if (PoolWon(ReadCounters())) {
        m.StatPoolWon += m.BonusPool;
        m.BonusPool = 0;
        m.PoolNeed = kStartPoolNeed;
    }
}

constexpr int ComputeRegularClass(int s1, int s2, int s3) {
    if (s1 == Star && s2 == Star && s3 == Star)
        return 0;
    for (int i = 0; i < 6; ++i)
        if (ThreeOf(kThreeOfAKind[i], s1, s2, s3))
            return i + 1;
    if (IsOr(s1, Cherries) && IsOr(s2, Cherries))
        return 7;
    if (IsOr(s1, Cherries))
        return 8;
    return -1;
}

constexpr int ComputeFreeSpinClass(int s1, int s2, int s3) {
    if (s1 == Star && s2 == Star && s3 == Star)
        return 0;
    for (int i = 0; i < 3; ++i)
        if (ThreeOf(kFreeThreeOfAKind[i], s1, s2, s3))
            return i + 1;
    if (AnyBarOrStar(s1) && AnyBarOrStar(s2) && AnyBarOrStar(s3))
        return 4;
    return -1;
}

// Every line's class, worked out once from the rules above: eight lines are read
// on every spin, and a table has no branches to mispredict.
using ClassTable = std::array<std::int8_t, SymbolCount * SymbolCount * SymbolCount>;
template <typename Rule> constexpr ClassTable TableOf(Rule rule) {
    ClassTable table{};
    for (int s1 = 0; s1 < SymbolCount; ++s1)
        for (int s2 = 0; s2 < SymbolCount; ++s2)
            for (int s3 = 0; s3 < SymbolCount; ++s3)
                table[std::size_t((s1 * SymbolCount + s2) * SymbolCount + s3)] =
                    std::int8_t(rule(s1, s2, s3));
    return table;
}
constexpr ClassTable kRegularClasses = TableOf(ComputeRegularClass);
constexpr ClassTable kFreeSpinClasses = TableOf(ComputeFreeSpinClass);

bool OnStrip(int symbol) {
    return symbol >= 0 && symbol < SymbolCount;
}

int ClassOf(const ClassTable& table, int s1, int s2, int s3) {
    return table[std::size_t((s1 * SymbolCount + s2) * SymbolCount + s3)];
}

} // namespace

void AdvanceCounters(BonusCounters& counters, int lineClass) {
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

bool AwardFreeSpins(BonusCounters& counters) {
    if (counters.needA + counters.needC + counters.needB > 0)
        return false;
    const BonusCounters start;
    counters.needA = start.needA;
    counters.needC = start.needC;
    counters.needB = start.needB;
    return true;
}

bool PoolWon(const BonusCounters& counters) {
    return counters.poolNeed <= 0;
}

Money PoolGrowth(Money wager, Money coinValue, int starsOnScreen) {
    if (wager >= coinValue * 8 && starsOnScreen > 0)
        return coinValue * 3 * starsOnScreen;
    return 0;
}

int RegularLineClass(int s1, int s2, int s3) {
    if (OnStrip(s1) && OnStrip(s2) && OnStrip(s3))
        return ClassOf(kRegularClasses, s1, s2, s3);
    return ComputeRegularClass(s1, s2, s3);
}

int FreeSpinLineClass(int s1, int s2, int s3) {
    if (OnStrip(s1) && OnStrip(s2) && OnStrip(s3))
        return ClassOf(kFreeSpinClasses, s1, s2, s3);
    return ComputeFreeSpinClass(s1, s2, s3);
}

void SetMenusEnabled(bool on) {
    View().setMenusEnabled(on);
    Machine().SpinReady = on ? 1 : 0;
}

void TakeWin() {
    auto& m = Machine();
    m.Credits += m.SpinWin;
}

void StakeOnCardGame() {
    auto& m = Machine();
    m.CardGameNet -= m.SpinWin;
}

void TakeCardGameWin() {
    auto& m = Machine();
    TakeWin();
    m.CardGameNet += m.SpinWin;
}

void SettleSpin() {
    auto& m = Machine();
    core::rng().reseedFromClock();
    m.StarsOnScreen = 0;
    m.SpinWin = 0;
    const Grid grid = ReadGrid();
    m.StarsOnScreen = CountStars(grid);
    for (std::size_t line = 0; line < kLineCount; ++line)
        EvaluateLine(line, grid);
    m.SpinWin = 0;
    GrowPool();
    AddLineWins();
    if (m.InFreeSpin == 1)
        m.StatFreeSpinWon += m.SpinWin;
    AwardEarnedFreeSpins();
    if (PoolWon(ReadCounters()))
        m.SpinWin += m.BonusPool;
    View().DrawStatusPanel();
    if (m.SpinWin > 0)
        OfferWin();
    else
        PlayLoseSound();
    SetMenusEnabled(true);
    m.Wager = 0;
    ComputeLineBets();
    View().setButtonsEnabled(true);
}

} // namespace engine
