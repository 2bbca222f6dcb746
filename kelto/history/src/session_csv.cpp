/*
 * Turns a SessionHistory's points into CSV rows, one per paid spin, numbered from 1 in order.
 * Money is written as signed dollars and cents, and the card game and pool flags as words or empty
 * cells, lining up with the eleven header columns.
 */
#include "history/session_csv.h"

#include <string>

namespace history {

namespace {

// Works on the absolute cents so the sign is written once: -1250 cents gives "-12.50", and -5
// cents gives fraction "5", padded to "05", so "-0.05".
std::string amount(Money m) {
    const std::int64_t cents = m.cents();
    const std::int64_t whole = (cents < 0 ? -cents : cents);
    std::string fraction = std::to_string(whole % 100);
    if (fraction.size() < 2)
        fraction.insert(0, "0");
    return (cents < 0 ? "-" : "") + std::to_string(whole / 100) + "." + fraction;
}

std::string yes(bool on) {
    return on ? "yes" : "";
}

// A loss outranks a win, so a spin with both counts shows "lost".
std::string cardGame(const engine::PaidSpin& s) {
    if (s.cardGamesLost > 0)
        return "lost";
    return s.cardGamesWon > 0 ? "won" : "";
}

} // namespace

record::CsvRow spinCsvHeader() {
    return {"spin",        "wager",        "paid",      "net",       "credits", "free spins",
            "doubles won", "doubles lost", "card game", "pool rose", "pool won"};
}

std::vector<record::CsvRow> spinCsvRows(const SessionHistory& history) {
    std::vector<record::CsvRow> rows;
    int n = 0;
    for (const Point& p : history.points()) {
        const engine::PaidSpin& s = p.spin;
        // ++n numbers the rows from 1 in the points' order.
        rows.push_back({std::to_string(++n), amount(s.wager), amount(s.paid), amount(p.net),
                        amount(s.creditsAfter), std::to_string(s.freeSpins),
                        std::to_string(s.doublesWon), std::to_string(s.doublesLost), cardGame(s),
                        yes(s.poolRose), yes(s.poolWon)});
    }
    return rows;
}

} // namespace history
