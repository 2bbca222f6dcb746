// The coach: the best play for the hand on the table, worked out exactly from
// the player's cards and the dealer's up card with the engine, and the record
// of a session's decisions: which differed from the best and what they cost,
// against what the player actually won or lost. No widgets.
#pragma once

#include "coach/count.h"
#include "ev/engine.h"
#include "rules/state.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace coach {

// The actions the table shows buttons for at this decision.
struct Offered {
    bool hit = false;
    bool doubleDown = false;
    bool split = false;
};

struct HandAdvice {
    // "Hard 16 against 10", "Hand 2: soft 18 against A".
    std::string hand;
    // Per coin of the hand's first bet, for the offered actions only; the
    // dealer is known to have no 21 by the time the player acts.
    ev::ActionValues values;
    ev::Action best = ev::Action::Stand;
    // The coins of this hand's first bet (half the stake after a split).
    int stake = 0;
};

struct InsuranceAdvice {
    double perCoin = 0; // the expected result of one coin insured
    bool pays() const { return perCoin > 0; }
};

// The best play for the cards actually left in the shoe, beside the hint's.
struct ShoePlay {
    ev::ActionValues values; // the offered actions, for the cards left
    ev::Action best = ev::Action::Stand;
    bool differs = false; // from the hint's best play, which sees only this hand
};

// A decision that was not the best one.
struct Mistake {
    std::string hand; // as HandAdvice::hand, or "Insurance against an ace"
    std::string chosen, best;
    double percent = 0; // what it cost, in percent of the bet it was made on
    double credits = 0; // and in credits
};

// What the session summary shows.
struct Summary {
    int hands = 0;
    int coinsBet = 0; // first bets of the hands dealt
    int decisions = 0;
    std::vector<Mistake> mistakes;
    double mistakesCost = 0; // credits
    double expected = 0;     // the expected result of the hands as they were played
    double expectedBest = 0; // and with the best play throughout
    int actual = 0;          // credits won (or lost, below 0)
};

inline constexpr int kShoeHintsPerEngine = 1000;

class Coach {
  public:
    Coach();
    ~Coach();
    Coach(const Coach&) = delete;
    Coach& operator=(const Coach&) = delete;

    // The decision the player faces on `table` with these buttons shown; none
    // when no hand waits for a decision.
    std::optional<HandAdvice> advise(const rules::TableState& table, const Offered& offered);
    // The same decision played for the cards not yet seen (`unseen`: the shoe
    // less every card seen face up) of a table dealing `rules`. One engine is
    // kept while the rules stay the same: what it worked out for one shoe
    // serves the next. It keeps some 15 KB for each shoe asked about, so it is
    // started afresh every kShoeHintsPerEngine hints (about 10 ms).
    std::optional<ShoePlay> adviseForShoe(const rules::TableState& table, const Offered& offered,
                                          const ev::RankCounts& unseen, const house::Rules& rules);
    // Insurance, offered when the dealer shows an ace.
    InsuranceAdvice adviseInsurance(const rules::TableState& table) const;

    // A hand was dealt with `stake` coins bet.
    void noteHand(int stake);
    // The player chose `chosen` where `advice` was worked out: a mistake when
    // it is worth less than the best (and then recorded).
    std::optional<Mistake> noteDecision(const HandAdvice& advice, ev::Action chosen);
    // The player insured `chips` coins.
    std::optional<Mistake> noteInsurance(const InsuranceAdvice& advice, int chips);

    // The session so far, given what the player actually won or lost.
    Summary summary(int actual) const;

  private:
    std::unique_ptr<ev::Engine> engine_;
    std::unique_ptr<ev::Engine> shoeEngine_;
    int shoeHints_ = 0;
    Summary record_;
};

// The cards of a shoe of `shoeCards` cards that `count` has not seen, by rank.
ev::RankCounts unseenOf(const ShoeCount& count, int shoeCards);

// Words of the coach for the player.
// A hint, a line each: "Hard 16 against 10", "Best: hit", "Stand -54.19%",
// "Hit -52.40%".
std::vector<std::string> hintLines(const HandAdvice& advice);
// The same on one line, for screen readers: "Hard 16 against 10. Best: hit. ..."
std::string hintText(const HandAdvice& advice);
// "The cards left say: stand." when they differ from the hint, else "The
// cards left agree: hit."
std::string shoePlayText(const ShoePlay& play);
// "Insurance does not pay here: each coin insured loses 4.95% on average."
std::string insuranceText(const InsuranceAdvice& advice);
// "Hit was best: your stand cost 1.79% of the bet, 0.07 credits."
std::string mistakeText(const Mistake& mistake);
// "+1.23", "-0.40", in credits with two decimals.
std::string credits(double value);

} // namespace coach
