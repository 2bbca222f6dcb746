#include "drill/drill.h"

#include "cards/codes.h"
#include "core/random.h"

#include <algorithm>
#include <vector>

namespace drill {

namespace {

// Values closer than this are one value: the better answer is a matter of
// rounding, and either is right.
constexpr double kTie = 1e-9;

constexpr int kSuits = 4;

int rankOf(std::int16_t card) {
    return cards::RankOf(card);
}

int valueOf(std::int16_t card) {
    return ev::valueOfRank(rankOf(card));
}

bool natural(int rankA, int rankB) {
    const int a = ev::valueOfRank(rankA), b = ev::valueOfRank(rankB);
    return (a == ev::kAce && b == ev::kTen) || (a == ev::kTen && b == ev::kAce);
}

// The place in `weights` that a draw in [0, 1) falls on, each place taking its
// share of the whole; the last place with weight for a draw rounding past the end.
std::size_t pick(const std::vector<double>& weights, double draw) {
    double total = 0;
    for (double w : weights)
        total += w;
    double at = draw * total;
    std::size_t last = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0)
            continue;
        last = i;
        if (at < weights[i])
            return i;
        at -= weights[i];
    }
    return last;
}

// Suits for three cards of these ranks, each drawn by the copies of it the shoe
// still holds (a one-deck shoe has one eight of spades).
FlashHand withSuits(const std::array<int, 3>& ranks, int decks) {
    std::array<std::int16_t, 3> dealt{};
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        std::vector<double> copies(kSuits, double(decks));
        for (std::size_t j = 0; j < i; ++j)
            if (rankOf(dealt[j]) == ranks[i])
                copies[std::size_t(cards::decodeCard(dealt[j]).suit)] -= 1;
        const std::size_t suit = pick(copies, core::rng().next());
        dealt[i] = std::int16_t(int(suit) * 13 + ranks[i]);
    }
    return {{dealt[0], dealt[1]}, dealt[2]};
}

ev::RankCounts unseenBy(const FlashHand& hand, int decks) {
    ev::RankCounts unseen = ev::RankCounts::decks(decks);
    unseen.remove(rankOf(hand.player[0]));
    unseen.remove(rankOf(hand.player[1]));
    unseen.remove(rankOf(hand.up));
    return unseen;
}

} // namespace

std::string kindName(Kind kind) {
    switch (kind) {
    case Kind::All:
        return "All hands";
    case Kind::Hard:
        return "Hard totals";
    case Kind::Soft:
        return "Soft totals";
    case Kind::Pairs:
        return "Pairs";
    }
    return {};
}

Cell cellOf(const FlashHand& hand) {
    const int a = valueOf(hand.player[0]), b = valueOf(hand.player[1]);
    const int up = valueOf(hand.up);
    // A pair is two cards of one rank (a king and a queen are no pair).
    if (rankOf(hand.player[0]) == rankOf(hand.player[1]))
        return {{coach::RowKind::Pair, a}, up};
    const ev::Hand h = ev::Hand::of({a, b});
    return {{h.soft() ? coach::RowKind::Soft : coach::RowKind::Hard, h.total()}, up};
}

bool dealtIn(Kind kind, const FlashHand& hand) {
    if (natural(rankOf(hand.player[0]), rankOf(hand.player[1])))
        return false;
    const coach::RowKind row = cellOf(hand).row.kind;
    switch (kind) {
    case Kind::All:
        return true;
    case Kind::Hard:
        return row == coach::RowKind::Hard;
    case Kind::Soft:
        return row == coach::RowKind::Soft;
    case Kind::Pairs:
        return row == coach::RowKind::Pair;
    }
    return false;
}

std::string handName(const FlashHand& hand) {
    const Cell cell = cellOf(hand);
    return coach::rowName(cell.row) + " against " + coach::upLabel(cell.up);
}

Drill::Drill(const house::Rules& rules) : engine_(rules) {}

double Drill::weight(const Cell& cell) const {
    const auto it = weights_.find(cell);
    return it == weights_.end() ? 1.0 : it->second;
}

FlashHand Drill::drawHand() {
    // Every ordered deal of ranks (player, player, up) of the kind, by its
    // chance from a fresh shoe times its cell's weight; one draw picks it.
    const ev::RankCounts shoe = ev::RankCounts::decks(rules().decks);
    const double cardsIn = shoe.total();
    std::vector<std::array<int, 3>> deals;
    std::vector<double> weights;
    for (int a = 1; a <= ev::kRanks; ++a)
        for (int b = 1; b <= ev::kRanks; ++b)
            for (int up = 1; up <= ev::kRanks; ++up) {
                const FlashHand ranks{{std::int16_t(a), std::int16_t(b)}, std::int16_t(up)};
                if (!dealtIn(kind_, ranks))
                    continue;
                const double chance = shoe.n[std::size_t(a)] / cardsIn *
                                      (shoe.n[std::size_t(b)] - (b == a)) / (cardsIn - 1) *
                                      (shoe.n[std::size_t(up)] - (up == a) - (up == b)) /
                                      (cardsIn - 2);
                deals.push_back({a, b, up});
                weights.push_back(chance * weight(cellOf(ranks)));
            }
    const std::array<int, 3> ranks = deals[pick(weights, core::rng().next())];
    return withSuits(ranks, rules().decks);
}

const FlashHand& Drill::deal() {
    std::optional<FlashHand> next;
    while (!next && !returning_.empty() && returning_.front().second == 0) {
        const FlashHand due = returning_.front().first;
        returning_.pop_front();
        if (dealtIn(kind_, due))
            next = due;
    }
    if (!next) {
        for (auto& waiting : returning_)
            waiting.second = std::max(0, waiting.second - 1);
        next = drawHand();
    }
    return pose(*next);
}

const FlashHand& Drill::pose(const FlashHand& hand) {
    hand_ = hand;
    missed_ = false;
    ev::Query query;
    query.unseen = unseenBy(hand_, rules().decks);
    query.player = {rankOf(hand_.player[0]), rankOf(hand_.player[1])};
    query.up = rankOf(hand_.up);
    values_ = engine_.evaluate(query);
    question_ = values_.insurance ? Question::Insurance : Question::Play;
    return hand_;
}

std::optional<Verdict> Drill::answerInsurance(bool insure) {
    if (question_ != Question::Insurance)
        return std::nullopt;
    const double value = *values_.insurance;
    const bool pays = value > kTie;
    Verdict v{Question::Insurance, insure == pays, 0, insure ? "Insurance" : "No insurance",
              pays ? "Insurance" : "No insurance"};
    if (!v.right)
        v.cost = std::abs(value);
    question_ = Question::Play;
    judged(v);
    return v;
}

std::optional<Verdict> Drill::answerPlay(ev::Action action) {
    if (question_ != Question::Play || !offered(action))
        return std::nullopt;
    const ev::ActionValues& values = values_.actions;
    const double lost = values.value(best()) - values.value(action);
    Verdict v{Question::Play, lost <= kTie, lost <= kTie ? 0.0 : lost, coach::actionWord(action),
              coach::actionWord(best())};
    question_ = Question::Done;
    // The cell comes more often while the player gets it wrong, less once right.
    const Cell cell = cellOf(hand_);
    const double w = weight(cell);
    weights_[cell] = v.right ? std::max(1.0, w - 1) : std::min(kMostWeight, w + kWeightStep);
    judged(v);
    return v;
}

void Drill::judged(const Verdict& verdict) {
    if (verdict.right) {
        ++score_.right;
        return;
    }
    ++score_.wrong;
    score_.cost += verdict.cost;
    if (!missed_)
        returning_.emplace_back(hand_, kReturnAfter);
    missed_ = true;
}

} // namespace drill
