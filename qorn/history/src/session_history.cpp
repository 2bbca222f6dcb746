/*
 * Keeps the session's hands and the coach's running figures beside a record::Tally that is fed the
 * same events in cents. begin() clears all of it and restarts the tally at the clock's time;
 * addHand() and noteDecision() feed both; end() freezes the time that figures() and entry()
 * measure to. figures() adds the stored hands up again on each call rather than keeping totals.
 */
#include "history/session_history.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace history {

double CoachFigures::accuracy() const {
    return decisions == 0 ? 1.0 : double(decisions - mistakes) / decisions;
}

// Starts a session at once, so the tally has a start time even before any begin().
SessionHistory::SessionHistory(Clock clock) : clock_(std::move(clock)) {
    begin(0);
}

void SessionHistory::begin(int credits) {
    tally_.begin(clock_());
    startCredits_ = credits;
    hands_.clear();
    coach_.reset();
    endedAt_.reset();
}

void SessionHistory::end() {
    // Only the first end() counts: a later call keeps the earlier time.
    if (!endedAt_)
        endedAt_ = clock_();
}

void SessionHistory::addHand(const rules::HandOutcome& outcome) {
    // Credits become cents for the record: a bet of 4 goes in as 400.
    tally_.play(outcome.wagered * kCentsPerCredit, outcome.paid * kCentsPerCredit);
    HandPoint point;
    point.number = int(hands_.size()) + 1;
    // Clamped at 0 in case the clock reads earlier than the session's start.
    point.seconds = std::max<std::int64_t>(0, clock_() - tally_.session.began);
    point.outcome = outcome;
    // A copy of the coach's figures so far, so each point keeps the totals up to its own hand;
    // empty while no decision was judged.
    point.coach = coach_;
    hands_.push_back(point);
}

void SessionHistory::noteDecision(bool mistake, double cost) {
    CoachFigures& c = coach_ ? *coach_ : coach_.emplace();
    ++c.decisions;
    if (mistake) {
        ++c.mistakes;
        // A negative cost adds nothing to the figures shown.
        c.cost += std::max(0.0, cost);
    }
    // Only a mistake passes a cost to the tally; a good play records 0.
    tally_.decision(mistake, mistake ? record::costUnits(cost * kCentsPerCredit) : 0);
}

Figures SessionHistory::figures() const {
    Figures f;
    f.hands = int(hands_.size());
    f.seconds = std::max<std::int64_t>(0, now() - tally_.session.began);
    for (const HandPoint& p : hands_) {
        const rules::HandOutcome& o = p.outcome;
        f.wagered += o.wagered;
        f.paid += o.paid;
        // biggestWin starts at 0, so a losing hand never sets it.
        f.biggestWin = std::max(f.biggestWin, o.net());
        f.blackjacks += o.blackjack ? 1 : 0;
        f.doubles += o.doubled ? 1 : 0;
        f.splits += o.split ? 1 : 0;
        f.insured += o.insured ? 1 : 0;
    }
    // Net comes from stakes and payouts, not the meter, so credits added in between count as no
    // winnings.
    f.net = f.paid - f.wagered;
    f.coach = coach_;
    return f;
}

record::Session SessionHistory::entry() const {
    return tally_.end(now());
}

bool SessionHistory::played() const {
    return !hands_.empty() || coach_.has_value();
}

std::int64_t systemClock() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace history
