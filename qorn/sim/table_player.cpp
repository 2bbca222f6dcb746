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
// `random` is the thread's own source, the one its ui::rng() draws from.
void freshShoe(SeededRandom& random) {
    constexpr int kHandMost = 2 * rules::kHandSlots;
    auto& shoe = rules::Program.Shoe;
    for (int place = 1; place <= kHandMost; ++place) {
        const int left = rules::kShoeCards - place + 1;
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
            lane = ui::splitmix64(seed);
}

void SeededRandom::refill() {
    for (int i = 0; i < kBuffered; i += kLanes) {
        for (int l = 0; l < kLanes; ++l) {
            // xoshiro256+, its authors' choice for floating-point numbers: the
            // top bits are as good as xoshiro256**'s, without the multiplications.
            const std::uint64_t s1 = s_[1][l];
            const std::uint64_t result = s_[0][l] + s_[3][l];
            const std::uint64_t t = s1 << 17;
            s_[2][l] ^= s_[0][l];
            s_[3][l] ^= s1;
            s_[1][l] ^= s_[2][l];
            s_[0][l] ^= s_[3][l];
            s_[2][l] ^= t;
            s_[3][l] = (s_[3][l] << 45) | (s_[3][l] >> 19);
            // The top 52 bits as the fraction of a number in [1, 2), less 1: a
            // uniform number on a 2^-52 grid without an integer conversion.
            const std::uint64_t bits = (result >> 12) | 0x3FF0000000000000ull;
            buffer_[i + l] = std::bit_cast<double>(bits) - 1.0;
        }
    }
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
            lane ^= ui::splitmix64(x);
    // Numbers drawn before the reseed are not used after it.
    at_ = kBuffered;
}

std::uint64_t jobSeed(std::uint64_t seed, int job) {
    std::uint64_t x = seed ^ (std::uint64_t(job) << 32);
    ui::splitmix64(x);
    return ui::splitmix64(x);
}

void Tally::add(const Tally& other) {
    hands += other.hands;
    net += other.net;
    squares += other.squares;
    shuffles += other.shuffles;
    cpuSeconds += other.cpuSeconds;
}

double Tally::mean() const {
    return hands > 0 ? double(net) / double(hands) : 0.0;
}

double Tally::standardError() const {
    if (hands < 2)
        return 0;
    const double n = double(hands);
    const double variance = (double(squares) - double(net) * double(net) / n) / (n - 1);
    return std::sqrt(variance / n);
}

Tally playHands(const ev::StrategyTable& table, std::int64_t hands, std::uint64_t seed,
                ShoeUse shoe) {
    const double cpuStart = threadCpuSeconds();
    SeededRandom random(seed);
    ui::setRng(&random); // this thread's source only
    PlayerView view;
    rules::SetTableView(&view);
    rules::resetProgramState();
    rules::resetTableState();
    rules::Program.SoundOn = 0;
    rules::OpenTable(); // the window's load: a shuffled shoe
    rules::Program.Credits = kMeter;
    rules::BetOne(); // one coin; every later Deal bets it again

    Tally tally;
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
    rules::SetTableView(nullptr);
    ui::setRng(nullptr);
    return tally;
}

} // namespace qsim
