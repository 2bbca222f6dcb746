#include "headless.h"

#include "engine/game.h"
#include "engine/machine_state.h"
#include "engine/options.h"
#include "engine/settle.h"

#include <cmath>

namespace sim {

void TakingView::showBonusSpinLabel(bool shown) {
    // Shown before every free spin; the first of a run still sees the regular strips.
    if (shown && engine::Machine().InFreeSpin == 0)
        ++tally.freeSpinRuns;
}

void TakingView::showPayoffs() {
    ++tally.wins;
    if (engine::Machine().InFreeSpin == 0)
        ++tally.paidWins;
    tally.won += engine::Machine().SpinWin;
    if (engine::Machine().PoolNeed <= 0)
        ++tally.poolsWon;
    engine::TakeWin();
}

HeadlessMachine::HeadlessMachine(std::uint64_t seed) : random_(seed) {
    core::setRng(&random_);
    core::setClock(&clock_);
    core::setSoundPlayer(&sound_);
    engine::SetMachineView(&view);
    engine::ResetMachine();
    engine::StartUp();
    engine::MachineWindowLoaded();
}

HeadlessMachine::~HeadlessMachine() {
    engine::SetMachineView(nullptr);
    core::setSoundPlayer(nullptr);
    core::setClock(nullptr);
    core::setRng(nullptr);
}

bool HeadlessMachine::SetCoin(double dollars) {
    return engine::SetCoinValue(engine::CoinIndexOf(dollars));
}

} // namespace sim
