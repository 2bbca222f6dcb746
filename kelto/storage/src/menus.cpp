/*
 * Gives each menu callback of the machine window a lambda that passes the window on to its handler
 * or window. Each lambda holds the window by reference, so the window must outlive its callbacks.
 */
#include "storage/menus.h"

#include "display/banner_dialog.h"
#include "display/paychart_window.h"
#include "display/slots_window.h"
#include "display/stats_window.h"
#include "storage/options.h"

namespace storage {

void ConnectMenus(display::SlotsWindow& machine) {
    machine.onBetAmount = [&machine](int i) { BetAmountClick(machine, i); };
    machine.onSpinSpeed = [&machine](int i) { SpinSpeedClick(machine, i); };
    machine.onBorrow = [&machine](int i) { BorrowClick(machine, i); };
    machine.onStats = [&machine] { display::ShowStats(&machine); };
    machine.onPayChart = [&machine] { display::ShowPayChart(&machine); };
    machine.onBannerText = [&machine] { display::BannerTextClick(&machine); };
    ConnectSaveMenus(machine);
}

} // namespace storage
