#include "engine/machine_state.h"

namespace engine {

thread_local constinit MachineState* detail::record = nullptr;

MachineState& detail::MakeRecord() {
    thread_local MachineState state;
    record = &state;
    return state;
}

void ResetMachine() {
    Machine() = MachineState{};
}

} // namespace engine
