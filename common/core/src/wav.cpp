#include "core/wav.h"

#include <algorithm>

namespace core {

namespace {

using Image = std::span<const std::uint8_t>;

constexpr std::uint16_t kPcmFormat = 1;

std::uint16_t u16(Image b, std::size_t at) {
    return std::uint16_t(b[at] | b[at + 1] << 8);
}

std::uint32_t u32(Image b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

bool tagAt(Image b, std::size_t at, const char (&tag)[5]) {
    return std::equal(tag, tag + 4, b.begin() + std::ptrdiff_t(at));
}

// The backend plays 8- and 16-bit integer PCM; the ranges keep a hostile header from
// making a tiny byte rate (a wait of hours) or an absurd frame size.
bool saneFormat(const WavInfo& f) {
    return f.channels >= 1 && f.channels <= 8 && f.sampleRate >= 1000 && f.sampleRate <= 192000 &&
           (f.bitsPerSample == 8 || f.bitsPerSample == 16);
}

// Fills the format fields from a whole "fmt " chunk body; false unless they agree.
bool readFormat(Image body, WavInfo& info) {
    if (body.size() < 16 || u16(body, 0) != kPcmFormat)
        return false;
    info.channels = u16(body, 2);
    info.sampleRate = u32(body, 4);
    info.byteRate = u32(body, 8);
    info.blockAlign = u16(body, 12);
    info.bitsPerSample = u16(body, 14);
    return saneFormat(info) && info.blockAlign == info.channels * info.bitsPerSample / 8 &&
           info.byteRate == std::uint64_t(info.sampleRate) * info.blockAlign;
}

// The length of the frames really present: a data chunk may claim more than the file holds.
void measureData(std::uint64_t present, WavInfo& info) {
    info.dataBytes = present - present % info.blockAlign;
    const std::uint64_t ms = info.dataBytes * 1000 / info.byteRate;
    info.durationMs = int(std::min<std::uint64_t>(ms, kMaxCueWaitMs));
    info.valid = true;
}

} // namespace

WavInfo readWav(Image image) {
    if (image.size() < 12 || !tagAt(image, 0, "RIFF") || !tagAt(image, 8, "WAVE"))
        return {};
    WavInfo info;
    bool haveFormat = false;
    std::size_t at = 12;
    while (image.size() - at >= 8) {
        const std::uint32_t size = u32(image, at + 4);
        const std::size_t body = at + 8;
        const std::uint64_t present = std::min<std::uint64_t>(size, image.size() - body);
        if (tagAt(image, at, "fmt ")) {
            // A second format chunk would leave the real format in doubt.
            if (haveFormat || present < size || !readFormat(image.subspan(body, size), info))
                return {};
            haveFormat = true;
        } else if (tagAt(image, at, "data")) {
            if (!haveFormat)
                return {};
            measureData(present, info);
            return info;
        }
        // Chunks of odd size carry one byte of padding.
        const std::uint64_t next = std::uint64_t(body) + size + (size & 1);
        if (next >= image.size())
            break;
        at = std::size_t(next);
    }
    return {};
}

} // namespace core
