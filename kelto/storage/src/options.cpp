/*
 * Handles the Bet Amount, Spin Speed and Borrow menus. Each item index picks an entry from a fixed
 * table, updates the machine state and redraws what shows it. Bet Amount and Borrow ignore indexes
 * outside their tables.
 */
#include "storage/options.h"

#include "display/drawing.h"
#include "display/slots_window.h"
#include "engine/machine_state.h"
#include "ui/menu.h"
#include "ui/numbers.h"

namespace storage {

using engine::Machine;

namespace {

struct CoinChoice {
    engine::Money value;
    const char* text;
};
// The index serves both as the menu item to check and as the table entry, so index 0 is $1.00 and
// index 4 is 5 cents.
const CoinChoice kCoins[5] = {
    {1.00, "$1.00"}, {0.50, "50\u00a2"}, {0.25, "25\u00a2"}, {0.10, "10\u00a2"}, {0.05, "5\u00a2"},
};
const std::int16_t kSpeeds[4] = {10, 25, 40, 60};
const int kBorrow[5] = {1000, 500, 250, 100, 50};

} // namespace

void BetAmountClick(display::SlotsWindow& machine, int index) {
    if (index < 0 || index > 4)
        return;
    auto& m = Machine();
    // Both wagers are zeroed, not refunded, so no bet made in the old coin value carries over.
    m.Wager = 0;
    m.LastWager = 0;
    machine.betAmountMenu()->checkOnly(index);
    m.CoinValue = kCoins[index].value;
    m.CoinValueText = kCoins[index].text;
    // A wager holds at most 64 coins: at 25 cents that is 16 dollars.
    m.MaxWager = kCoins[index].value * 64;
    machine.surface().fill(machine.background());
    machine.RedrawMachine();
}

void SpinSpeedClick(display::SlotsWindow& machine, int index) {
    machine.spinSpeedMenu()->checkOnly(-1);
    // The speed is set only for indexes 0 to 3.
    if (index >= 0 && index <= 3)
        Machine().SpinSpeed = kSpeeds[index];
    machine.spinSpeedMenu()->checkOnly(index);
}

void BorrowClick(display::SlotsWindow& machine, int index) {
    if (index < 0 || index > 4)
        return;
    auto& m = Machine();
    m.CreditsIn += kBorrow[index];
    m.Credits += kBorrow[index];
    machine.DrawStatusPanel();
}

int CheckedIndex(const ui::Menu* menu) {
    // Returns the first checked item, so a group with several checked items reports the lowest
    // index. The menu must not be null.
    const auto& items = menu->items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->isChecked())
            return int(i);
    return -1;
}

} // namespace storage
