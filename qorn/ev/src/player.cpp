#include "player.h"

#include <algorithm>

namespace ev::detail {

const StandValues& UpCard::stand(const Composition& shoe) {
    auto [at, fresh] = cache_.try_emplace(shoe.key());
    if (!fresh)
        return at->second;
    const Outcomes dealer = paths_.outcomes(shoe);
    // Standing on t: won when the dealer busts or stops lower, push when equal.
    StandValues& value = at->second;
    double below = 0;
    double above = 0;
    for (int d = 0; d <= 21; ++d)
        above += dealer[std::size_t(d)];
    for (int t = 0; t <= 21; ++t) {
        above -= dealer[std::size_t(t)];
        value[std::size_t(t)] = dealer[kBust] + below - above;
        below += dealer[std::size_t(t)];
    }
    return value;
}

double UpCard::noDealer21(const Composition& shoe) const {
    if (up_ == kAce)
        return 1 - shoe.chance(kTen);
    if (up_ == kTen)
        return 1 - shoe.chance(kAce);
    return 1;
}

std::size_t Player::KeyHash::operator()(const Key& k) const {
    std::uint64_t z = k.shoe ^ (std::uint64_t(k.hand) * 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return std::size_t(z ^ (z >> 31));
}

int Player::limit(Kind kind) const {
    return kind == Kind::Unsplit ? rules_.handCardLimit : rules_.splitHandCardLimit;
}

Offer Player::offer(const Composition& shoe, const Hand& hand, Kind kind, bool rankPair) const {
    Offer o;
    // The hole card is still among the shoe's cards: a card to draw needs another.
    const bool cardLeft = shoe.total() >= 2;
    const bool full = limit(kind) > 0 && hand.cards >= limit(kind);
    o.hit = cardLeft && kind != Kind::SplitAce && !full;
    const bool doubleHere =
        kind == Kind::Unsplit || (kind == Kind::Split && rules_.doubleAfterSplit);
    o.doubleDown =
        cardLeft && doubleHere && hand.cards == 2 && house::mayDouble(rules_, hand.total());
    o.split = cardLeft && kind == Kind::Unsplit && hand.cards == 2 && rankPair;
    return o;
}

double Player::act(Action action, const Composition& shoe, const Hand& hand, Kind kind) {
    double sum = 0;
    switch (action) {
    case Action::Stand:
        return dealer_.stand(shoe)[std::size_t(hand.total())];
    case Action::Hit:
        for (int v = 1; v <= kValues; ++v) {
            if (shoe[v] == 0)
                continue;
            const Composition next = shoe.without(v);
            const Hand more = hand.plus(v);
            sum += shoe.chance(v) * (more.busted() ? bust(next) : play(next, more, kind));
        }
        return sum;
    case Action::Double:
        for (int v = 1; v <= kValues; ++v) {
            if (shoe[v] == 0)
                continue;
            const Composition next = shoe.without(v);
            const Hand more = hand.plus(v);
            sum += shoe.chance(v) *
                   (more.busted() ? bust(next) : dealer_.stand(next)[std::size_t(more.total())]);
        }
        return 2 * sum;
    case Action::Split:
        // Each hand alone is worth the same (engine.h); a pair's hard total is
        // twice its value, aces included.
        return 2 * splitHand(shoe, hand.hard / 2);
    }
    return 0;
}

double Player::splitHand(const Composition& shoe, int pairValue) {
    const Kind kind = pairValue == kAce ? Kind::SplitAce : Kind::Split;
    const Hand one = Hand{}.plus(pairValue);
    double sum = 0;
    for (int v = 1; v <= kValues; ++v)
        if (shoe[v] > 0)
            sum += shoe.chance(v) * play(shoe.without(v), one.plus(v), kind);
    return sum;
}

double Player::decide(const Composition& shoe, const Hand& hand, Kind kind, int pairValue,
                      bool rankPair) {
    const Offer o = offer(shoe, hand, kind, rankPair);
    if (table_)
        return act(table_->decide(hand, pairValue, dealer_.up(), o), shoe, hand, kind);
    const bool offered[kActions] = {true, o.hit, o.doubleDown, o.split};
    double best = act(Action::Stand, shoe, hand, kind);
    for (Action a : {Action::Hit, Action::Double, Action::Split})
        if (offered[std::size_t(a)])
            best = std::max(best, act(a, shoe, hand, kind));
    return best;
}

double Player::play(const Composition& shoe, const Hand& hand, Kind kind) {
    const Key key{shoe.key(), std::uint32_t(hand.hard) | std::uint32_t(hand.cards) << 5 |
                                  std::uint32_t(hand.ace) << 10 | std::uint32_t(kind) << 11};
    if (auto at = memo_.find(key); at != memo_.end())
        return at->second;
    const double value = decide(shoe, hand, kind, 0, false);
    memo_.emplace(key, value);
    return value;
}

} // namespace ev::detail
