#include "display/banner_text.h"

#include "core/text.h"

#include <vector>

namespace display {

namespace {
bool startsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}
} // namespace

std::string bannerLine(std::string_view bytes) {
    // Cut before converting: converting a large file only to drop it is slow, and
    // Qt's text width overflows int for a text of some 33 million pixels.
    std::string line = core::fromWindows1252(std::string(bytes.substr(0, kMaxBannerChars)));
    for (char& c : line)
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' '; // one line only
    return line;
}

std::size_t longestStartThatFits(std::string_view line, int limit, const TextMeasure& width) {
    if (width(line) <= limit)
        return line.size();
    std::vector<std::size_t> ends; // byte length of each whole-character start
    for (std::size_t i = 1; i <= line.size(); ++i)
        if (i == line.size() || startsCharacter(line[i]))
            ends.push_back(i);
    std::size_t fits = 0, tooWide = ends.size(); // counts of characters
    while (tooWide - fits > 1) {
        const std::size_t mid = fits + (tooWide - fits) / 2;
        if (width(line.substr(0, ends[mid - 1])) <= limit)
            fits = mid;
        else
            tooWide = mid;
    }
    return fits == 0 ? 0 : ends[fits - 1];
}

StripText fitBannerText(std::string_view bytes, const TextMeasure& width) {
    StripText strip{bannerLine(bytes), 0};
    const int gap = width(std::string(kStripGapBlanks, ' '));
    strip.line.resize(longestStartThatFits(strip.line, kMaxStripWidth - gap, width));
    strip.width = gap + width(strip.line);
    return strip;
}

} // namespace display
