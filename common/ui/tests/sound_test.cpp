#include "ui/sound.h"

#include <gtest/gtest.h>

namespace {
ui::Bytes wav(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits, std::uint32_t dataBytes) {
    ui::Bytes b;
    auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i))); };
    auto put16 = [&](std::uint16_t v) { b.push_back(std::uint8_t(v)); b.push_back(std::uint8_t(v >> 8)); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(t[i])); };
    tag("RIFF"); put32(36 + dataBytes); tag("WAVE");
    tag("fmt "); put32(16); put16(1); put16(channels); put32(rate);
    put32(rate * channels * bits / 8); put16(std::uint16_t(channels * bits / 8)); put16(bits);
    tag("data"); put32(dataBytes);
    b.resize(b.size() + dataBytes);
    return b;
}
} // namespace

TEST(Wav, DurationComesFromTheHeader) {
    EXPECT_EQ(ui::wavDurationMs(wav(22050, 1, 16, 22050)), 500);
    EXPECT_EQ(ui::wavDurationMs(wav(11025, 1, 8, 11025)), 1000);
    EXPECT_EQ(ui::wavDurationMs(wav(44100, 2, 16, 17640)), 100);
    EXPECT_EQ(ui::wavDurationMs({}), 0);
    ui::Bytes junk = wav(22050, 1, 16, 100);
    junk[0] = 'X';
    EXPECT_EQ(ui::wavDurationMs(junk), 0);
    ui::Bytes cut = wav(22050, 1, 16, 44100);
    cut.resize(44 + 4410); // a truncated file plays only what is there
    EXPECT_EQ(ui::wavDurationMs(cut), 100);
}

// Headers cut short inside the format chunk must not be read past their end.
TEST(Wav, TruncatedHeadersGiveNoDuration) {
    const ui::Bytes whole = wav(22050, 1, 16, 100);
    for (std::size_t n : {12u, 20u, 24u, 28u, 30u, 35u, 43u}) {
        ui::Bytes cut(whole.begin(), whole.begin() + std::ptrdiff_t(n));
        EXPECT_EQ(ui::wavDurationMs(cut), 0) << n << " bytes";
    }
}
