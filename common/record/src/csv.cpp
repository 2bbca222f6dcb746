/*
 * Turns a header and rows into CSV text and a Record into such rows. Each field is quoted only
 * when it must be, each row ends in CRLF, and writeCsv hands the finished text to core::changeFile
 * as the file's whole new content. The row builders format each figure on its own: times and
 * months as fixed-width UTC text, cents and cost units as signed decimals with a fixed number of
 * places, and counts as plain integers. They add no sorting or filtering, so rows come out in the
 * record's own order.
 */
#include "record/csv.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace record {

namespace {

// Only a comma, a double quote, CR or LF forces quoting; any other text goes out unchanged.
std::string field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        // Each inner double quote is doubled: say "hi" becomes "say ""hi""" with its surrounding
        // quotes.
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Commas go between fields only, so an empty row is just CRLF.
void appendRow(std::string& text, const CsvRow& row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0)
            text += ',';
        text += field(row[i]);
    }
    text += "\r\n";
}

// `amount` in units of 1/`perWhole` as a decimal with `places` digits: "-12.50".
std::string decimal(std::int64_t amount, std::int64_t perWhole, int places) {
    const bool negative = amount < 0;
    // The magnitude is taken in unsigned arithmetic, so the most negative int64 does not overflow
    // when negated.
    const std::uint64_t magnitude =
        negative ? std::uint64_t(0) - std::uint64_t(amount) : std::uint64_t(amount);
    const auto unit = std::uint64_t(perWhole);
    std::string fraction = std::to_string(magnitude % unit);
    // Pads the remainder on the left to `places` digits, which assumes perWhole is 10 to the power
    // `places`: 5 cents gives remainder "5", padded to "05", so "0.05".
    fraction.insert(0, std::size_t(places) - fraction.size(), '0');
    // Example: -1250 with 100 and 2 places gives magnitude 1250, whole part 12 and fraction "50",
    // so "-12.50".
    return (negative ? "-" : "") + std::to_string(magnitude / unit) + "." + fraction;
}

std::string money(std::int64_t cents) {
    return decimal(cents, 100, 2);
}

std::string cost(std::int64_t units) {
    // Cost units are hundredths of a cent, so 10000 make a whole unit of money: 1234567 units
    // print as "123.4567".
    return decimal(units, 100 * kCostUnitsPerCent, 4);
}

std::string timeText(std::int64_t seconds) {
    // The time is taken as UTC through gmtime_r, not local time, and printed as YYYY-MM-DD
    // HH:MM:SS.
    const auto t = std::time_t(seconds);
    std::tm utc{};
    ::gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

std::string monthText(Month m) {
    char text[16];
    // Zero-padded year and month, as "YYYY-MM".
    std::snprintf(text, sizeof text, "%04d-%02d", m.year, m.month);
    return text;
}

} // namespace

std::string csvText(const CsvRow& header, const std::vector<CsvRow>& rows) {
    std::string text;
    appendRow(text, header);
    for (const auto& row : rows)
        appendRow(text, row);
    return text;
}

core::FileError writeCsv(const std::string& path, const CsvRow& header,
                         const std::vector<CsvRow>& rows) {
    const std::string text = csvText(header, rows);
    // The callback ignores what the file held and returns the same bytes every time; the text is
    // built beforehand so the lambda only captures it.
    return core::changeFile(path, 0, [&text](const core::FileStart&) -> std::optional<core::Bytes> {
        return core::Bytes(text.begin(), text.end());
    });
}

CsvRow sessionCsvHeader() {
    return {"began (UTC)", "kind",      "name",         "seconds",     "plays",
            "money in",    "money out", "net",          "biggest win", "score",
            "decisions",   "mistakes",  "mistakes cost"};
}

std::vector<CsvRow> sessionCsvRows(const Record& record) {
    std::vector<CsvRow> rows;
    rows.reserve(record.sessions.size());
    // The last three columns are empty strings when the session has no coach figures, so an
    // uncoached session does not look like one with zero mistakes.
    for (const auto& s : record.sessions)
        rows.push_back({timeText(s.began), s.kind, s.name, std::to_string(s.seconds),
                        std::to_string(s.plays), money(s.moneyIn), money(s.moneyOut),
                        money(s.net()), money(s.biggestWin), std::to_string(s.score),
                        s.coach ? std::to_string(s.coach->decisions) : "",
                        s.coach ? std::to_string(s.coach->mistakes) : "",
                        s.coach ? cost(s.coach->mistakesCost) : ""});
    return rows;
}

CsvRow monthCsvHeader() {
    return {"month",     "kind",      "name",         "sessions",    "seconds", "plays",
            "money in",  "money out", "net",          "biggest win", "score",   "coached sessions",
            "decisions", "mistakes",  "mistakes cost"};
}

std::vector<CsvRow> monthCsvRows(const Record& record) {
    std::vector<CsvRow> rows;
    rows.reserve(record.months.size());
    // Totals always carry coach sums, zero when none were coached, so their coach columns are
    // never empty; a line added up over every name shows "*".
    for (const auto& t : record.months)
        rows.push_back({monthText(t.month), t.kind, t.everyName ? "*" : t.name,
                        std::to_string(t.sessions), std::to_string(t.seconds),
                        std::to_string(t.plays), money(t.moneyIn), money(t.moneyOut),
                        money(t.net()), money(t.biggestWin), std::to_string(t.score),
                        std::to_string(t.coached), std::to_string(t.coach.decisions),
                        std::to_string(t.coach.mistakes), cost(t.coach.mistakesCost)});
    return rows;
}

} // namespace record
