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

MachineState& Machine() { return Record(); }

void ResetMachine() { Record() = MachineState{}; }

std::string TrimRight(const std::string& text) {
    auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

void SilentMachineView::showPayoffs() { TakeWin(); }

MachineView& View() {
    static SilentMachineView none;
    return attached ? *attached : none;
}

void SetMachineView(MachineView* view) { attached = view; }

} // namespace engine
