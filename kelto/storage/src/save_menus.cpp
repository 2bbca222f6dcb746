#include "storage/menus.h"

#include "display/slots_window.h"

namespace storage {

void ConnectSaveMenus(display::SlotsWindow& machine) {}

} // namespace storage
