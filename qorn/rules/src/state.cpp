#include "rules/state.h"

namespace rules {

thread_local constinit ProgramState Program;
thread_local constinit TableState Table;
thread_local constinit HandLedger Ledger;

void resetProgramState() {
    Program = ProgramState{};
}
void resetTableState() {
    Table = TableState{};
    Ledger = HandLedger{};
}

} // namespace rules
