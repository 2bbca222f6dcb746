/*
 * Gives each thread its own machine state, built on first use; resetting replaces it with
 * defaults.
 */
#include "engine/machine_state.h"

namespace engine {

thread_local constinit MachineState* detail::record = nullptr;

MachineState& detail::makeRecord() {
    thread_local MachineState state;
    record = &state;
    return state;
}

void resetMachine() {
    machineState() = MachineState{};
}

} // namespace engine
