// Options > Bet Amount, Options > Spin Speed and Bank > Borrow.
#pragma once

namespace display {
class SlotsWindow;
}
namespace ui {
class Menu;
}

namespace storage {

// The coin value: drops the wager (without refund), sets the value, redraws the machine.
void BetAmountClick(display::SlotsWindow& machine, int index);
// Milliseconds between frames: 10, 25, 40 or 60.
void SpinSpeedClick(display::SlotsWindow& machine, int index);
// Adds 1000, 500, 250, 100 or 50 dollars to the credits and to the money brought in.
void BorrowClick(display::SlotsWindow& machine, int index);

// Item index of the checked item of a group (the option's stored form), or -1.
int CheckedIndex(const ui::Menu* menu);

} // namespace storage
