/*
 * Turns each settled hand of a SessionHistory into one row of text cells, in the column order of
 * handCsvHeader: ten cells from the hand itself, then three from the coach's running figures. Each
 * row carries the coach's figures as they stood after that hand, so the coach columns rise down
 * the sheet.
 */
#include "history/session_csv.h"

#include <cstdio>
#include <string>

namespace history {

namespace {

std::string flag(bool on) {
    return on ? "1" : "0";
}

// Fixed at two decimals, so a cost of 1.5 credits reads "1.50".
std::string twoPlaces(double credits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", credits);
    return text;
}

} // namespace

record::CsvRow handCsvHeader() {
    return {"hand",   "seconds", "bet",       "paid",      "net",      "credits after", "blackjack",
            "double", "split",   "insurance", "decisions", "mistakes", "mistakes cost"};
}

std::vector<record::CsvRow> handCsvRows(const SessionHistory& session) {
    std::vector<record::CsvRow> rows;
    for (const HandPoint& p : session.hands()) {
        const rules::HandOutcome& o = p.outcome;
        record::CsvRow row = {
            std::to_string(p.number), std::to_string(p.seconds), std::to_string(o.wagered),
            std::to_string(o.paid),   std::to_string(o.net()),   std::to_string(o.creditsAfter),
            flag(o.blackjack),        flag(o.doubled),           flag(o.split),
            flag(o.insured)};
        if (p.coach) {
            row.push_back(std::to_string(p.coach->decisions));
            row.push_back(std::to_string(p.coach->mistakes));
            row.push_back(twoPlaces(p.coach->cost));
        } else {
            // Blank cells keep the row as wide as the header while the coach had judged nothing
            // yet.
            row.insert(row.end(), {"", "", ""});
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace history
