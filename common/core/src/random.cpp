#include "core/random.h"

#include "core/clock.h"

#include <chrono>
#include <functional>
#include <thread>

namespace core {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

MixingRandom::MixingRandom(std::uint64_t seed) {
    for (auto& s : s_)
        s = splitmix64(seed);
}

std::uint64_t MixingRandom::nextBits() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double MixingRandom::next() {
    // 53 random bits give every double in [0, 1) on a 2^-53 grid.
    return double(nextBits() >> 11) * 0x1.0p-53;
}

void MixingRandom::nextMany(std::span<double> out) {
    // The same steps as next(), with the state held in registers for the whole run.
    std::uint64_t s0 = s_[0], s1 = s_[1], s2 = s_[2], s3 = s_[3];
    for (double& r : out) {
        const std::uint64_t result = rotl(s1 * 5, 7) * 9;
        const std::uint64_t t = s1 << 17;
        s2 ^= s0;
        s3 ^= s1;
        s1 ^= s2;
        s0 ^= s3;
        s2 ^= t;
        s3 = rotl(s3, 45);
        r = double(result >> 11) * 0x1.0p-53;
    }
    s_[0] = s0;
    s_[1] = s1;
    s_[2] = s2;
    s_[3] = s3;
}

void MixingRandom::mix(std::uint64_t value) {
    // XOR the value into the running state rather than replacing it, so the same
    // value mixed twice leads to two different continuations.
    std::uint64_t x = value;
    for (auto& s : s_)
        s ^= splitmix64(x);
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0)
        s_[0] = 1;
    nextBits();
}

void MixingRandom::reseedFromClock() {
    auto ns = std::chrono::steady_clock::now().time_since_epoch().count();
    double secs = clock().secondsSinceMidnight();
    mix(std::uint64_t(ns) ^ (std::uint64_t(secs * 1000.0) << 20));
}

double ScriptedRandom::next() {
    ++drawn_;
    if (draws_.empty())
        return fallback_;
    double v = draws_.front();
    draws_.pop_front();
    return v;
}

namespace {
// Each thread's own; its thread's identity keeps two threads started in the same
// instant apart.
MixingRandom& defaultSource() {
    thread_local MixingRandom source(
        std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()) ^
        std::uint64_t(std::hash<std::thread::id>{}(std::this_thread::get_id())));
    return source;
}
thread_local constinit RandomSource* current = nullptr;
} // namespace

RandomSource& rng() {
    return current ? *current : defaultSource();
}
void setRng(RandomSource* source) {
    current = source;
}

} // namespace core
