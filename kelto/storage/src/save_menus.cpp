/*
 * Sends every File menu item index, with the window, to LoadSaveClick.
 */
#include "storage/menus.h"

#include "display/slots_window.h"
#include "storage/saved_games.h"

namespace storage {

void ConnectSaveMenus(display::SlotsWindow& machine) {
    machine.onLoadSave = [&machine](int index) { LoadSaveClick(machine, index); };
}

} // namespace storage
