#include "ev/engine.h"

#include "player.h"

#include <map>
#include <stdexcept>
#include <tuple>

namespace ev {

using detail::Kind;
using detail::Player;
using detail::UpCard;

struct Engine::Impl {
    explicit Impl(const house::Rules& rules) {
        for (int up = 1; up <= kValues; ++up) {
            dealer[std::size_t(up)] = std::make_unique<UpCard>(rules, up);
            best[std::size_t(up)] = std::make_unique<Player>(rules, *dealer[std::size_t(up)]);
        }
    }
    // Kept between calls: what one answer worked out serves the next.
    std::array<std::unique_ptr<UpCard>, kValues + 1> dealer;
    std::array<std::unique_ptr<Player>, kValues + 1> best;
};

Engine::Engine(const house::Rules& rules) : rules_(rules) {
    if (rules.decks < 1 || rules.decks > 8)
        throw std::invalid_argument("the engine plays one to eight decks");
    impl_ = std::make_unique<Impl>(rules_);
}

Engine::~Engine() = default;

namespace {

std::vector<int> valuesOf(const std::vector<int>& ranks) {
    std::vector<int> values;
    for (int rank : ranks)
        values.push_back(valueOfRank(rank));
    return values;
}

// The values of the offered actions, conditioned on no dealer 21.
ActionValues valuesAt(Player& player, const Composition& shoe, const Hand& hand, Kind kind,
                      bool rankPair, double noDealer21) {
    const Offer o = player.offer(shoe, hand, kind, rankPair);
    const bool offered[kActions] = {true, o.hit, o.doubleDown, o.split};
    ActionValues values;
    for (Action a : kAllActions)
        if (offered[std::size_t(a)])
            values.set(a, player.act(a, shoe, hand, kind) / noDealer21);
    return values;
}

} // namespace

Answer Engine::evaluate(const Query& q) {
    if (q.up < 1 || q.up > kRanks)
        throw std::invalid_argument("the up card is not a card");
    if (q.player.size() < 2)
        throw std::invalid_argument("a hand has at least two cards");
    for (int rank : q.player)
        if (rank < 1 || rank > kRanks)
            throw std::invalid_argument("a player's card is not a card");
    if (!q.unseen.within(RankCounts::decks(rules_.decks)))
        throw std::invalid_argument("the unseen cards are more than the shoe holds");
    const std::vector<int> values = valuesOf(q.player);
    const Hand hand = Hand::of(values);
    if (hand.busted())
        throw std::invalid_argument("the hand is over 21");
    const int up = valueOfRank(q.up);
    const Kind kind = !q.splitHand        ? Kind::Unsplit
                      : values[0] == kAce ? Kind::SplitAce
                                          : Kind::Split;
    const Composition shoe(q.unseen);
    UpCard& dealer = *impl_->dealer[std::size_t(up)];
    Answer answer;
    const double noDealer21 = dealer.noDealer21(shoe);
    answer.dealer21 = 1 - noDealer21;
    if (up == kAce)
        answer.insurance = 3 * shoe.chance(kTen) - 1;
    if (kind == Kind::Unsplit && hand.cards == 2 && hand.total() == 21) {
        answer.natural = true;
        answer.naturalValue = noDealer21 * rules_.blackjack.perCoin();
        return answer;
    }
    if (noDealer21 <= 0)
        throw std::invalid_argument("every card left gives the dealer 21");
    const bool rankPair = q.player.size() == 2 && q.player[0] == q.player[1];
    answer.actions =
        valuesAt(*impl_->best[std::size_t(up)], shoe, hand, kind, rankPair, noDealer21);
    return answer;
}

namespace {

// Chance that the next cards are `values` in this order.
double chanceOf(Composition shoe, std::initializer_list<int> values) {
    double p = 1;
    for (int v : values) {
        if (shoe[v] == 0)
            return 0;
        p *= shoe.chance(v);
        shoe.remove(v);
    }
    return p;
}

// A cell being summed: values weighted by the chance of each hand.
struct CellSum {
    std::array<double, kActions> value{};
    std::array<bool, kActions> legal{};
    double weight = 0;

    void add(const ActionValues& v, double chance, double noDealer21, bool withSplit) {
        for (Action a : kAllActions)
            if (v.isLegal(a) && (withSplit || a != Action::Split)) {
                value[std::size_t(a)] += chance * noDealer21 * v.value(a);
                legal[std::size_t(a)] = true;
            }
        weight += chance * noDealer21;
    }
    ActionValues mean() const {
        ActionValues v;
        for (Action a : kAllActions)
            if (legal[std::size_t(a)])
                v.set(a, value[std::size_t(a)] / weight);
        return v;
    }
};

} // namespace

StrategyTable Engine::strategyTable() {
    const Composition fresh(RankCounts::decks(rules_.decks));
    StrategyTable table;
    for (int up = 1; up <= kValues; ++up) {
        Player& player = *impl_->best[std::size_t(up)];
        UpCard& dealer = *impl_->dealer[std::size_t(up)];
        std::array<CellSum, 22> hard{};
        std::array<CellSum, 22> soft{};
        auto rowOf = [&](const Hand& h) -> CellSum& {
            return h.soft() ? soft[std::size_t(h.total())] : hard[std::size_t(h.total())];
        };
        for (int a = 1; a <= kValues; ++a)
            for (int b = a; b <= kValues; ++b) {
                if (detail::isNatural(a, b))
                    continue;
                const double chance = chanceOf(fresh, {a, b, up}) * (a == b ? 1 : 2);
                if (chance == 0)
                    continue;
                const Composition shoe = fresh.without(a).without(b).without(up);
                const Hand hand = Hand::of({a, b});
                const double noDealer21 = dealer.noDealer21(shoe);
                const ActionValues v =
                    valuesAt(player, shoe, hand, Kind::Unsplit, a == b, noDealer21);
                rowOf(hand).add(v, chance, noDealer21, false);
                if (a == b)
                    table.pair(a, up) = v;
            }
        // 21 from three cards, for the rows no two cards make.
        for (int a = 1; a <= kValues; ++a)
            for (int b = a; b <= kValues; ++b)
                for (int c = b; c <= kValues; ++c) {
                    const Hand hand = Hand::of({a, b, c});
                    if (hand.total() != 21)
                        continue;
                    const int orders = a == c ? 1 : (a == b || b == c) ? 3 : 6;
                    const double chance = chanceOf(fresh, {a, b, c, up}) * orders;
                    if (chance == 0)
                        continue;
                    const Composition shoe = fresh.without(a).without(b).without(c).without(up);
                    const double noDealer21 = dealer.noDealer21(shoe);
                    rowOf(hand).add(valuesAt(player, shoe, hand, Kind::Unsplit, false, noDealer21),
                                    chance, noDealer21, false);
                }
        for (int t = StrategyTable::kHardLow; t <= 21; ++t)
            table.hard(t, up) = hard[std::size_t(t)].mean();
        for (int t = StrategyTable::kSoftLow; t <= 21; ++t)
            table.soft(t, up) = soft[std::size_t(t)].mean();
    }
    return table;
}

GameReturn Engine::bestReturn() {
    return gameReturn(RankCounts::decks(rules_.decks), nullptr);
}

GameReturn Engine::bestReturn(const RankCounts& shoe) {
    if (!shoe.within(RankCounts::decks(rules_.decks)) || shoe.total() < 4)
        throw std::invalid_argument("the shoe must be part of the engine's decks");
    return gameReturn(shoe, nullptr);
}

GameReturn Engine::tableReturn(const StrategyTable& table) {
    return gameReturn(RankCounts::decks(rules_.decks), &table);
}

GameReturn Engine::gameReturn(const RankCounts& start, const StrategyTable* table) {
    // Every first deal by rank, grouped by what the play can tell apart: the
    // values of the three cards and whether the player's two are one rank.
    std::map<std::tuple<int, int, int, bool>, double> deals;
    RankCounts shoe = start;
    const double n = shoe.total();
    for (int r1 = 1; r1 <= kRanks; ++r1) {
        const double p1 = shoe.n[std::size_t(r1)] / n;
        if (!shoe.remove(r1))
            continue;
        for (int ru = 1; ru <= kRanks; ++ru) {
            const double pu = shoe.n[std::size_t(ru)] / (n - 1);
            if (!shoe.remove(ru))
                continue;
            for (int r2 = 1; r2 <= kRanks; ++r2) {
                const double p2 = shoe.n[std::size_t(r2)] / (n - 2);
                const int a = valueOfRank(r1);
                const int b = valueOfRank(r2);
                deals[{std::min(a, b), std::max(a, b), valueOfRank(ru), r1 == r2}] += p1 * pu * p2;
            }
            ++shoe.n[std::size_t(ru)];
        }
        ++shoe.n[std::size_t(r1)];
    }

    std::array<std::unique_ptr<Player>, kValues + 1> following;
    GameReturn result;
    const Composition all(start);
    for (const auto& [deal, chance] : deals) {
        const auto [a, b, up, rankPair] = deal;
        if (chance == 0)
            continue;
        UpCard& dealer = *impl_->dealer[std::size_t(up)];
        Player* player = impl_->best[std::size_t(up)].get();
        if (table) {
            auto& p = following[std::size_t(up)];
            if (!p)
                p = std::make_unique<Player>(rules_, dealer, table);
            player = p.get();
        }
        const Composition rest = all.without(a).without(b).without(up);
        const double noDealer21 = dealer.noDealer21(rest);
        const Hand hand = Hand::of({a, b});
        double value = 0;
        if (detail::isNatural(a, b)) {
            result.naturals += chance;
            value = noDealer21 * rules_.blackjack.perCoin();
        } else {
            value = -(1 - noDealer21) +
                    player->decide(rest, hand, Kind::Unsplit, a == b ? a : 0, rankPair);
        }
        result.dealer21 += chance * (1 - noDealer21);
        if (up == kAce)
            result.bestInsurance = std::max(result.bestInsurance, 3 * rest.chance(kTen) - 1);
        result.value += chance * value;
        result.byUpCard[std::size_t(up)] += chance * value;
    }
    return result;
}

} // namespace ev
