// Comma-separated values for spreadsheets: a header and rows, quoted as RFC 4180 asks,
// and the record's sessions and monthly totals as such rows.
#pragma once

#include "core/files.h"
#include "record/record_file.h"

#include <string>
#include <vector>

namespace record {

using CsvRow = std::vector<std::string>;

// The text: one line per row, CRLF after each; a field with a comma, a double quote,
// CR or LF is put in double quotes, its double quotes doubled.
std::string csvText(const CsvRow& header, const std::vector<CsvRow>& rows);

// Writes csvText to `path`, whole or not at all (an existing file keeps its old
// content on failure), and says why not.
core::FileError writeCsv(const std::string& path, const CsvRow& header,
                         const std::vector<CsvRow>& rows);

// The sessions: when each began (UTC, "2026-12-14 20:17:44"), its kind and name, how
// long, plays, money in, out and net and the biggest win (as "-12.50"), score, and the
// coach's decisions, mistakes and their cost (empty without coach figures).
CsvRow sessionCsvHeader();
std::vector<CsvRow> sessionCsvRows(const Record& record);

// The monthly totals ("2026-11"), name "*" when added up over every name.
CsvRow monthCsvHeader();
std::vector<CsvRow> monthCsvRows(const Record& record);

} // namespace record
