// The history of the running session at the blackjack table: one point for every
// settled hand (the credits after it, what it put in and paid back, how it was
// played), the coach's judgement of the decisions while it was on, and the figures
// the History window shows. It keeps the record's tally as it goes, so the session
// goes into the player's lifetime record as it ends. No widgets.
#pragma once

#include "record/session.h"
#include "rules/table_view.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace history {

// A credit is a dollar: the record keeps cents.
inline constexpr std::int64_t kCentsPerCredit = 100;

// The coach's figures so far: decisions judged, the mistakes among them and their
// expected cost in credits.
struct CoachFigures {
    int decisions = 0;
    int mistakes = 0;
    double cost = 0;
    // The share of decisions that were the best play, 0 to 1 (1 with none judged).
    double accuracy() const;
    bool operator==(const CoachFigures&) const = default;
};

// One settled hand.
struct HandPoint {
    int number = 0;           // 1 for the session's first hand
    std::int64_t seconds = 0; // since the session began
    rules::HandOutcome outcome;
    // The coach's figures up to and including this hand; none while it never was on.
    std::optional<CoachFigures> coach;
};

// The session as a whole.
struct Figures {
    int hands = 0;
    std::int64_t seconds = 0;
    int wagered = 0;
    int paid = 0;
    int net = 0;        // credits won (below 0: lost) by the hands; credits added are not
    int biggestWin = 0; // the most one hand paid beyond its stake; 0 without a win
    int blackjacks = 0;
    int doubles = 0;
    int splits = 0;
    int insured = 0;
    std::optional<CoachFigures> coach;
    bool operator==(const Figures&) const = default;
};

class SessionHistory {
  public:
    // UTC seconds since the epoch; the clock is the caller's, so tests set the time.
    using Clock = std::function<std::int64_t()>;

    explicit SessionHistory(Clock clock);

    // A new session from now, with the meter at `credits`.
    void begin(int credits);
    // A hand was settled.
    void addHand(const rules::HandOutcome& outcome);
    // The coach judged a decision (while it was on): a mistake costs `cost` credits
    // on average.
    void noteDecision(bool mistake, double cost);

    // The session is over (the player left the table): its time stops, and what it
    // shows stays until the next begin().
    void end();
    bool ended() const { return endedAt_.has_value(); }

    int startCredits() const { return startCredits_; }
    const std::vector<HandPoint>& hands() const { return hands_; }
    Figures figures() const;
    // The entry for the record, as the session ended or as it would end now.
    record::Session entry() const;
    // Whether there is anything to record: a hand settled or a decision judged.
    bool played() const;

  private:
    Clock clock_;
    record::Tally tally_;
    int startCredits_ = 0;
    std::vector<HandPoint> hands_;
    std::optional<CoachFigures> coach_;
    std::optional<std::int64_t> endedAt_;
    std::int64_t now() const { return endedAt_ ? *endedAt_ : clock_(); }
};

// The system clock, in UTC seconds.
std::int64_t systemClock();

} // namespace history
