// The strategy drill: flash hands (two cards and the dealer's up card) dealt from
// a fresh shoe of the table's rules, each answered by a play (and, with an ace up,
// by insurance or not) and judged on the exact values of ev::Engine. Hands the
// player gets wrong come back: the hand itself a few hands later, and its cell
// (a total or pair against an up card) more often for the rest of the round.
// No widgets.
#pragma once

#include "coach/chart.h"
#include "ev/engine.h"
#include "house/rules.h"
#include "record/session.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace drill {

// What hands a round deals. A natural (an ace and a ten-card) is never dealt: it
// asks nothing.
enum class Kind { All, Hard, Soft, Pairs };
inline constexpr std::array<Kind, 4> kKinds = {Kind::All, Kind::Hard, Kind::Soft, Kind::Pairs};
// "All hands", "Hard totals", "Soft totals", "Pairs".
std::string kindName(Kind kind);

// Two player cards and the up card, as card numbers 1 to 52 (the first deck's).
struct FlashHand {
    std::array<std::int16_t, 2> player{};
    std::int16_t up = 0;
    bool operator==(const FlashHand&) const = default;
};

// The chart cell a hand is played from: its pair, soft or hard row and the up
// card's value (1 for the ace).
struct Cell {
    coach::ChartRow row;
    int up = 0;
    bool operator==(const Cell&) const = default;
    auto operator<=>(const Cell& other) const {
        return std::tuple(int(row.kind), row.value, up) <=>
               std::tuple(int(other.row.kind), other.row.value, other.up);
    }
};
Cell cellOf(const FlashHand& hand);
// Whether a round of `kind` deals this hand.
bool dealtIn(Kind kind, const FlashHand& hand);
// "Hard 16 against 10", "Pair of 8s against A".
std::string handName(const FlashHand& hand);

// The two questions of a hand: insurance first when the up card is an ace.
enum class Question { Insurance, Play, Done };

// One answer judged. Values are per coin: of the hand's first bet for a play, of
// the coin insured for insurance (declining it is worth 0).
struct Verdict {
    Question question = Question::Play;
    bool right = false;
    double cost = 0;    // the best answer's value less this one's; 0 when right
    std::string chosen; // "Stand", "Double down", "Insurance", "No insurance"
    std::string best;
    bool operator==(const Verdict&) const = default;
};

struct Score {
    int right = 0;
    int wrong = 0;
    double cost = 0; // the wrong answers' cost added up, per coin
    int questions() const { return right + wrong; }
};

// How often a wrong hand returns: the hand itself as the `kReturnAfter + 1`-th
// hand after it, and its cell's weight (its chance against every other cell's)
// raised by kWeightStep up to kMostWeight; a right answer lowers it a step, to 1.
inline constexpr int kReturnAfter = 2;
inline constexpr double kWeightStep = 2;
inline constexpr double kMostWeight = 9;

class Drill {
  public:
    explicit Drill(const house::Rules& rules);

    const house::Rules& rules() const { return engine_.rules(); }
    Kind kind() const { return kind_; }
    // Takes effect at the next deal.
    void setKind(Kind kind) { kind_ = kind; }

    // Deals the next hand: a wrong one due back, else one drawn through
    // core::rng() by the chances of a fresh shoe times the cells' weights.
    const FlashHand& deal();
    // Puts this hand to the player as the next (a hand coming back, a test's).
    const FlashHand& pose(const FlashHand& hand);
    const FlashHand& hand() const { return hand_; }
    Question question() const { return question_; }

    // The hand's exact values: every legal action, and insurance with an ace up.
    const ev::Answer& values() const { return values_; }
    bool offered(ev::Action action) const { return values_.actions.isLegal(action); }
    ev::Action best() const { return values_.actions.best(); }

    // Judges an answer to the question asked; none when that question is not
    // being asked or the action is not offered (a double the rules forbid, a
    // split of no pair).
    std::optional<Verdict> answerInsurance(bool insure);
    std::optional<Verdict> answerPlay(ev::Action action);

    const Score& score() const { return score_; }
    double weight(const Cell& cell) const;

  private:
    void judged(const Verdict& verdict);
    FlashHand drawHand();

    ev::Engine engine_;
    Kind kind_ = Kind::All;
    FlashHand hand_;
    bool missed_ = false; // a wrong answer on this hand
    Question question_ = Question::Done;
    ev::Answer values_;
    Score score_;
    std::map<Cell, double> weights_;
    // Wrong hands waiting to come back, with the hands still to go before each.
    std::deque<std::pair<FlashHand, int>> returning_;
};

// A verdict in words. A play: "Right: hit is the best play." or "Hit was best:
// your stand costs 1.79% of the bet." Insurance: "Right: no insurance; each coin
// insured loses 4.95% here." or "No insurance was best: insuring loses 4.95% of
// each coin insured."
std::string verdictText(const Verdict& verdict, const ev::Answer& values);
// Each offered action and its value, stand, hit, double, split: "Stand -54.19%".
std::vector<std::string> valueLines(const ev::ActionValues& values);

// The round as an entry of the player's record (record::kStrategyDrill): a
// question each play, the right answers its score, and as the coach's figures
// the questions, the wrong answers and their cost on a one-credit bet.
record::Session roundEntry(const Score& score, std::int64_t began, std::int64_t ended);

} // namespace drill
