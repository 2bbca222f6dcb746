/*
 * Installs a seeded random source, a clock that never sleeps, silent sound and a counting window
 * on the calling thread, then resets and starts that thread's machine. The window tallies each win
 * before taking it as Take on the Payoffs window would, and the destructor detaches every piece.
 */
#include "headless.h"

#include "engine/game.h"
#include "engine/machine_state.h"
#include "engine/options.h"
#include "engine/settle.h"

#include <cmath>

namespace sim {

void TakingView::showBonusSpinLabel(bool shown) {
    // Shown before every free spin; the first of a run still sees the regular strips.
    if (shown && engine::machineState().InFreeSpin == 0)
        ++tally.freeSpinRuns;
}

// SpinWin and PoolNeed are read before takeWin books the win.
void TakingView::showPayoffs() {
    ++tally.wins;
    if (engine::machineState().InFreeSpin == 0)
        ++tally.paidWins;
    tally.won += engine::machineState().SpinWin;
    if (engine::machineState().PoolNeed <= 0)
        ++tally.poolsWon;
    engine::takeWin();
}

HeadlessMachine::HeadlessMachine(std::uint64_t seed) : random_(seed) {
    core::setRng(&random_);
    core::setClock(&clock_);
    core::setSoundPlayer(&sound_);
    engine::setMachineView(&view);
    // The reset comes before startUp, so a thread that ran a machine before starts afresh.
    engine::resetMachine();
    engine::startUp();
    engine::machineWindowLoaded();
}

HeadlessMachine::~HeadlessMachine() {
    engine::setMachineView(nullptr);
    core::setSoundPlayer(nullptr);
    core::setClock(nullptr);
    core::setRng(nullptr);
}

bool HeadlessMachine::setCoin(double dollars) {
    // coinIndexOf gives -1 for a coin not on the menu, which setCoinValue refuses with false.
    return engine::setCoinValue(engine::coinIndexOf(dollars));
}

} // namespace sim
