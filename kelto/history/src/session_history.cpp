/*
 * Keeps one Point per paid spin with running sums of wagers and net, and feeds each spin's wager
 * and pay in cents into the record tally, whose session is handed out when the session ends.
 * restart is the one reset path used by the constructor, begin and end, so start credits, start
 * time, points and tally always change together. gameBegun ends the running session before
 * beginning one at the machine's current credits.
 */
#include "history/session_history.h"

#include "engine/machine_state.h"

#include <algorithm>
#include <chrono>

namespace history {

std::int64_t systemNow() {
    using namespace std::chrono;
    // Whole seconds since the system clock's epoch, truncated by duration_cast.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

SessionHistory::SessionHistory(Now now) : now_(std::move(now)) {
    // The first session starts at whatever credits the machine state holds when the history is
    // built.
    restart(engine::machineState().Credits);
}

void SessionHistory::restart(Money startCredits) {
    start_ = startCredits;
    began_ = now_();
    points_.clear();
    tally_ = {};
    // The tally is replaced and begun at the new start time, so any play not yet ended is dropped.
    tally_.begin(began_);
}

void SessionHistory::begin(Money startCredits) {
    restart(startCredits);
    if (onChanged)
        onChanged();
}

void SessionHistory::setName(std::string name) {
    tally_.session.name = std::move(name);
}

void SessionHistory::paidSpinSettled(const engine::PaidSpin& spin) {
    // The sums start with this spin alone: a wager of 2 paid 1.50 gives wagered 2 and net -0.50,
    // and the previous point's totals are then added.
    Point p{spin, spin.wager, spin.paid - spin.wager};
    if (!points_.empty()) {
        p.wagered += points_.back().wagered;
        p.net += points_.back().net;
    }
    points_.push_back(p);
    tally_.play(spin.wager.cents(), spin.paid.cents());
    if (onChanged)
        onChanged();
}

void SessionHistory::gameBegun() {
    end();
    begin(engine::machineState().Credits);
    if (onGameBegun)
        onGameBegun();
}

std::optional<record::Session> SessionHistory::end() {
    std::optional<record::Session> ended;
    if (!points_.empty()) {
        // max keeps the end time from falling before the start if the clock goes back.
        ended = tally_.end(std::max(now_(), began_));
        if (onEnded)
            onEnded(*ended);
    }
    // The next session starts where the last spin left the credits, or at the old start when
    // nothing was played. A second end() therefore finds no points and returns nothing.
    const Money credits = points_.empty() ? start_ : points_.back().spin.creditsAfter;
    restart(credits);
    return ended;
}

Figures SessionHistory::figures() const {
    Figures f;
    f.spins = int(points_.size());
    f.seconds = std::max<std::int64_t>(0, now_() - began_);
    int dry = 0;
    for (const Point& p : points_) {
        const engine::PaidSpin& s = p.spin;
        // A spin paying less than its wager gives a negative gain, which never lifts the maximum.
        f.biggestWin = std::max(f.biggestWin, s.paid - s.wager);
        // Counts spins in a row with zero pay; any pay at all resets it, even one below the wager.
        dry = s.paid > 0 ? 0 : dry + 1;
        f.longestDryRun = std::max(f.longestDryRun, dry);
        f.poolsWon += s.poolWon ? 1 : 0;
        f.freeSpinRuns += s.freeSpins > 0 ? 1 : 0;
        f.doublesWon += s.doublesWon;
        f.doublesLost += s.doublesLost;
    }
    if (!points_.empty())
        f.net = points_.back().net;
    return f;
}

} // namespace history
