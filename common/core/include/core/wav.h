// The header of a PCM WAV image, read and checked without any sound library, so the
// player can tell how long a cue lasts before it trusts the file with a wait.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace core {

// The longest a synchronous cue may hold the game, whatever its header says. The
// games' own cues last 0.05 to 1.8 s.
constexpr int kMaxCueWaitMs = 5000;
// No cue of the games comes near this size (the longest is under 200 KB); a larger
// file is treated as unplayable instead of being read whole at every play.
constexpr std::int64_t kMaxCueFileBytes = 16 * 1024 * 1024;

struct WavInfo {
    bool valid = false; // a PCM image whose format fields agree and that the backend plays
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint64_t dataBytes = 0; // whole sample frames present in the image, not as declared
    int durationMs = 0;          // of those frames, at most kMaxCueWaitMs
};

// Reads the "fmt " and "data" chunks of a RIFF WAVE image. Only 8- and 16-bit integer
// PCM at 1,000-192,000 Hz with 1-8 channels counts as valid; anything else, or a
// header cut short, gives valid == false and a duration of 0.
WavInfo readWav(std::span<const std::uint8_t> image);

// Length in milliseconds of a valid image (capped at kMaxCueWaitMs); 0 otherwise.
inline int wavDurationMs(const std::vector<std::uint8_t>& image) {
    return readWav(image).durationMs;
}

} // namespace core
