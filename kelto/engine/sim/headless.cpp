#include "headless.h"

#include "engine/game.h"
#include "engine/machine_state.h"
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
    tally.won += engine::Machine().SpinWin;
    if (engine::Machine().PoolNeed <= 0)
        ++tally.poolsWon;
    engine::TakeWin();
}

HeadlessMachine::HeadlessMachine(std::uint64_t seed) : random_(seed) {
    ui::setRng(&random_);
    ui::setClock(&clock_);
    ui::setSoundPlayer(&sound_);
    engine::SetMachineView(&view);
    engine::ResetMachine();
    engine::StartUp();
    engine::MachineWindowLoaded();
}

HeadlessMachine::~HeadlessMachine() {
    engine::SetMachineView(nullptr);
    ui::setSoundPlayer(nullptr);
    ui::setClock(nullptr);
    ui::setRng(nullptr);
}

bool HeadlessMachine::SetCoin(double dollars) {
    struct Coin {
        double value;
        const char* text;
    };
    static const Coin coins[] = {
        {1, "$1.00"}, {0.5, "50\u00a2"}, {0.25, "25\u00a2"}, {0.1, "10\u00a2"}, {0.05, "5\u00a2"}};
    for (const auto& c : coins) {
        if (std::abs(c.value - dollars) > 1e-9)
            continue;
        auto& m = engine::Machine();
        m.CoinValue = c.value;
        m.MaxWager = m.CoinValue * 64;
        m.CoinValueText = c.text;
        m.Wager = 0;
        m.LastWager = 0;
        return true;
    }
    return false;
}

} // namespace sim
