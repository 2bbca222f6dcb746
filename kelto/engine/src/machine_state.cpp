#include "engine/machine_state.h"

#include "engine/machine_view.h"
#include "engine/settle.h"

namespace engine {

namespace {

MachineState& Record() {
    static MachineState state;
    return state;
}

MachineView* attached = nullptr;

} // namespace

MachineState& Machine() {
    return Record();
}

void ResetMachine() {
    Record() = MachineState{};
}

void SilentMachineView::showPayoffs() {
    TakeWin();
}

MachineView& View() {
    static SilentMachineView none;
    return attached ? *attached : none;
}

void SetMachineView(MachineView* view) {
    attached = view;
}

} // namespace engine
