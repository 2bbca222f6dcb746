#include "dealer.h"

#include <algorithm>
#include <unordered_map>

namespace ev::detail {

bool isNatural(int first, int second) {
    return (first == kAce && second == kTen) || (first == kTen && second == kAce);
}

namespace {

std::uint64_t keyOf(const std::array<int, kValues + 1>& drawn) {
    std::uint64_t k = 0;
    for (int v = 1; v <= kValues; ++v)
        k = (k << 6) | std::uint64_t(drawn[std::size_t(v)]);
    return k;
}

} // namespace

DealerPaths::DealerPaths(const house::Rules& rules, int up) : rules_(rules) {
    for (int v = 1; v <= kValues; ++v)
        most_[std::size_t(v)] = (v == kTen ? 16 : 4) * rules.decks - (v == up ? 1 : 0);
    std::unordered_map<std::uint64_t, std::size_t> index;
    std::array<int, kValues + 1> drawn{};
    const Hand start = Hand{}.plus(up);
    // Walk every drawing order, hole card first, and count the orders of each
    // multiset where it ends.
    struct Walker {
        DealerPaths& self;
        std::unordered_map<std::uint64_t, std::size_t>& index;
        void operator()(const Hand& hand, std::array<int, kValues + 1>& drawn) {
            if (!self.draws(hand)) {
                const std::uint64_t key = keyOf(drawn);
                auto [at, fresh] = index.try_emplace(key, self.paths_.size());
                if (fresh) {
                    Path p;
                    p.outcome = std::uint8_t(hand.busted() ? kBust : hand.total());
                    for (int v = 1; v <= kValues; ++v)
                        if (drawn[std::size_t(v)] > 0) {
                            p.drawn[p.terms++] = {std::uint8_t(v),
                                                  std::uint8_t(drawn[std::size_t(v)])};
                            p.cards = std::uint8_t(p.cards + drawn[std::size_t(v)]);
                            self.mostDrawn_[std::size_t(v)] =
                                std::max(self.mostDrawn_[std::size_t(v)], drawn[std::size_t(v)]);
                        }
                    self.longest_ = std::max<int>(self.longest_, p.cards);
                    self.paths_.push_back(p);
                }
                self.paths_[at->second].orders += 1;
                return;
            }
            for (int v = 1; v <= kValues; ++v) {
                if (drawn[std::size_t(v)] == self.most_[std::size_t(v)])
                    continue;
                ++drawn[std::size_t(v)];
                (*this)(hand.plus(v), drawn);
                --drawn[std::size_t(v)];
            }
        }
    } walker{*this, index};
    for (int hole = 1; hole <= kValues; ++hole) {
        // A hole card that makes 21 ends the hand at the deal.
        if (isNatural(up, hole) || most_[std::size_t(hole)] == 0)
            continue;
        drawn[std::size_t(hole)] = 1;
        walker(start.plus(hole), drawn);
        drawn[std::size_t(hole)] = 0;
    }
}

bool DealerPaths::draws(const Hand& hand) const {
    if (hand.busted())
        return false;
    return house::dealerDraws(rules_, hand.total(), hand.soft(), hand.cards);
}

Outcomes DealerPaths::outcomes(const Composition& shoe) const {
    // falling[v][j] = n(n-1)...(n-j+1) for the n cards of value v: the ways to
    // draw j of them in order. inverse[k] = 1 / N(N-1)...(N-k+1).
    std::array<std::array<double, kMostDrawn + 1>, kValues + 1> falling{};
    for (int v = 1; v <= kValues; ++v) {
        auto& f = falling[std::size_t(v)];
        f[0] = 1;
        for (int j = 1; j <= mostDrawn_[std::size_t(v)]; ++j)
            f[std::size_t(j)] = f[std::size_t(j - 1)] * std::max(0, shoe[v] - (j - 1));
    }
    const int n = shoe.total();
    std::array<double, kMostDrawn + 1> inverse{};
    inverse[0] = 1;
    for (int k = 1; k <= longest_ && k <= n; ++k)
        inverse[std::size_t(k)] = inverse[std::size_t(k - 1)] / double(n - (k - 1));

    Outcomes out{};
    for (const Path& p : paths_) {
        if (p.cards > n)
            continue;
        double chance = p.orders * inverse[p.cards];
        for (int t = 0; t < p.terms; ++t)
            chance *= falling[p.drawn[std::size_t(t)].value][p.drawn[std::size_t(t)].count];
        out[p.outcome] += chance;
    }
    return out;
}

} // namespace ev::detail
