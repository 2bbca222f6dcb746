// The player's record of sessions: one entry per session a program played, the
// monthly totals that older entries are folded into, and the tally a game keeps while
// it plays. Plain values; money in exact cents.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace record {

// The kinds of entry. A game session is `kPlay`; the drills keep their rounds in the
// same entry, with their own kind and a score, so a new kind needs no new format. A
// kind is a short word of lower-case letters, digits and '-' (see validKind): one this
// version does not know is kept as it is.
inline constexpr std::string_view kPlay = "play";
inline constexpr std::string_view kStrategyDrill = "strategy-drill";
inline constexpr std::string_view kCountingDrill = "counting-drill";
bool validKind(std::string_view kind);

// Limits past which a figure is taken for damage rather than play: far beyond what a
// player reaches, and small enough that sums over a whole record cannot overflow.
inline constexpr std::int64_t kLatestTime = 253402300799;     // 9999-12-31 23:59:59 UTC
inline constexpr std::int64_t kMaxSeconds = 366LL * 86400;    // one session
inline constexpr std::int64_t kMaxCount = 1'000'000'000;      // plays, decisions, mistakes
inline constexpr std::int64_t kMaxCents = 10'000'000'000'000; // money of one session
inline constexpr std::int64_t kMaxScore = 1'000'000'000'000;  // either sign
inline constexpr std::size_t kMaxNameBytes = 64;
inline constexpr std::size_t kMaxKindBytes = 24;
// Totals add up sessions without end; they stop at this instead of overflowing.
inline constexpr std::int64_t kMaxTotal = 1'000'000'000'000'000'000;

// The coach's cost of mistakes is an expectation, so it has fractions of a cent: it
// is kept in hundredths of a cent.
inline constexpr std::int64_t kCostUnitsPerCent = 100;

// `cents` (an expected amount) in cost units, rounded to the nearest; never negative.
std::int64_t costUnits(double cents);

// What the coach saw in a session.
struct CoachFigures {
    std::int64_t decisions = 0;
    std::int64_t mistakes = 0;
    std::int64_t mistakesCost = 0; // expected cost of the mistakes, in cost units
    bool operator==(const CoachFigures&) const = default;
};

// One session (or one drill round).
struct Session {
    std::string kind{kPlay};
    std::int64_t began = 0;      // UTC seconds since the epoch
    std::int64_t seconds = 0;    // how long it lasted
    std::int64_t plays = 0;      // spins, hands or drill questions
    std::int64_t moneyIn = 0;    // cents wagered
    std::int64_t moneyOut = 0;   // cents paid back, stakes returned included
    std::int64_t biggestWin = 0; // cents: the most one play paid beyond its wager
    std::int64_t score = 0;      // a drill's score; 0 for a game session
    std::optional<CoachFigures> coach;
    std::string name; // the saved game's name; empty for an unnamed game

    std::int64_t net() const { return moneyOut - moneyIn; }
    bool operator==(const Session&) const = default;
};

// Why a session cannot go into the record (a figure out of its range, a kind or name
// too long), in a few words; empty when it can.
std::string sessionFault(const Session& session);

// A calendar month, UTC.
struct Month {
    int year = 1970;
    int month = 1; // 1 to 12
    auto operator<=>(const Month&) const = default;
};

// The month (UTC) that `time` (seconds since the epoch) falls in.
Month monthOf(std::int64_t time);

// The sessions of one month, kind and name, added up. When a record has more months
// than it keeps lines for, the oldest months are added up over all their names
// (`everyName`, and `name` empty).
struct MonthTotals {
    Month month;
    std::string kind{kPlay};
    std::string name;
    bool everyName = false;
    std::int64_t sessions = 0;
    std::int64_t seconds = 0;
    std::int64_t plays = 0;
    std::int64_t moneyIn = 0;
    std::int64_t moneyOut = 0;
    std::int64_t biggestWin = 0; // the biggest of its sessions'
    std::int64_t score = 0;      // sum
    std::int64_t coached = 0;    // sessions with coach figures
    CoachFigures coach;          // their sums

    std::int64_t net() const { return moneyOut - moneyIn; }
    // Adds a session or other totals in (sums stop at kMaxTotal).
    void add(const Session& session);
    void add(const MonthTotals& other);
    bool operator==(const MonthTotals&) const = default;
};

// What a game keeps while a session runs: it calls begin() when the session starts,
// play() for each spin or hand, decision() for each choice the coach judged, and
// end() when the session is over, which gives the entry for the record. Figures stop
// at the record's limits rather than overflow.
struct Tally {
    Session session;

    // Starts a new session at `now` (UTC seconds) under `name`.
    void begin(std::int64_t now, std::string name = {}, std::string_view kind = kPlay);
    // One play: `wagerCents` put in, `paidCents` paid back (0 for a loss).
    void play(std::int64_t wagerCents, std::int64_t paidCents);
    // One decision the coach judged; a mistake with its expected cost in cost units.
    void decision(bool mistake, std::int64_t costUnits = 0);
    // The session as it ends at `now`.
    Session end(std::int64_t now) const;
};

} // namespace record
