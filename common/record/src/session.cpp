/*
 * Checks and sums play sessions. Tally builds one session through begin, then any number of play
 * and decision calls, then end, clamping each figure into the ranges that sessionFault later
 * checks. MonthTotals::add folds a session or another total into a running total, with every sum
 * stopping at kMaxTotal instead of overflowing. monthOf maps seconds since 1970 to a calendar year
 * and month.
 */
#include "record/session.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace record {

namespace {

// Saturating sum for non-negative b: comparing a against limit - b avoids ever forming an
// overflowing a + b. With limit 100, a 98 and b 5 it gives 100; a value already above limit also
// comes back as limit.
std::int64_t capped(std::int64_t a, std::int64_t b, std::int64_t limit) {
    return a > limit - b ? limit : a + b;
}

bool inRange(std::int64_t value, std::int64_t low, std::int64_t high) {
    return value >= low && value <= high;
}

} // namespace

// Turns cents into whole cost units, rounded to the nearest and capped at what kMaxCents is worth
// in units.
std::int64_t costUnits(double cents) {
    const double units = std::round(cents * double(kCostUnitsPerCent));
    // Written as !(units > 0) so that NaN, zero and negatives all take this branch.
    if (!(units > 0))
        return 0; // a gain is no cost (and NaN is none either)
    return units >= double(kMaxCents * kCostUnitsPerCent) ? kMaxCents * kCostUnitsPerCent
                                                          : std::int64_t(units);
}

// A kind is one to kMaxKindBytes characters, each a lowercase ASCII letter, a digit or '-'.
bool validKind(std::string_view kind) {
    return !kind.empty() && kind.size() <= kMaxKindBytes &&
           std::all_of(kind.begin(), kind.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
           });
}

// Gives the first range the session breaks, in the order checked, or empty when it keeps them all.
// Two bounds depend on other fields: the biggest win may not exceed the money paid out, and
// mistakes may not exceed decisions.
std::string sessionFault(const Session& s) {
    if (!validKind(s.kind))
        return "the kind is not a short word";
    if (s.name.size() > kMaxNameBytes)
        return "the name is longer than " + std::to_string(kMaxNameBytes) + " bytes";
    if (!inRange(s.began, 0, kLatestTime))
        return "the time it began is out of range";
    if (!inRange(s.seconds, 0, kMaxSeconds))
        return "its length in seconds is out of range";
    if (!inRange(s.plays, 0, kMaxCount))
        return "the number of plays is out of range";
    if (!inRange(s.moneyIn, 0, kMaxCents))
        return "the money put in is out of range";
    if (!inRange(s.moneyOut, 0, kMaxCents))
        return "the money paid out is out of range";
    if (!inRange(s.biggestWin, 0, s.moneyOut))
        return "the biggest win is out of range";
    if (!inRange(s.score, -kMaxScore, kMaxScore))
        return "the score is out of range";
    // Coach figures are checked only when present; a session without them is still valid.
    if (s.coach) {
        if (!inRange(s.coach->decisions, 0, kMaxCount))
            return "the number of decisions is out of range";
        if (!inRange(s.coach->mistakes, 0, s.coach->decisions))
            return "the number of mistakes is out of range";
        if (!inRange(s.coach->mistakesCost, 0, kMaxCents * kCostUnitsPerCent))
            return "the cost of the mistakes is out of range";
    }
    return {};
}

Month monthOf(std::int64_t time) {
    using namespace std::chrono;
    // Floor division, so times before 1970 land on the day before rather than rounding toward
    // zero: time -1 gives (-1 - 86399) / 86400 = -1, which is 31 December 1969.
    const sys_days day{days{time >= 0 ? time / 86400 : (time - 86399) / 86400}};
    const year_month_day date{day};
    return {int(date.year()), int(unsigned(date.month()))};
}

// A single session counts as one in sessions and in coached (if it has coach figures), while its
// other figures are added in.
void MonthTotals::add(const Session& s) {
    sessions = capped(sessions, 1, kMaxTotal);
    seconds = capped(seconds, s.seconds, kMaxTotal);
    plays = capped(plays, s.plays, kMaxTotal);
    moneyIn = capped(moneyIn, s.moneyIn, kMaxTotal);
    moneyOut = capped(moneyOut, s.moneyOut, kMaxTotal);
    // The biggest win is the largest single one seen, not a sum.
    biggestWin = std::max(biggestWin, s.biggestWin);
    score = std::clamp(score + s.score, -kMaxTotal, kMaxTotal); // both far below overflow
    if (s.coach) {
        coached = capped(coached, 1, kMaxTotal);
        coach.decisions = capped(coach.decisions, s.coach->decisions, kMaxTotal);
        coach.mistakes = capped(coach.mistakes, s.coach->mistakes, kMaxTotal);
        coach.mistakesCost = capped(coach.mistakesCost, s.coach->mistakesCost, kMaxTotal);
    }
}

// Merges another total: counts are summed, including the other total's own session and coached
// counts, and the biggest win is the larger of the two.
void MonthTotals::add(const MonthTotals& o) {
    sessions = capped(sessions, o.sessions, kMaxTotal);
    seconds = capped(seconds, o.seconds, kMaxTotal);
    plays = capped(plays, o.plays, kMaxTotal);
    moneyIn = capped(moneyIn, o.moneyIn, kMaxTotal);
    moneyOut = capped(moneyOut, o.moneyOut, kMaxTotal);
    biggestWin = std::max(biggestWin, o.biggestWin);
    score = std::clamp(score + o.score, -kMaxTotal, kMaxTotal);
    coached = capped(coached, o.coached, kMaxTotal);
    coach.decisions = capped(coach.decisions, o.coach.decisions, kMaxTotal);
    coach.mistakes = capped(coach.mistakes, o.coach.mistakes, kMaxTotal);
    coach.mistakesCost = capped(coach.mistakesCost, o.coach.mistakesCost, kMaxTotal);
}

// Starts a fresh session, dropping anything tallied before; the start time is clamped so that
// sessionFault accepts it.
void Tally::begin(std::int64_t now, std::string name, std::string_view kind) {
    session = Session{};
    session.kind = std::string(kind);
    session.began = std::clamp<std::int64_t>(now, 0, kLatestTime);
    session.name = std::move(name);
}

// Negative or oversized wagers and payouts are clamped before they are counted, so the session
// stays within sessionFault's ranges.
void Tally::play(std::int64_t wagerCents, std::int64_t paidCents) {
    const std::int64_t wager = std::clamp<std::int64_t>(wagerCents, 0, kMaxCents);
    const std::int64_t paid = std::clamp<std::int64_t>(paidCents, 0, kMaxCents);
    session.plays = capped(session.plays, 1, kMaxCount);
    session.moneyIn = capped(session.moneyIn, wager, kMaxCents);
    session.moneyOut = capped(session.moneyOut, paid, kMaxCents);
    // A play's win is paid minus wager: wager 100 and paid 500 make 400. Capping it at moneyOut
    // keeps the rule that the biggest win never exceeds the money paid out.
    session.biggestWin = std::min(std::max(session.biggestWin, paid - wager), session.moneyOut);
}

void Tally::decision(bool mistake, std::int64_t cost) {
    // The first decision creates the coach figures; later calls add to them.
    CoachFigures& c = session.coach ? *session.coach : session.coach.emplace();
    c.decisions = capped(c.decisions, 1, kMaxCount);
    if (mistake) {
        // Capping at decisions, which already counts this one, keeps mistakes at or below
        // decisions.
        c.mistakes = capped(c.mistakes, 1, c.decisions);
        const std::int64_t most = kMaxCents * kCostUnitsPerCent;
        c.mistakesCost = capped(c.mistakesCost, std::clamp<std::int64_t>(cost, 0, most), most);
    }
}

// A clock that has not moved forward since begin gives a length of 0 instead of a negative one;
// the length is also capped at kMaxSeconds.
Session Tally::end(std::int64_t now) const {
    Session s = session;
    s.seconds = now <= s.began ? 0 : std::min(now - s.began, kMaxSeconds);
    return s;
}

} // namespace record
