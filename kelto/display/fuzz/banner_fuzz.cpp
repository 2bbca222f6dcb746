// The banner's text side on arbitrary bytes: which part of a banner file a strip
// shows, and where a text too wide for a strip is cut.
//
// The first byte picks the measure. Even: a made-up one, each character as wide as
// the input's table says for its lead byte (0-15 pixels, so zero-width characters
// too), and a second cut against a limit from the input. Odd: the strip's real font,
// measured by Qt on the offscreen platform, on at most 8 KB: shaping is slow, and 8 KB
// of wide letters already overflow a strip.
//
// Properties checked (a failure aborts, which libFuzzer reports):
// - the line holds one character per banner byte up to kMaxBannerChars, no line
//   breaks or tabs, and reads back as those bytes (the five bytes the code page
//   leaves unassigned as '?');
// - a cut ends on a character boundary, is no wider than its limit and, with the
//   made-up measure (which never shrinks), one more character would not fit; the
//   cut measures at most a logarithmic number of times;
// - the strip's width is the gap plus the line's width, never above kMaxStripWidth.
#include "core/text.h"
#include "display/banner_text.h"
#include "raster/picture.h"

#include <QGuiApplication>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <span>

using namespace display;

namespace {

void require(bool ok) {
    if (!ok)
        std::abort();
}

bool startsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

std::size_t characters(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        n += startsCharacter(c);
    return n;
}

std::size_t nextBoundary(std::string_view s, std::size_t at) {
    do
        ++at;
    while (at < s.size() && !startsCharacter(s[at]));
    return at;
}

// A measure that never shrinks as the text grows, and counts its calls.
struct MadeUpMeasure {
    std::uint8_t widths[16] = {};
    mutable int calls = 0;
    int operator()(std::string_view s) const {
        ++calls;
        int w = 0;
        for (char c : s)
            if (startsCharacter(c))
                w += widths[static_cast<unsigned char>(c) % 16];
        return w;
    }
};

int realWidth(std::string_view s) {
    static const raster::Font font{kStripFontFace, kStripFontPoints, true};
    return raster::textWidth(font, s);
}

void requireLineOf(std::string_view bytes, const std::string& line) {
    const std::string_view shown = bytes.substr(0, kMaxBannerChars);
    require(characters(line) == shown.size());
    require(line.find_first_of("\r\n\t") == std::string::npos);
    std::string expected(shown);
    for (char& c : expected) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            c = '?';
    }
    require(core::toWindows1252(line) == expected);
}

// `cut` bytes of `line` no wider than `limit`, and (for a measure that never shrinks)
// the longest such start.
void requireCut(std::string_view line, std::size_t cut, int limit, const TextMeasure& width,
                bool longest) {
    require(cut <= line.size() && (cut == line.size() || startsCharacter(line[cut])));
    require(cut == 0 || width(line.substr(0, cut)) <= limit);
    if (longest && cut < line.size())
        require(width(line.substr(0, nextBoundary(line, cut))) > limit);
}

int maxMeasurements(std::string_view line) {
    return 3 + int(std::bit_width(characters(line)));
}

void withMadeUpMeasure(std::span<const std::uint8_t> data) {
    if (data.size() < 18)
        return;
    MadeUpMeasure measure;
    for (int i = 0; i < 16; ++i)
        measure.widths[i] = data[std::size_t(i)] % 16;
    const int limit = std::int16_t(data[16] | data[17] << 8);
    const std::string_view bytes(reinterpret_cast<const char*>(data.data()) + 18, data.size() - 18);
    const TextMeasure width = std::cref(measure);

    const std::string line = bannerLine(bytes);
    requireLineOf(bytes, line);

    measure.calls = 0;
    const std::size_t cut = longestStartThatFits(line, limit, width);
    require(measure.calls <= maxMeasurements(line));
    requireCut(line, cut, limit, width, true);

    measure.calls = 0;
    const StripText strip = fitBannerText(bytes, width);
    require(measure.calls <= maxMeasurements(line) + 1);
    const int gap = measure(std::string(kStripGapBlanks, ' '));
    require(line.starts_with(strip.line));
    requireCut(line, strip.line.size(), kMaxStripWidth - gap, width, true);
    require(strip.width == gap + measure(strip.line) && strip.width <= kMaxStripWidth);
}

void withRealFont(std::span<const std::uint8_t> data) {
    if (data.size() > 8192)
        return;
    const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    const StripText strip = fitBannerText(bytes, realWidth);
    const std::string line = bannerLine(bytes);
    requireLineOf(bytes, line);
    // Kerning may let a longer start measure narrower, so only the bound is certain.
    require(line.starts_with(strip.line));
    requireCut(line, strip.line.size(),
               kMaxStripWidth - realWidth(std::string(kStripGapBlanks, ' ')), realWidth, false);
    require(strip.width == realWidth(std::string(kStripGapBlanks, ' ')) + realWidth(strip.line));
    require(strip.width >= 0 && strip.width <= kMaxStripWidth);
}

} // namespace

// Fontconfig, and Qt's font cache with the FreeType faces and HarfBuzz tables it
// opens for a fallback font, keep what they loaded until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libQt6Gui.so\nleak:libfreetype.so\nleak:libharfbuzz.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kelto_banner_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    // Load the font once, so its caches are not taken for a leak of the first input.
    realWidth("Kelto \xC2\xA2");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    if (data[0] & 1)
        withRealFont(rest);
    else
        withMadeUpMeasure(rest);
    return 0;
}
