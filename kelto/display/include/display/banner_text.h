// The text side of the banner strip, apart from any font or picture: which part of
// the banner file is shown and where a text too wide for a strip is cut. Plain C++,
// so the fuzz target can run it with a made-up measure as well as the real one.
#pragma once

#include "storage/banner_file.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace display {

// Strip widths are 16-bit quantities; a longer text is cut to fit. No glyph is
// narrower than one pixel, so no more bytes of the banner file than the widest
// strip can ever be shown.
constexpr int kMaxStripWidth = 32767;
using storage::kMaxBannerChars;
static_assert(kMaxBannerChars == std::size_t(kMaxStripWidth));
// The strip's font, and the blanks that run out after the text.
constexpr const char* kStripFontFace = "MS Sans Serif";
constexpr double kStripFontPoints = 10;
constexpr int kStripGapBlanks = 25;

// Width in pixels of a UTF-8 text; it must not shrink as the text grows.
using TextMeasure = std::function<int(std::string_view)>;

// The line a strip shows for banner bytes (Windows-1252): at most kMaxBannerChars
// characters, as UTF-8, with line breaks and tabs as blanks.
std::string bannerLine(std::string_view bytes);

// Byte length of the longest start of `line` (whole UTF-8 characters) no wider than
// `limit`. Halving the range keeps a long line from being measured thousands of
// times: some 17 measurements for the longest line.
std::size_t longestStartThatFits(std::string_view line, int limit, const TextMeasure& width);

struct StripText {
    std::string line; // what the strip shows
    int width = 0;    // of the strip: the line and the run-out blanks
};
// The banner bytes as a strip shows them, cut to the longest start that fits a strip.
StripText fitBannerText(std::string_view bytes, const TextMeasure& width);

} // namespace display
