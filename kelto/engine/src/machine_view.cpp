#include "engine/machine_view.h"

#include "engine/settle.h"

namespace engine {

thread_local constinit MachineView* detail::attachedView = nullptr;

void SilentMachineView::showPayoffs() {
    TakeWin();
}

MachineView& detail::StandInView() {
    // Stateless, so one stand-in serves every thread.
    static SilentMachineView none;
    return none;
}

void SetMachineView(MachineView* view) {
    detail::attachedView = view;
}

} // namespace engine
