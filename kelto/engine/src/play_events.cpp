/*
 * Tracks one paid spin per thread between beginPaidSpin and endPaidSpin: the start snapshots
 * credits, pool total and spin count, the note functions count card-game guesses and pool wins
 * while it is open, and the end works out the spin's figures and passes them to the play listener.
 * Notes, and an end, with no spin open are ignored.
 */
#include "engine/play_events.h"

#include "engine/machine_state.h"

#include <algorithm>

namespace engine {

namespace {

// The paid spin under way on this thread, and the machine's figures as it began.
struct Underway {
    PaidSpin spin;
    Money creditsBefore;
    Money poolBefore; // the pool and every pool won so far: it only grows
    std::int32_t spinsBefore = 0;
    bool open = false;
};
thread_local Underway underway;

Money poolMoney(const MachineState& m) {
    return m.BonusPool + m.StatPoolWon;
}

} // namespace

void beginPaidSpin() {
    const auto& m = machineState();
    underway = {};
    underway.open = true;
    underway.creditsBefore = m.Credits;
    underway.poolBefore = poolMoney(m);
    underway.spinsBefore = m.SpinCount;
    underway.spin.wager = m.Wager;
}

void noteCardGuess(bool won) {
    if (!underway.open)
        return;
    if (won) {
        underway.spin.doublesWon += 1;
    } else {
        underway.spin.doublesLost += 1;
        underway.spin.cardGamesLost += 1;
    }
}

void noteCardGameTaken(Money taken) {
    if (underway.open && taken > 0)
        underway.spin.cardGamesWon += 1;
}

void notePoolWon() {
    if (underway.open)
        underway.spin.poolWon = true;
}

void endPaidSpin() {
    if (!underway.open)
        return;
    const auto& m = machineState();
    PaidSpin& s = underway.spin;
    s.creditsAfter = m.Credits;
    s.paid = m.Credits - underway.creditsBefore;
    // Spins counted beyond the paid one are free ones: 4 spins since the start gives 3, and a
    // single spin gives 0.
    s.freeSpins = std::max(0, int(m.SpinCount - underway.spinsBefore) - 1);
    const Money pool = poolMoney(m);
    s.poolRose = pool > underway.poolBefore;
    underway.open = false;
    playListener().paidSpinSettled(s);
}

void noteGameBegun() {
    // Starting a game drops any spin left open, so a later end reports nothing.
    underway = {};
    playListener().gameBegun();
}

} // namespace engine
