/*
 * Turns a table state into an engine query for the hand in play, asks an engine for the values of
 * the offered actions, and keeps a session record of the decisions that lost value. advise uses an
 * engine for the house rules that sees only the table's own cards as gone. adviseForShoe first
 * calls advise, then asks a second engine about a given unseen shoe and reports whether the two
 * best plays differ. noteHand, noteDecision and noteInsurance add to the record that summary
 * prices with machineReturn(); the functions at the end word hints, insurance and mistakes for the
 * player.
 */
#include "coach/coach.h"

#include "coach/chart.h"
#include "rules/blackjack.h"
#include "rules/shoe.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace coach {

namespace {

// Differences below this are rounding between equal plays, not a mistake.
constexpr double kTie = 1e-9;

std::string lowered(std::string word) {
    if (!word.empty())
        word[0] = char(std::tolower(static_cast<unsigned char>(word[0])));
    return word;
}

// The cards of the hand being played, first to last: all of an unsplit hand,
// or one of the two split hands.
std::vector<std::int16_t> handInPlay(const rules::TableState& t) {
    // Unsplit, every slot of the hand counts; split, hand 1 is the first kSplitHandSlots slots and
    // hand 2 the next as many.
    int first = 1, last = rules::kHandSlots;
    if (t.SplitMode == 1) {
        // In split mode a SplitHand of 0 means neither hand is being played, so no cards come back
        // and queryOf gives none.
        if (t.SplitHand == 0)
            return {};
        first = t.SplitHand == 1 ? 1 : rules::kSplitHandSlots + 1;
        last = first + rules::kSplitHandSlots - 1;
    }
    std::vector<std::int16_t> cards;
    // Empty slots hold 0 and are skipped, so the cards come back without gaps.
    for (int slot = first; slot <= last; ++slot)
        if (t.PlayerCards[std::size_t(slot)] != 0)
            cards.push_back(t.PlayerCards[std::size_t(slot)]);
    return cards;
}

// Every card not on the table for the player: the shoe less the player's cards
// of both hands and the up card.
ev::RankCounts unseenBy(const rules::TableState& t) {
    // The cards of both split hands are removed, not only those of the hand in play.
    ev::RankCounts unseen = ev::RankCounts::decks(rules::houseRules().decks);
    for (int slot = 1; slot <= rules::kHandSlots; ++slot)
        if (const std::int16_t card = t.PlayerCards[std::size_t(slot)]; card != 0)
            unseen.remove(rules::RankOf(card));
    unseen.remove(rules::RankOf(t.DealerCards[1]));
    return unseen;
}

std::string handName(const std::vector<int>& ranks, const rules::TableState& t, int up) {
    std::vector<int> values;
    for (int r : ranks)
        values.push_back(ev::valueOfRank(r));
    const ev::Hand hand = ev::Hand::of(values);
    // Ranks, not values, are compared, so a king and a queen are hard 20, not a pair; after a
    // split no two cards are treated as a pair.
    const bool pair = ranks.size() == 2 && ranks[0] == ranks[1] && t.SplitMode == 0;
    const std::string name =
        pair ? rowName({RowKind::Pair, ev::valueOfRank(ranks[0])})
             : rowName({hand.soft() ? RowKind::Soft : RowKind::Hard, hand.total()});
    const std::string against = " against " + upLabel(up);
    // A split hand's name is lowered after its prefix: "Hand 2: soft 18 against A".
    if (t.SplitMode == 1)
        return "Hand " + std::to_string(t.SplitHand) + ": " + lowered(name) + against;
    return name + against;
}

// The hand in play as the engine asks it, without the unseen cards; none when
// no hand waits for a decision.
std::optional<ev::Query> queryOf(const rules::TableState& t) {
    // HandActive must be 1 and an up card must show.
    if (t.HandActive != 1 || t.DealerCards[1] == 0)
        return std::nullopt;
    const std::vector<std::int16_t> cards = handInPlay(t);
    // Fewer than two cards means the hand is not yet ready for a decision.
    if (cards.size() < 2)
        return std::nullopt;
    ev::Query q;
    for (std::int16_t card : cards)
        q.player.push_back(rules::RankOf(card));
    q.up = rules::RankOf(t.DealerCards[1]);
    q.splitHand = t.SplitMode == 1;
    return q;
}

// The values of the actions offered; none for a hand the engine does not play
// (over 21, ten cards, a natural, unseen cards that do not fit the shoe).
std::optional<ev::ActionValues> offeredValues(ev::Engine& engine, const ev::Query& q,
                                              const Offered& offered) {
    ev::Answer answer;
    try {
        // The engine's invalid_argument for a hand it does not play becomes no answer rather than
        // an error for the caller.
        answer = engine.evaluate(q);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    if (answer.natural)
        return std::nullopt;
    ev::ActionValues values;
    // Indexed by the action's number, so this order must follow ev::Action's; Stand counts as
    // always offered.
    const bool shown[ev::kActions] = {true, offered.hit, offered.doubleDown, offered.split};
    for (ev::Action a : ev::kAllActions)
        if (shown[std::size_t(a)] && answer.actions.isLegal(a))
            values.set(a, answer.actions.value(a));
    return values;
}

} // namespace

// Card codes 1 to shoeCards are the whole shoe; each one the count has not seen adds one to its
// rank.
ev::RankCounts unseenOf(const ShoeCount& count, int shoeCards) {
    ev::RankCounts unseen;
    for (int card = 1; card <= shoeCards; ++card)
        if (!count.seen(std::int16_t(card)))
            ++unseen.n[std::size_t(rules::RankOf(std::int16_t(card)))];
    return unseen;
}

std::string shoePlayText(const ShoePlay& play) {
    return (play.differs ? "The cards left say: " : "The cards left agree: ") +
           lowered(actionWord(play.best)) + ".";
}

// The engine for the house rules exists from the start, so advise can always call through engine_.
Coach::Coach() : engine_(std::make_unique<ev::Engine>(rules::houseRules())) {}

Coach::~Coach() = default;

std::optional<HandAdvice> Coach::advise(const rules::TableState& t, const Offered& offered) {
    std::optional<ev::Query> q = queryOf(t);
    if (!q)
        return std::nullopt;
    // The table's rules may have changed since the last hint.
    if (engine_->rules() != rules::houseRules())
        engine_ = std::make_unique<ev::Engine>(rules::houseRules());
    // The unseen cards are set only after the rules check, since unseenBy also takes the deck
    // count from rules::houseRules().
    q->unseen = unseenBy(t);
    const std::optional<ev::ActionValues> values = offeredValues(*engine_, *q, offered);
    if (!values)
        return std::nullopt;
    HandAdvice advice;
    advice.values = *values;
    advice.best = advice.values.best();
    advice.hand = handName(q->player, t, ev::valueOfRank(q->up));
    // A split hand's own first bet: half of CoinsIn less the split hands' doubles.
    advice.stake = t.SplitMode == 1
                       ? (t.CoinsIn - (t.firstHandDoubled + t.secondHandDoubled) * t.LastBet) / 2
                       : t.CoinsIn;
    return advice;
}

std::optional<ShoePlay> Coach::adviseForShoe(const rules::TableState& t, const Offered& offered,
                                             const ev::RankCounts& unseen,
                                             const house::Rules& rules) {
    std::optional<ev::Query> q = queryOf(t);
    if (!q)
        return std::nullopt;
    // The plain hint is worked out first; the shoe play is given only when it exists too, and
    // differs compares against its best action.
    const std::optional<HandAdvice> hint = advise(t, offered);
    if (!hint)
        return std::nullopt;
    // ++shoeHints_ runs only when the engine is kept, and a new engine resets it to 0, so an
    // engine answers at most kShoeHintsPerEngine hints before it is replaced.
    if (!shoeEngine_ || shoeEngine_->rules() != rules || ++shoeHints_ >= kShoeHintsPerEngine) {
        shoeEngine_ = std::make_unique<ev::Engine>(rules);
        shoeHints_ = 0;
    }
    q->unseen = unseen;
    const std::optional<ev::ActionValues> values = offeredValues(*shoeEngine_, *q, offered);
    if (!values)
        return std::nullopt;
    ShoePlay play;
    play.values = *values;
    play.best = play.values.best();
    play.differs = play.best != hint->best;
    return play;
}

InsuranceAdvice Coach::adviseInsurance(const rules::TableState& t) const {
    const ev::RankCounts unseen = unseenBy(t);
    int tens = 0;
    // Every rank from 10 up to ev::kRanks counts as a ten-card.
    for (int rank = 10; rank <= ev::kRanks; ++rank)
        tens += unseen.n[std::size_t(rank)];
    // Insurance pays when the hole card is a ten-card: the stake back and its odds.
    const double back = 1.0 + rules::houseRules().insurance.perCoin();
    // With perCoin() at 2 (back 3) and 15 ten-cards among 49 unseen, a coin insured returns 3 * 15
    // / 49 - 1, about -0.082.
    return {back * tens / unseen.total() - 1.0};
}

void Coach::noteHand(int stake) {
    ++record_.hands;
    record_.coinsBet += stake;
}

std::optional<Mistake> Coach::noteDecision(const HandAdvice& advice, ev::Action chosen) {
    // An action that was not offered is not counted as a decision at all.
    if (!advice.values.isLegal(chosen))
        return std::nullopt;
    ++record_.decisions;
    // Per coin of the hand's first bet, so the percentage is lost * 100 and the credits lost *
    // stake.
    const double lost = advice.values.value(advice.best) - advice.values.value(chosen);
    if (lost <= kTie)
        return std::nullopt;
    Mistake m{advice.hand, actionWord(chosen), actionWord(advice.best), lost * 100,
              lost * advice.stake};
    record_.mistakes.push_back(m);
    record_.mistakesCost += m.credits;
    return m;
}

std::optional<Mistake> Coach::noteInsurance(const InsuranceAdvice& advice, int chips) {
    // Every insurance choice counts as a decision, whether or not it is a mistake.
    ++record_.decisions;
    // The most coins the player can insure is one less than kInsuranceChips.
    const int most = rules::kInsuranceChips - 1;
    Mistake m{"Insurance against an ace", "", "", std::abs(advice.perCoin) * 100, 0};
    // Insuring when it does not pay costs what those coins lose; -perCoin is positive, since
    // perCoin is at most 0 here.
    if (chips > 0 && !advice.pays()) {
        m.chosen = "Insure " + std::to_string(chips);
        m.best = "No insurance";
        m.credits = -advice.perCoin * chips;
    } else if (chips < most && advice.pays()) {
        m.chosen = chips == 0 ? "No insurance" : "Insure " + std::to_string(chips);
        m.best = "Insure " + std::to_string(most);
        m.credits = advice.perCoin * (most - chips);
    } else {
        return std::nullopt;
    }
    record_.mistakes.push_back(m);
    record_.mistakesCost += m.credits;
    return m;
}

Summary Coach::summary(int actual) const {
    Summary s = record_;
    // With 100 coins bet and a return of 0.0162, expectedBest is 1.62; mistakes costing 0.5 leave
    // expected at 1.12.
    s.expectedBest = s.coinsBet * machineReturn();
    s.expected = s.expectedBest - s.mistakesCost;
    s.actual = actual;
    return s;
}

std::vector<std::string> hintLines(const HandAdvice& advice) {
    std::vector<std::string> lines{advice.hand, "Best: " + lowered(actionWord(advice.best))};
    for (ev::Action a : ev::kAllActions)
        if (advice.values.isLegal(a))
            lines.push_back(actionWord(a) + " " + percent(advice.values.value(a)));
    return lines;
}

std::string hintText(const HandAdvice& advice) {
    std::string text;
    for (const std::string& line : hintLines(advice))
        text += (text.empty() ? "" : ". ") + line;
    return text + ".";
}

std::string insuranceText(const InsuranceAdvice& advice) {
    char value[32];
    // The value is printed without a sign, since the words say whether a coin wins or loses.
    std::snprintf(value, sizeof value, "%.2f%%", std::abs(advice.perCoin) * 100);
    if (advice.pays())
        return std::string("Insurance pays here: each coin insured wins ") + value + " on average.";
    return std::string("Insurance does not pay here: each coin insured loses ") + value +
           " on average.";
}

std::string mistakeText(const Mistake& m) {
    char cost[96];
    // substr(1) drops the sign credits puts in front, so the cost reads "0.07 credits".
    std::snprintf(cost, sizeof cost, " cost %.2f%% of the bet, %s credits.", m.percent,
                  credits(m.credits).substr(1).c_str());
    return m.best + " was best: your " + lowered(m.chosen) + cost;
}

std::string credits(double value) {
    char text[32];
    // Amounts under half a cent print as +0.00 rather than -0.00.
    const double shown = std::abs(value) < 0.005 ? 0.0 : value;
    std::snprintf(text, sizeof text, "%+.2f", shown);
    return text;
}

} // namespace coach
