// Connects the machine window's menus to the windows and handlers behind them.
#pragma once

namespace display {
class SlotsWindow;
}

namespace storage {

void ConnectMenus(display::SlotsWindow& machine);

} // namespace storage
