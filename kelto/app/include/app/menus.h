// The program's wiring: the machine window's menus connected to the windows and
// the saved games behind them.
#pragma once

#include <string>

namespace display {
class SlotsWindow;
}

namespace app {

// Statistics, pay chart, odds and returns, banner text, load and save, About, catalog and the card
// game behind the Payoffs window's Double.
void connectMenus(display::SlotsWindow& machine);

// The File menu's Load (0) and Save (1): the saved games file is created if need
// be, and the Load/Save dialog opens over the machine.
void loadSaveClick(display::SlotsWindow& machine, int index);
// Loads a slot and shows its choices in the machine's menus; false when the slot
// could not be loaded (the player has been told, nothing changed).
bool loadGame(display::SlotsWindow& machine, int slot);
// Saves the running game with its menu choices (the engine's) into a slot.
bool saveGame(display::SlotsWindow& machine, int slot, const std::string& name);

} // namespace app
