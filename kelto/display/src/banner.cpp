/*
 * Builds a scrolling banner strip and moves it across a fixed band on a timer. BuildBannerStrip
 * fits the banner text, sizes the shared strip to that width, draws a shadowed line and sets
 * BannerFlag to 1. Banner::tick rebuilds the strip whenever BannerFlag is 0, then copies it into
 * the band from a moving offset. clear stops the timer and blanks the band, and start turns the
 * timer back on.
 */
#include "display/banner.h"

#include "core/text.h"
#include "display/drawing.h"
#include "display/graphics.h"
#include "engine/machine_state.h"

namespace display {

namespace {
const raster::Font kStripFont{kStripFontFace, kStripFontPoints, true};
}

int BuildBannerStrip(raster::Picture& strip, int faceColour, int shadowColour,
                     const std::string& text) {
    const auto [shown, width] =
        fitBannerText(text, [](std::string_view s) { return raster::textWidth(kStripFont, s); });
    engine::machineState().BannerFlag = 1;
    // The width is at least 1 pixel so that the offset wrap in tick always terminates.
    strip.resize(std::max(width, 1), kBandHeight, paletteColour(9));
    // The shadow is drawn first, one pixel right and down, so the face colour lands on top of it.
    raster::drawText(strip, 13, 3, shown, kStripFont, paletteColour(shadowColour));
    raster::drawText(strip, 12, 2, shown, kStripFont, paletteColour(faceColour));
    return width;
}

Banner::Banner(raster::Picture& band) : band_(band) {
    // The first tick comes late; once tick has built the strip it drops the interval to 80.
    timer.setInterval(1500);
    timer.onTimer = [this] { tick(); };
}

int Banner::stripWidth() const {
    return Graphics().Banner.width();
}

void Banner::tick() {
    auto& m = engine::machineState();
    raster::Picture& strip = Graphics().Banner;
    if (m.BannerFlag == 0) {
        BuildBannerStrip(strip, 11, 0, m.BannerText);
        timer.setInterval(80);
    }
    const int w = strip.width();
    // The offset steps 10 pixels per tick and wraps into [0, w): with w 300, offset 295 becomes
    // 305, then 5.
    BannerOffset += 10;
    while (BannerOffset >= w)
        BannerOffset -= w;
    // Copy the strip from the offset and keep tiling it until the band is full,
    // so a strip narrower than the band never leaves garbage.
    int x = 0, from = BannerOffset;
    while (x < kBandWidth) {
        // With a band of 200, w 65 and from 60, the pieces are 5, 65, 65 and 65 pixels wide.
        int piece = std::min(w - from, kBandWidth - x);
        raster::blit(band_, x, 0, piece, kBandHeight, strip, from, 0);
        x += piece;
        from = 0;
    }
    if (onDrawn)
        onDrawn();
}

void Banner::clear() {
    timer.setEnabled(false);
    // The band is covered in 10-pixel columns cut from BlankSpace, and the last column may run
    // past the band's width.
    for (int x = 0; x <= kBandWidth; x += 10)
        raster::blit(band_, x, 0, 10, kBandHeight, Graphics().BlankSpace, 0, 0);
    if (onDrawn)
        onDrawn();
}

void Banner::start(int firstInterval) {
    timer.setInterval(firstInterval);
    timer.setEnabled(true);
}

} // namespace display
