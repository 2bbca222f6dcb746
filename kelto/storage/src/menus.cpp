#include "storage/menus.h"

#include "display/slots_window.h"
#include "storage/options.h"

namespace storage {

void ConnectMenus(display::SlotsWindow& machine) {
    machine.onBetAmount = [&machine](int i) { BetAmountClick(machine, i); };
    machine.onSpinSpeed = [&machine](int i) { SpinSpeedClick(machine, i); };
    machine.onBorrow = [&machine](int i) { BorrowClick(machine, i); };
    ConnectSaveMenus(machine);
}

} // namespace storage
