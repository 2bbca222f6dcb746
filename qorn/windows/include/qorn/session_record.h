// The player's lifetime record of sessions at the table (common/record): the session
// goes in as it ends, when the player leaves the table (Quit, Esc, the close box) or
// the program is ended from outside (logging out, kill). Only the program itself
// names a record file: tests and tools keep nothing.
#pragma once

#include <string>

namespace record {
struct Session;
} // namespace record

namespace qorn {

// The record file sessions go to; empty (the start) for none.
void setRecordPath(const std::string& path);
const std::string& recordPath();

// Ends playerSession() and adds it to the record when it was played (a hand settled or
// a decision judged). Sessions that could not be recorded (a read-only file, a full
// disk) are kept and tried again with the next. Returns the line for the player when
// something went wrong or a damaged file was set aside; empty otherwise.
std::string endSession();

// A drill's round (record::kStrategyDrill, record::kCountingDrill) into the record,
// as the drill's window closes; kept and tried again as endSession() does. Returns
// the line for the player, as endSession() does.
std::string recordDrillRound(const record::Session& round);

// endSession() as the player leaves the table: its line in a message box, shown once
// the table has gone.
void endSessionAtTable();
// endSession() as the program ends from outside: nobody is there to answer a box, so
// its line goes to the standard error.
void endSessionOnExit();

} // namespace qorn
