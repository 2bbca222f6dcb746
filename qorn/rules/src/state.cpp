#include "rules/state.h"

namespace rules {

ProgramState Program;
TableState Table;

void ResetProgramState() {
    Program = ProgramState{};
}
void ResetTableState() {
    Table = TableState{};
}

} // namespace rules
