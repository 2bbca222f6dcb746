/*
 * A silent view settles payoffs by taking the win straight into the credits.
 */
#include "engine/machine_view.h"

#include "engine/settle.h"

namespace engine {

void SilentMachineView::showPayoffs() {
    takeWin();
}

} // namespace engine
