// Small offline synthesiser for the games' sound cues: additive notes with
// per-partial decay, filtered noise bursts and a 16-bit mono WAV writer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 22050;

// One partial of a struck or blown tone: frequency ratio to the fundamental,
// relative amplitude and exponential decay time (seconds to fall to 1/e).
struct Partial {
    double ratio;
    double amp;
    double decay;
};

// Bright inharmonic partials of a small hand bell.
inline constexpr Partial kBell[] = {
    {1.0, 1.0, 0.55},   {2.0, 0.45, 0.32},  {3.01, 0.22, 0.20},
    {4.17, 0.16, 0.12}, {5.43, 0.10, 0.08}, {6.79, 0.05, 0.05},
};
// Glockenspiel bar: the bar's own overtone series, clear and short.
inline constexpr Partial kGlock[] = {
    {1.0, 1.0, 0.45},
    {2.76, 0.30, 0.16},
    {5.40, 0.12, 0.07},
    {8.93, 0.05, 0.04},
};
// Soft wooden bar, for the gentle "no win" notes.
inline constexpr Partial kMarimba[] = {
    {1.0, 1.0, 0.16},
    {3.93, 0.12, 0.04},
    {9.9, 0.03, 0.015},
};

// Equal-tempered pitch from a MIDI note number (69 = A4 = 440 Hz).
double pitch(int midiNote);

class Buffer {
  public:
    explicit Buffer(double seconds);

    double duration() const;
    std::size_t size() const { return samples_.size(); }

    // A struck note starting at `start` lasting `length`, with a short attack
    // ramp and a release fade so it never clicks.
    void strike(double start, double freq, double length, double level,
                std::span<const Partial> partials, double attack = 0.003);

    // A sustained brass-like note: harmonics that brighten during the attack,
    // a late gentle vibrato and a smooth release.
    void blow(double start, double freq, double length, double level);

    // A tone whose pitch glides exponentially from `f0` to `f1`, shaped by
    // attack and exponential decay; `harmonics` lists amplitudes of 1f, 2f, ...
    void glide(double start, double f0, double f1, double length, double level, double attack,
               double decay, std::span<const double> harmonics);

    // White noise through a band-pass filter with an attack/decay envelope.
    void noiseBurst(double start, double length, double level, double centre, double q,
                    double attack, double decay, std::uint32_t seed);

    // Scales so the loudest sample sits at `peakDb` dBFS, then fades the
    // last few milliseconds to zero.
    void normalise(double peakDb);

    // Writes a canonical 44-byte-header RIFF/WAVE file, PCM 16-bit mono.
    bool writeWav(const std::string& path) const;

  private:
    void add(long index, double value);
    std::vector<double> samples_;
};

} // namespace synth
