// The running session as comma-separated values, one row per paid spin, for
// File > Export... (written with record::writeCsv).
#pragma once

#include "history/session_history.h"
#include "record/csv.h"

#include <vector>

namespace history {

// spin, wager, paid, net, credits (dollars as "-12.50"), free spins, the card game's
// doubles won and lost and its result ("won", "lost" or empty), pool rose, pool won
// ("yes" or empty).
record::CsvRow spinCsvHeader();
std::vector<record::CsvRow> spinCsvRows(const SessionHistory& history);

} // namespace history
