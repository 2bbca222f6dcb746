#include "rules/state.h"

#include "rules/shoe.h"

namespace rules {

thread_local constinit ProgramState Program;
thread_local constinit TableState Table;
thread_local constinit HandLedger Ledger;

namespace {
thread_local constinit house::Rules current = house::kMachine;
} // namespace

const house::Rules& houseRules() {
    return current;
}

bool setHouseRules(const house::Rules& rules) {
    if (!house::playable(rules))
        return false;
    current = rules;
    Program.ShoeSize = static_cast<std::int16_t>(house::kCardsInDeck * rules.decks);
    ShuffleShoe();
    return true;
}

void resetProgramState() {
    Program = ProgramState{};
    current = house::kMachine;
}
void resetTableState() {
    Table = TableState{};
    Ledger = HandLedger{};
}

} // namespace rules
