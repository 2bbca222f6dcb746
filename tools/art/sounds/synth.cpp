#include "synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kNyquistGuard = 0.45 * kRate; // partials above this would alias

// Raised-cosine ramp from 0 to 1 over `len` seconds.
double ramp(double t, double len) {
    if (len <= 0.0 || t >= len)
        return 1.0;
    if (t <= 0.0)
        return 0.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / len);
}

// Release fade over the last `fade` seconds of a note of length `len`.
double release(double t, double len, double fade) {
    return ramp(len - t, fade);
}

// Deterministic noise so every run writes the same bytes.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

  private:
    std::uint32_t state_;
};

// Constant-peak band-pass biquad.
class BandPass {
  public:
    BandPass(double centre, double q) {
        const double w = kTwoPi * centre / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2.0 * std::cos(w) / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double run(double x) {
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void putLe(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

} // namespace

double pitch(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

Buffer::Buffer(double seconds)
    : samples_(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0) {}

double Buffer::duration() const {
    return static_cast<double>(samples_.size()) / kRate;
}

void Buffer::add(long index, double value) {
    if (index >= 0 && static_cast<std::size_t>(index) < samples_.size())
        samples_[static_cast<std::size_t>(index)] += value;
}

void Buffer::strike(double start, double freq, double length, double level,
                    std::span<const Partial> partials, double attack) {
    const long first = std::lround(start * kRate);
    const long count = std::lround(length * kRate);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double shape = ramp(t, attack) * release(t, length, 0.012);
        double v = 0.0;
        for (const Partial& p : partials) {
            const double f = freq * p.ratio;
            if (f >= kNyquistGuard)
                continue;
            v += p.amp * std::exp(-t / p.decay) * std::sin(kTwoPi * f * t);
        }
        add(first + i, level * shape * v);
    }
}

void Buffer::blow(double start, double freq, double length, double level) {
    const long first = std::lround(start * kRate);
    const long count = std::lround(length * kRate);
    double phase = 0.0; // of the fundamental; accumulated so the vibrato stays shallow
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double shape =
            ramp(t, 0.018) * release(t, length, 0.05) * (0.8 + 0.2 * std::exp(-t / 0.08));
        const double vibrato = 1.0 + 0.004 * ramp(t, 0.25) * std::sin(kTwoPi * 5.5 * t);
        phase += kTwoPi * freq * vibrato / kRate;
        double v = 0.0;
        for (int n = 1; n <= 10; ++n) {
            if (freq * n >= kNyquistGuard)
                break;
            // Upper harmonics open up a little after the lower ones: the brassy bloom.
            const double amp = std::pow(n, -1.15) * ramp(t, 0.008 + 0.006 * n);
            v += amp * std::sin(phase * n);
        }
        add(first + i, level * shape * v);
    }
}

void Buffer::glide(double start, double f0, double f1, double length, double level, double attack,
                   double decay, std::span<const double> harmonics) {
    const long first = std::lround(start * kRate);
    const long count = std::lround(length * kRate);
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f0 * std::pow(f1 / f0, t / length);
        phase += kTwoPi * f / kRate;
        const double shape = ramp(t, attack) * std::exp(-t / decay) * release(t, length, 0.02);
        double v = 0.0;
        for (std::size_t n = 0; n < harmonics.size(); ++n) {
            if (f * static_cast<double>(n + 1) >= kNyquistGuard)
                break;
            v += harmonics[n] * std::sin(phase * static_cast<double>(n + 1));
        }
        add(first + i, level * shape * v);
    }
}

void Buffer::noiseBurst(double start, double length, double level, double centre, double q,
                        double attack, double decay, std::uint32_t seed) {
    Noise noise(seed);
    BandPass filter(centre, q);
    const long first = std::lround(start * kRate);
    const long count = std::lround(length * kRate);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double shape = ramp(t, attack) * std::exp(-std::max(0.0, t - attack) / decay) *
                             release(t, length, 0.004);
        add(first + i, level * shape * filter.run(noise.next()));
    }
}

void Buffer::normalise(double peakDb) {
    double peak = 0.0;
    for (double s : samples_)
        peak = std::max(peak, std::abs(s));
    if (peak <= 0.0)
        return;
    const double gain = std::pow(10.0, peakDb / 20.0) / peak;
    const std::size_t fade = std::min<std::size_t>(samples_.size(), kRate * 4 / 1000);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        samples_[i] *= gain;
        const std::size_t left = samples_.size() - i;
        if (left <= fade)
            samples_[i] *= static_cast<double>(left - 1) / static_cast<double>(fade);
    }
}

bool Buffer::writeWav(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
    out.write("RIFF", 4);
    putLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLe(out, 16, 4); // fmt chunk size
    putLe(out, 1, 2);  // PCM
    putLe(out, 1, 2);  // mono
    putLe(out, kRate, 4);
    putLe(out, kRate * 2, 4); // bytes per second
    putLe(out, 2, 2);         // block align
    putLe(out, 16, 2);        // bits per sample
    out.write("data", 4);
    putLe(out, dataBytes, 4);
    for (double s : samples_) {
        const long v = std::clamp(std::lround(s * 32767.0), -32768L, 32767L);
        putLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
    }
    return static_cast<bool>(out);
}

} // namespace synth
