// The WAV header reader on arbitrary bytes. libFuzzer hands over a buffer of exactly
// the input's size, so AddressSanitizer reports any read past the image's end.
//
// Properties checked (a failure aborts, which libFuzzer reports):
// - a duration is never negative nor above the cap, and an image that is not valid
//   has none;
// - a valid verdict comes only with format fields that agree: PCM of 8 or 16 bits,
//   1-8 channels, 1,000-192,000 Hz, block align = channels x bytes per sample, byte
//   rate = rate x block align; the data counted is whole frames the image holds, and
//   the duration is exactly their length, capped;
// - bytes added after a valid image never make it invalid nor shorter.
#include "core/wav.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

void require(bool ok) {
    if (!ok)
        std::abort();
}

void requireConsistent(const core::WavInfo& w, std::size_t size) {
    require(w.durationMs >= 0 && w.durationMs <= core::kMaxCueWaitMs);
    if (!w.valid) {
        require(w.durationMs == 0 && w.dataBytes == 0);
        return;
    }
    require(w.bitsPerSample == 8 || w.bitsPerSample == 16);
    require(w.channels >= 1 && w.channels <= 8);
    require(w.sampleRate >= 1000 && w.sampleRate <= 192000);
    require(w.blockAlign == w.channels * w.bitsPerSample / 8);
    require(w.byteRate == std::uint64_t(w.sampleRate) * w.blockAlign);
    // 12 bytes of RIFF header, 8 + 16 of format chunk and 8 of data chunk header at least.
    require(size >= 44 && w.dataBytes <= size - 44 && w.dataBytes % w.blockAlign == 0);
    const std::uint64_t ms = w.dataBytes * 1000 / w.byteRate;
    require(std::uint64_t(w.durationMs) == std::min<std::uint64_t>(ms, core::kMaxCueWaitMs));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> image(data, size);
    const core::WavInfo info = core::readWav(image);
    requireConsistent(info, size);
    if (!info.valid)
        return 0;
    // The same image with its own bytes appended (reversed, so the tail differs).
    std::vector<std::uint8_t> longer(image.begin(), image.end());
    longer.insert(longer.end(), image.rbegin(), image.rend());
    const core::WavInfo more = core::readWav(longer);
    requireConsistent(more, longer.size());
    require(more.valid && more.durationMs >= info.durationMs && more.dataBytes >= info.dataBytes);
    return 0;
}
