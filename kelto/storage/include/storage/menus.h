// Connects the machine window's menus to the windows and handlers behind them.
#pragma once

namespace display {
class SlotsWindow;
}

namespace storage {

// All of them: options, bank, statistics, pay chart, banner text, load and save.
void ConnectMenus(display::SlotsWindow& machine);
// File > Load and File > Save.
void ConnectSaveMenus(display::SlotsWindow& machine);

} // namespace storage
