#include "brute_force.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace ev::testing {

namespace {

constexpr int kStand = 0, kHit = 1, kDouble = 2, kSplit = 3;

int cardsIn(const Pile& pile) {
    int n = 0;
    for (int v = 1; v <= 10; ++v)
        n += pile[std::size_t(v)];
    return n;
}

// The game's count: every ace 11, then 10 off an ace at a time while over 21.
struct Count {
    int total = 0;
    int softAces = 0;
};

Count count(const std::vector<int>& cards) {
    Count c;
    for (int v : cards) {
        c.total += v == 1 ? 11 : v;
        c.softAces += v == 1 ? 1 : 0;
    }
    while (c.softAces > 0 && c.total > 21) {
        --c.softAces;
        c.total -= 10;
    }
    return c;
}

bool twentyOne(int a, int b) {
    return count({a, b}).total == 21;
}

using Finals = std::array<double, 23>; // dealer totals, 22 = over 21

void dealerPlays(std::vector<int>& dealer, Pile& pile, double chance, const house::Rules& rules,
                 Finals& out) {
    const Count c = count(dealer);
    bool draws =
        c.total < 17 || (c.total == 17 && c.softAces > 0 && (rules.soft17 == house::Soft17::Hit));
    if (rules.dealerCardLimit > 0 && int(dealer.size()) >= rules.dealerCardLimit)
        draws = false;
    if (!draws) {
        out[std::size_t(std::min(c.total, 22))] += chance;
        return;
    }
    const int n = cardsIn(pile);
    if (n == 0)
        throw std::logic_error("the shoe ran dry under the dealer");
    for (int v = 1; v <= 10; ++v) {
        if (pile[std::size_t(v)] == 0)
            continue;
        const double p = chance * pile[std::size_t(v)] / n;
        --pile[std::size_t(v)];
        dealer.push_back(v);
        dealerPlays(dealer, pile, p, rules, out);
        dealer.pop_back();
        ++pile[std::size_t(v)];
    }
}

Finals dealerFinals(int up, int hole, Pile pile, const house::Rules& rules) {
    Finals out{};
    std::vector<int> dealer{up, hole};
    dealerPlays(dealer, pile, 1.0, rules, out);
    return out;
}

// One hand's result against the dealer's final total. An unsplit hand by the
// game's list, first rule that applies (a natural never gets here); a split
// hand by its own test.
int settle(int player, int dealer, bool split) {
    if (split) {
        if (player > 21 || (player < dealer && dealer < 22))
            return -1;
        return player == dealer ? 0 : 1;
    }
    if (player > 21)
        return -1;
    if (dealer > 21)
        return 1;
    if (player == dealer)
        return 0;
    return player > dealer ? 1 : -1;
}

double sum(const std::array<double, 11>& holes) {
    double s = 0;
    for (double h : holes)
        s += h;
    return s;
}

} // namespace

BruteForce::Point BruteForce::draw(const Point& at, int value) const {
    const int n = cardsIn(at.unseen);
    if (n < 2)
        throw std::logic_error("the shoe ran dry under the player");
    Point next = at;
    next.hand.push_back(value);
    --next.unseen[std::size_t(value)];
    // The card comes from the shoe without the hole card.
    for (int h = 1; h <= 10; ++h)
        next.holes[std::size_t(h)] *=
            double(at.unseen[std::size_t(value)] - (h == value ? 1 : 0)) / (n - 1);
    return next;
}

double BruteForce::stand(const Point& at, Kind kind, int stake) {
    const int total = count(at.hand).total;
    double value = 0;
    for (int h = 1; h <= 10; ++h) {
        if (at.holes[std::size_t(h)] == 0)
            continue;
        Pile rest = at.unseen;
        --rest[std::size_t(h)];
        const Finals finals = dealerFinals(up_, h, rest, rules_);
        double pay = 0;
        for (int d = 0; d <= 22; ++d)
            pay += finals[std::size_t(d)] * settle(total, d, kind == Kind::Split);
        value += at.holes[std::size_t(h)] * stake * pay;
    }
    return value;
}

double BruteForce::play(const Point& at, Kind kind, DealValues* values) {
    const int total = count(at.hand).total;
    const int cards = int(at.hand.size());
    const int limit = kind == Kind::Unsplit ? rules_.handCardLimit : rules_.splitHandCardLimit;
    const bool splitAce = kind == Kind::Split && at.hand[0] == 1;
    std::array<bool, 4> legal{};
    legal[kStand] = true;
    legal[kHit] = !splitAce && !(limit > 0 && cards >= limit);
    legal[kDouble] =
        cards == 2 && !splitAce && (kind == Kind::Unsplit || rules_.doubleAfterSplit) &&
        (rules_.doubleOn == house::DoubleOn::AnyTwo ||
         (rules_.doubleOn == house::DoubleOn::NineToEleven && total >= 9 && total <= 11) ||
         (rules_.doubleOn == house::DoubleOn::TenEleven && total >= 10 && total <= 11));
    legal[kSplit] = kind == Kind::Unsplit && cards == 2 && at.hand[0] == at.hand[1];

    std::array<double, 4> v{};
    v[kStand] = stand(at, kind, 1);
    for (int c = 1; c <= 10; ++c) {
        if (at.unseen[std::size_t(c)] == 0 || !(legal[kHit] || legal[kDouble]))
            continue;
        const Point next = draw(at, c);
        const double weight = sum(next.holes);
        if (weight == 0)
            continue;
        const bool busted = count(next.hand).total > 21;
        if (legal[kHit])
            v[kHit] += busted ? -weight : play(next, kind, nullptr);
        if (legal[kDouble])
            v[kDouble] += busted ? -2 * weight : stand(next, kind, 2);
    }
    if (legal[kSplit])
        v[kSplit] = splitValue(at, up_);

    int best = kStand;
    for (int a = kHit; a <= kSplit; ++a)
        if (legal[std::size_t(a)] && v[std::size_t(a)] > v[std::size_t(best)])
            best = a;
    if (learning_ && kind == Kind::Split)
        policy_[at.hand] = best;
    if (values) {
        values->ev = v;
        values->legal = legal;
    }
    return v[std::size_t(best)];
}

double BruteForce::followPolicy(const Cards& hand, Pile pile, int stake,
                                const std::function<double(const Cards&, int, const Pile&)>& then) {
    const int cards = int(hand.size());
    const bool splitAce = hand[0] == 1;
    const bool full = rules_.splitHandCardLimit > 0 && cards >= rules_.splitHandCardLimit;
    if (count(hand).total > 21 || (splitAce && cards >= 2) || full)
        return then(hand, stake, pile);
    const int action = policy_.at(hand);
    if (action == kStand)
        return then(hand, stake, pile);
    const int n = cardsIn(pile);
    if (n == 0)
        throw std::logic_error("the shoe ran dry under a split hand");
    double value = 0;
    for (int c = 1; c <= 10; ++c) {
        if (pile[std::size_t(c)] == 0)
            continue;
        const double p = double(pile[std::size_t(c)]) / n;
        Pile rest = pile;
        --rest[std::size_t(c)];
        Cards more = hand;
        more.push_back(c);
        value += p * (action == kDouble ? then(more, 2 * stake, rest)
                                        : followPolicy(more, rest, stake, then));
    }
    return value;
}

double BruteForce::splitValue(const Point& root, int up) {
    const int pair = root.hand[0];
    // First the best play of one split hand on what it sees: its own cards, the
    // pair and the up card.
    policy_.clear();
    learning_ = true;
    const Point alone{{pair}, root.unseen, root.holes};
    for (int c = 1; c <= 10; ++c)
        if (root.unseen[std::size_t(c)] > 0) {
            const Point next = draw(alone, c);
            if (sum(next.holes) > 0)
                play(next, Kind::Split, nullptr);
        }
    learning_ = false;

    // Then both hands in the game's order with that play: the hole card, the
    // first hand's second card, the second hand's, the first hand's draws, the
    // second hand's, the dealer's.
    double value = 0;
    for (int h = 1; h <= 10; ++h) {
        if (root.holes[std::size_t(h)] == 0)
            continue;
        Pile pile = root.unseen;
        --pile[std::size_t(h)];
        const int n = cardsIn(pile);
        double expected = 0;
        for (int c1 = 1; c1 <= 10; ++c1) {
            if (pile[std::size_t(c1)] == 0)
                continue;
            const double p1 = double(pile[std::size_t(c1)]) / n;
            --pile[std::size_t(c1)];
            for (int c2 = 1; c2 <= 10; ++c2) {
                if (pile[std::size_t(c2)] == 0)
                    continue;
                const double p2 = double(pile[std::size_t(c2)]) / (n - 1);
                --pile[std::size_t(c2)];
                auto first = [&](const Cards& hand1, int stake1, const Pile& after1) {
                    auto second = [&](const Cards& hand2, int stake2, const Pile& after2) {
                        const int t1 = count(hand1).total;
                        const int t2 = count(hand2).total;
                        if (t1 > 21 && t2 > 21)
                            return double(-stake1 - stake2); // the dealer does not draw
                        const Finals finals = dealerFinals(up, h, after2, rules_);
                        double pay = 0;
                        for (int d = 0; d <= 22; ++d)
                            pay += finals[std::size_t(d)] *
                                   (stake1 * settle(t1, d, true) + stake2 * settle(t2, d, true));
                        return pay;
                    };
                    return followPolicy({pair, c2}, after1, 1, second);
                };
                expected += p1 * p2 * followPolicy({pair, c1}, pile, 1, first);
                ++pile[std::size_t(c2)];
            }
            ++pile[std::size_t(c1)];
        }
        value += root.holes[std::size_t(h)] * expected;
    }
    return value;
}

DealValues BruteForce::deal(const Pile& shoe, int first, int up, int second) {
    Pile pile = shoe;
    for (int v : {first, up, second})
        if (--pile[std::size_t(v)] < 0)
            throw std::logic_error("the deal is not in the shoe");
    up_ = up;
    const int n = cardsIn(pile);
    Point root{{first, second}, pile, {}};
    for (int h = 1; h <= 10; ++h)
        root.holes[std::size_t(h)] = double(pile[std::size_t(h)]) / n;
    DealValues out;
    if (twentyOne(first, second)) {
        out.natural = true;
        for (int h = 1; h <= 10; ++h)
            if (!twentyOne(up, h))
                out.naturalValue += root.holes[std::size_t(h)] * rules_.blackjack.perCoin();
        return out;
    }
    // The dealer's 21 ends the hand at the deal: the player acts only without it.
    for (int h = 1; h <= 10; ++h)
        if (twentyOne(up, h))
            root.holes[std::size_t(h)] = 0;
    play(root, Kind::Unsplit, &out);
    const double weight = sum(root.holes);
    for (double& ev : out.ev)
        ev /= weight;
    return out;
}

double BruteForce::gameReturn(const Pile& shoe) {
    const int n = cardsIn(shoe);
    double total = 0;
    for (int first = 1; first <= 10; ++first)
        for (int up = 1; up <= 10; ++up)
            for (int second = 1; second <= 10; ++second) {
                Pile pile = shoe;
                double chance = 1;
                int left = n;
                for (int v : {first, up, second}) {
                    chance *= double(pile[std::size_t(v)]) / left--;
                    --pile[std::size_t(v)];
                }
                if (chance <= 0)
                    continue;
                double dealer21 = 0;
                for (int h = 1; h <= 10; ++h)
                    if (twentyOne(up, h))
                        dealer21 += double(pile[std::size_t(h)]) / left;
                const DealValues d = deal(shoe, first, up, second);
                if (d.natural) {
                    total += chance * d.naturalValue;
                    continue;
                }
                double best = d.ev[kStand];
                for (int a = kHit; a <= kSplit; ++a)
                    if (d.legal[std::size_t(a)])
                        best = std::max(best, d.ev[std::size_t(a)]);
                total += chance * (-dealer21 + (1 - dealer21) * best);
            }
    return total;
}

} // namespace ev::testing
