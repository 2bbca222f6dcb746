#include "table_player.h"

#include "rules/blackjack.h"
#include "rules/shoe.h"
#include "rules/state.h"
#include "rules/table_view.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <ctime>

namespace qsim {

namespace {

// The buttons the player sees: 2-X and SPLIT come and go.
class PlayerView final : public rules::SilentTableView {
  public:
    void showControl(rules::Control c) override { set(c, true); }
    void hideControl(rules::Control c) override { set(c, false); }

    bool doubleShown = false;
    bool splitShown = false;

  private:
    void set(rules::Control c, bool shown) {
        if (c == rules::Control::DoubleDown)
            doubleShown = shown;
        else if (c == rules::Control::Split)
            splitShown = shown;
    }
};

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

int valueOf(std::int16_t card) {
    return ev::valueOfRank(rules::RankOf(card));
}

// The hand being played, read from the table as the player sees it.
ev::Action decide(const ev::StrategyTable& table, const PlayerView& view) {
    const auto& t = rules::Table;
    const int first = t.SplitMode == 1 && t.SplitHand == 2 ? rules::kSplitHandSlots + 1 : 1;
    ev::Hand hand;
    for (int slot = first; slot < first + t.PlayerCardCount; ++slot)
        hand = hand.plus(valueOf(t.PlayerCards[std::size_t(slot)]));
    const int pairValue = t.SplitMode == 0 && t.PlayerCardCount == 2 &&
                                  valueOf(t.PlayerCards[1]) == valueOf(t.PlayerCards[2])
                              ? valueOf(t.PlayerCards[1])
                              : 0;
    const ev::Offer offer{true, view.doubleShown, view.splitShown};
    return table.decide(hand, pairValue, valueOf(t.DealerCards[1]), offer);
}

void act(ev::Action action) {
    switch (action) {
    case ev::Action::Stand:
        rules::Stand();
        break;
    case ev::Action::Hit:
        rules::Hit();
        break;
    case ev::Action::Double:
        rules::DoubleDown();
        break;
    case ev::Action::Split:
        rules::SplitPair();
        break;
    }
}

// Places 1 to 20 of the shoe drawn from the whole shoe (Fisher and Yates's
// shuffle, stopped after the places a hand can reach); the deal starts there.
// `random` is the thread's own source, the one its core::rng() draws from.
void freshShoe(SeededRandom& random) {
    constexpr int kHandMost = 2 * rules::kHandSlots;
    auto& shoe = rules::Program.Shoe;
    for (int place = 1; place <= kHandMost; ++place) {
        const int left = rules::Program.ShoeSize - place + 1;
        const int k = place + std::min(int(random.next() * left), left - 1);
        std::swap(shoe[std::size_t(place)], shoe[std::size_t(k)]);
    }
    rules::Table.ShoePosition = 0;
}

// The meter is 16-bit: the simulator tops it up before each hand, as a player
// pressing Credits would, and counts each hand's result apart.
constexpr std::int16_t kMeter = 10000;

} // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    for (auto& word : s_)
        for (auto& lane : word)
            lane = core::splitmix64(seed);
}

namespace {

// Vectors of N lanes (spelled out: GCC ignores a vector size that depends on a
// template parameter).
template <int N> struct Vectors;
template <> struct Vectors<2> {
    using Words = std::uint64_t __attribute__((vector_size(16)));
    using Reals = double __attribute__((vector_size(16)));
};
template <> struct Vectors<4> {
    using Words = std::uint64_t __attribute__((vector_size(32)));
    using Reals = double __attribute__((vector_size(32)));
};

// N lanes of the generator, each word of theirs one vector: the state stays in
// registers for a whole buffer, and one step of every lane is one operation.
template <int N> struct Lanes {
    using Words = typename Vectors<N>::Words;
    using Reals = typename Vectors<N>::Reals;
    Words s0, s1, s2, s3;

    // Writes the next number of each lane to out[0..N-1]. xoshiro256+, its
    // authors' choice for floating-point numbers: the top bits are as good as
    // xoshiro256**'s, without the multiplications.
    [[gnu::always_inline]] void next(double* out) {
        const Words result = s0 + s3;
        const Words t = s1 << 17;
        s2 ^= s0;
        s3 ^= s1;
        s1 ^= s2;
        s0 ^= s3;
        s2 ^= t;
        s3 = (s3 << 45) | (s3 >> 19);
        // The top 52 bits as the fraction of a number in [1, 2), less 1: a
        // uniform number on a 2^-52 grid without an integer conversion.
        const Words bits = (result >> 12) | 0x3FF0000000000000ull;
        Reals numbers;
        std::memcpy(&numbers, &bits, sizeof numbers);
        numbers -= 1.0;
        for (int l = 0; l < N; ++l)
            out[l] = numbers[l];
    }
};

using State = std::uint64_t[4][4]; // [word][lane]

// Fills `out` with `count` numbers, the four lanes in turn, in groups of N lanes.
template <int N> [[gnu::always_inline]] inline void fillFrom(State& s, double* out, int count) {
    constexpr int kGroups = 4 / N;
    Lanes<N> group[kGroups];
    for (int g = 0; g < kGroups; ++g) {
        std::memcpy(&group[g].s0, &s[0][g * N], sizeof group[g].s0);
        std::memcpy(&group[g].s1, &s[1][g * N], sizeof group[g].s1);
        std::memcpy(&group[g].s2, &s[2][g * N], sizeof group[g].s2);
        std::memcpy(&group[g].s3, &s[3][g * N], sizeof group[g].s3);
    }
    for (int i = 0; i < count; i += 4)
        for (int g = 0; g < kGroups; ++g)
            group[g].next(out + i + g * N);
    for (int g = 0; g < kGroups; ++g) {
        std::memcpy(&s[0][g * N], &group[g].s0, sizeof group[g].s0);
        std::memcpy(&s[1][g * N], &group[g].s1, sizeof group[g].s1);
        std::memcpy(&s[2][g * N], &group[g].s2, sizeof group[g].s2);
        std::memcpy(&s[3][g * N], &group[g].s3, sizeof group[g].s3);
    }
}

void fillNarrow(State& s, double* out, int count) {
    fillFrom<2>(s, out, count);
}

#if defined(__x86_64__)
// The same numbers, four lanes at once where the processor has 256-bit integer
// vectors; two at once on any x86-64.
[[gnu::target("avx2")]] void fillWide(State& s, double* out, int count) {
    fillFrom<4>(s, out, count);
}

auto* chooseFill() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? fillWide : fillNarrow;
}
#else
auto* chooseFill() {
    return fillNarrow;
}
#endif

void fill(State& s, double* out, int count) {
    static auto* const chosen = chooseFill();
    chosen(s, out, count);
}

} // namespace

void SeededRandom::refill() {
    static_assert(kLanes == 4);
    fill(s_, buffer_, kBuffered);
    at_ = 0;
}

void SeededRandom::nextMany(std::span<double> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        if (at_ == kBuffered)
            refill();
        const std::size_t n = std::min(out.size() - done, std::size_t(kBuffered - at_));
        std::memcpy(out.data() + done, buffer_ + at_, n * sizeof(double));
        at_ += int(n);
        done += n;
    }
}

void SeededRandom::reseedFromClock() {
    std::uint64_t x = std::uint64_t(++reseeds_);
    for (auto& word : s_)
        for (auto& lane : word)
            lane ^= core::splitmix64(x);
    // Numbers drawn before the reseed are not used after it.
    at_ = kBuffered;
}

std::uint64_t jobSeed(std::uint64_t seed, int job) {
    std::uint64_t x = seed ^ (std::uint64_t(job) << 32);
    core::splitmix64(x);
    return core::splitmix64(x);
}

void Tally::add(const Tally& other) {
    stake = other.stake;
    hands += other.hands;
    net += other.net;
    squares += other.squares;
    shuffles += other.shuffles;
    cpuSeconds += other.cpuSeconds;
}

double Tally::mean() const {
    return hands > 0 ? double(net) / double(hands) / stake : 0.0;
}

double Tally::standardError() const {
    if (hands < 2)
        return 0;
    const double n = double(hands);
    const double variance = (double(squares) - double(net) * double(net) / n) / (n - 1);
    return std::sqrt(variance / n) / stake;
}

int wholeStake(const house::Rules& rules) {
    return rules.blackjack.per;
}

Tally playHands(const house::Rules& rules, const ev::StrategyTable& table, std::int64_t hands,
                std::uint64_t seed, ShoeUse shoe) {
    const double cpuStart = threadCpuSeconds();
    SeededRandom random(seed);
    core::setRng(&random); // this thread's source only
    PlayerView view;
    rules::setTableView(&view);
    rules::resetProgramState();
    rules::resetTableState();
    rules::Program.SoundOn = 0;
    rules::setHouseRules(rules);
    rules::openTable(); // the window's load: a shuffled shoe
    rules::Program.Credits = kMeter;
    const int stake = wholeStake(rules);
    for (int coin = 0; coin < stake; ++coin)
        rules::BetOne(); // every later Deal bets the same again

    Tally tally;
    tally.stake = stake;
    for (std::int64_t i = 0; i < hands; ++i) {
        if (i > 0)
            rules::Program.Credits = kMeter;
        const int before = rules::Program.Credits + rules::Table.CoinsIn;
        if (shoe == ShoeUse::FreshEachHand)
            freshShoe(random);
        rules::Deal();
        while (rules::Table.HandActive == 1)
            act(decide(table, view));
        const std::int64_t result = rules::Program.Credits - before;
        tally.net += result;
        tally.squares += result * result;
    }
    tally.hands = hands;
    tally.shuffles = random.reseeds();
    tally.cpuSeconds = threadCpuSeconds() - cpuStart;
    rules::setTableView(nullptr);
    core::setRng(nullptr);
    return tally;
}

} // namespace qsim
