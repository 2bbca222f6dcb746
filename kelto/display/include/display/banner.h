// The banner ticker: a text drawn once into a strip picture and scrolled across
// the 20-pixel band at the top of the machine window.
#pragma once

#include "display/banner_text.h"
#include "raster/picture.h"
#include "ui/timer.h"

#include <string>

namespace display {

constexpr int kBandWidth = 640;
constexpr int kBandHeight = 20;
// Draws the start of `text` (Windows-1252 bytes) that fits a strip into `strip`;
// returns the strip width.
int BuildBannerStrip(raster::Picture& strip, int faceColour, int shadowColour,
                     const std::string& text);

class Banner {
  public:
    explicit Banner(raster::Picture& band);
    ui::Timer timer;
    int BannerOffset = 0;
    // One ticker step: rebuild the strip if needed, advance 10 pixels, copy.
    void tick();
    // Stops the ticker and blanks the band.
    void clear();
    // Starts the ticker; the first tick comes after `firstInterval` ms.
    void start(int firstInterval);
    int stripWidth() const;
    std::function<void()> onDrawn; // the band changed and should be shown

  private:
    raster::Picture& band_;
};

} // namespace display
