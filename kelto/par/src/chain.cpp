#include "chain.h"

#include <cmath>
#include <utility>

namespace par {

CounterChain::CounterChain(const Categories& categories) : categories_(categories.count()) {
    const engine::BonusCounters start;
    for (int a = 0; a <= start.needA; ++a)
        for (int b = 0; b <= start.needB; ++b)
            for (int c = 0; c <= start.needC; ++c)
                for (int pool = 1; pool <= start.poolNeed; ++pool)
                    states_.push_back(
                        {std::int16_t(a), std::int16_t(b), std::int16_t(c), std::int16_t(pool)});
    moves_.resize(states_.size() * std::size_t(categories_));
    for (int s = 0; s < states(); ++s)
        for (int k = 0; k < categories_; ++k) {
            engine::BonusCounters c = states_[std::size_t(s)];
            for (int j = 0; j < int(categories.steps().size()); ++j)
                for (int n = categories.lines(k, j); n > 0; --n)
                    engine::advanceCounters(c, categories.steps()[std::size_t(j)].lineClass);
            Move& m = moves_[std::size_t(s * categories_ + k)];
            m.freeSpins = engine::awardFreeSpins(c);
            // A pool is won only by a spin with a bolt line, which itself pays, so the
            // spin always has a win to settle and the counter always starts again.
            m.pool = engine::poolWon(c);
            if (m.pool)
                c.poolNeed = start.poolNeed;
            m.next = indexOf(c);
        }
}

int CounterChain::indexOf(const engine::BonusCounters& c) const {
    // The order of the loops that listed the states.
    const engine::BonusCounters start;
    return ((c.needA * (start.needB + 1) + c.needB) * (start.needC + 1) + c.needC) *
               start.poolNeed +
           c.poolNeed - 1;
}

std::vector<double> solveLinear(std::vector<double> a, std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < n; ++r)
            if (std::abs(a[r * n + col]) > std::abs(a[pivot * n + col]))
                pivot = r;
        if (pivot != col) {
            for (std::size_t c = 0; c < n; ++c)
                std::swap(a[col * n + c], a[pivot * n + c]);
            std::swap(b[col], b[pivot]);
        }
        const double d = a[col * n + col];
        if (d == 0)
            continue;
        for (std::size_t r = col + 1; r < n; ++r) {
            const double f = a[r * n + col] / d;
            if (f == 0)
                continue;
            for (std::size_t c = col; c < n; ++c)
                a[r * n + c] -= f * a[col * n + c];
            b[r] -= f * b[col];
        }
    }
    std::vector<double> x(n);
    for (std::size_t i = n; i-- > 0;) {
        double sum = b[i];
        for (std::size_t c = i + 1; c < n; ++c)
            sum -= a[i * n + c] * x[c];
        const double d = a[i * n + i];
        x[i] = d == 0 ? 0 : sum / d;
    }
    return x;
}

namespace {

// P[s][s'] of the chain, row-major, restricted to the moves `keep` lets through.
template <typename Keep>
std::vector<double> transitions(const CounterChain& chain, const std::vector<double>& p,
                                Keep keep) {
    const std::size_t n = std::size_t(chain.states());
    std::vector<double> t(n * n);
    for (int s = 0; s < chain.states(); ++s)
        for (int k = 0; k < chain.categories(); ++k) {
            const auto& move = chain.move(s, k);
            if (keep(move))
                t[std::size_t(s) * n + std::size_t(move.next)] += p[std::size_t(k)];
        }
    return t;
}

} // namespace

ChainRun::ChainRun(const CounterChain& chain, const std::vector<double>& p) : chain_(chain), p_(p) {
    // pi (I - P) = 0 with the chances summing to 1: the transpose, its last row
    // replaced by the sum. States no game reaches come out at 0.
    const std::size_t n = std::size_t(chain.states());
    const auto t = transitions(chain, p, [](const CounterChain::Move&) { return true; });
    std::vector<double> a(n * n);
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t c = 0; c < n; ++c)
            a[r * n + c] = (r == c ? 1.0 : 0.0) - t[c * n + r];
    std::vector<double> b(n);
    for (std::size_t c = 0; c < n; ++c)
        a[(n - 1) * n + c] = 1;
    b[n - 1] = 1;
    pi_ = solveLinear(std::move(a), std::move(b));
}

LongRun ChainRun::follow(const Reward& reward) const {
    // Poisson's equation h = r - mean + P h (with pi h = 0) makes
    // reward - mean + h(next) - h(state) a martingale difference; the game's
    // variance per spin is the mean square of that difference.
    const std::size_t n = std::size_t(chain_.states());
    const std::size_t cats = std::size_t(chain_.categories());
    std::vector<double> r(n);
    LongRun run;
    for (std::size_t s = 0; s < n; ++s) {
        for (std::size_t k = 0; k < cats; ++k)
            r[s] += reward.mean[s * cats + k];
        run.mean += pi_[s] * r[s];
    }
    const auto t = transitions(chain_, p_, [](const CounterChain::Move&) { return true; });
    std::vector<double> a(n * n);
    std::vector<double> b(n);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j)
            a[i * n + j] = (i == j ? 1.0 : 0.0) - t[i * n + j] + pi_[j];
        b[i] = r[i] - run.mean;
    }
    const std::vector<double> h = solveLinear(std::move(a), std::move(b));
    for (std::size_t s = 0; s < n; ++s) {
        if (pi_[s] <= 0)
            continue;
        double square = reward.second[s];
        for (std::size_t k = 0; k < cats; ++k) {
            const double c = h[std::size_t(chain_.move(int(s), int(k)).next)] - run.mean;
            square += 2 * c * reward.mean[s * cats + k] + p_[k] * c * c;
        }
        run.variance += pi_[s] * (square - h[s] * h[s]);
    }
    return run;
}

void ChainRun::poolMoments(const std::vector<double>& growth, const std::vector<double>& growth2,
                           std::vector<double>& m1, std::vector<double>& m2) const {
    // In the long run m1(s') = sum over moves s -> s' that keep the pool of
    // p m1(s) + pi(s) E[growth], and m2 likewise with the square of the sum.
    const std::size_t n = std::size_t(chain_.states());
    const auto kept = [](const CounterChain::Move& m) { return !m.pool; };
    const auto q = transitions(chain_, p_, kept);
    std::vector<double> a(n * n);
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t c = 0; c < n; ++c)
            a[r * n + c] = (r == c ? 1.0 : 0.0) - q[c * n + r];
    std::vector<double> b1(n);
    for (int s = 0; s < chain_.states(); ++s)
        for (int k = 0; k < chain_.categories(); ++k) {
            const auto& move = chain_.move(s, k);
            if (kept(move))
                b1[std::size_t(move.next)] += pi_[std::size_t(s)] * growth[std::size_t(k)];
        }
    m1 = solveLinear(a, b1);
    std::vector<double> b2(n);
    for (int s = 0; s < chain_.states(); ++s)
        for (int k = 0; k < chain_.categories(); ++k) {
            const auto& move = chain_.move(s, k);
            if (kept(move))
                b2[std::size_t(move.next)] += 2 * m1[std::size_t(s)] * growth[std::size_t(k)] +
                                              pi_[std::size_t(s)] * growth2[std::size_t(k)];
        }
    m2 = solveLinear(std::move(a), std::move(b2));
}

} // namespace par
