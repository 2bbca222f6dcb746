// The banner ticker: a text drawn once into a strip picture and scrolled across
// the 20-pixel band at the top of the machine window.
#pragma once

#include "display/banner_text.h"
#include "ui/picture.h"
#include "ui/timer.h"

#include <string>

namespace display {

constexpr int kBandWidth = 640;
constexpr int kBandHeight = 20;
// Reads the start of the banner file (raw Windows-1252 bytes, at most kMaxBannerChars)
// or uses the greeting when there is none. Returns false, and leaves BannerText alone,
// when something is there but cannot be read; a banner with no text yet (at start-up)
// then gets the greeting, so the band is never left empty.
bool LoadBannerText();
std::string BannerFilePath();
std::string DefaultBannerText();
// Writes BannerText to the banner file; false when that fails. Of a file longer than
// kMaxBannerChars, BannerText holds only the start that was read.
bool SaveBannerText();
// Replaces the banner file with `bytes`; a failure leaves the old file as it was.
bool WriteBannerFile(const std::string& bytes);
// Makes `source` the banner text. The file is written first and only when that
// worked do BannerSource and BannerText change, so a folder or file that cannot
// be written leaves the old text running. Either way the strip is rebuilt at the
// next tick (the Banner Text menu blanks it while the dialog is open).
bool StoreBannerText(const std::string& source);

// Draws the start of `text` (Windows-1252 bytes) that fits a strip into `strip`;
// returns the strip width.
int BuildBannerStrip(ui::Picture& strip, int faceColour, int shadowColour, const std::string& text);

class Banner {
  public:
    explicit Banner(ui::Picture& band);
    ui::Timer timer;
    int BannerOffset = 0;
    // One ticker step: rebuild the strip if needed, advance 10 pixels, copy.
    void Tick();
    // Stops the ticker and blanks the band.
    void Clear();
    // Starts the ticker; the first tick comes after `firstInterval` ms.
    void Start(int firstInterval);
    int stripWidth() const;
    std::function<void()> onDrawn; // the band changed and should be shown

  private:
    ui::Picture& band_;
};

} // namespace display
