// The running session's hands as comma-separated values, for a spreadsheet: one row
// per hand, in the record's CSV form (record/csv.h).
#pragma once

#include "history/session_history.h"
#include "record/csv.h"

#include <vector>

namespace history {

// hand, seconds, bet, paid, net, credits after, blackjack, double, split, insurance
// (1 or 0), and the coach's decisions, mistakes and cost of mistakes so far (empty
// while it judged nothing).
record::CsvRow handCsvHeader();
std::vector<record::CsvRow> handCsvRows(const SessionHistory& session);

} // namespace history
