#include "display/banner.h"

#include "display/drawing.h"
#include "display/graphics.h"
#include "engine/machine_state.h"
#include "ui/files.h"
#include "ui/text.h"

#include <filesystem>

namespace display {

namespace {
const ui::Font kStripFont{kStripFontFace, kStripFontPoints, true};
}

std::string BannerFilePath() {
    auto& m = engine::Machine();
    return ui::pathIn(m.AppPath, ui::trimTrailingBlanks(m.ProgramInfo.FilePrefix) + ".BAN");
}

std::string DefaultBannerText() {
    return std::string(15, ' ') + "Welcome to " +
           ui::trimTrailingBlanks(engine::Machine().ProgramInfo.Title) +
           "!  Line up three stars for the top prize, collect the watermelon, apples and grapes "
           "for three "
           "FREE spins, and hit three lightning bolts to win the Bonus Pool.  Good luck!";
}

bool LoadBannerText() {
    auto& m = engine::Machine();
    const std::string path = BannerFilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) {
        m.BannerText = DefaultBannerText();
        return true;
    }
    // A folder of that name fails here too, as does a file without read permission.
    auto bytes = ui::readBytes(path, 0, std::int64_t(kMaxBannerChars));
    if (!bytes) {
        if (m.BannerText.empty())
            m.BannerText = DefaultBannerText();
        return false;
    }
    m.BannerText.assign(bytes->begin(), bytes->end());
    return true;
}

bool SaveBannerText() {
    return WriteBannerFile(engine::Machine().BannerText);
}

bool WriteBannerFile(const std::string& bytes) {
    return ui::replaceFile(BannerFilePath(), ui::Bytes(bytes.begin(), bytes.end()));
}

bool StoreBannerText(const std::string& source) {
    auto& m = engine::Machine();
    const bool written = WriteBannerFile(source);
    if (written) {
        m.BannerSource = source;
        m.BannerText = m.BannerSource;
    }
    m.BannerFlag = 0;
    return written;
}

int BuildBannerStrip(ui::Picture& strip, int faceColour, int shadowColour,
                     const std::string& text) {
    const auto [shown, width] =
        FitBannerText(text, [](std::string_view s) { return ui::textWidth(kStripFont, s); });
    engine::Machine().BannerFlag = 1;
    strip.resize(std::max(width, 1), kBandHeight, Palette(9));
    ui::drawText(strip, 13, 3, shown, kStripFont, Palette(shadowColour));
    ui::drawText(strip, 12, 2, shown, kStripFont, Palette(faceColour));
    return width;
}

Banner::Banner(ui::Picture& band) : band_(band) {
    timer.setInterval(1500);
    timer.onTimer = [this] { Tick(); };
}

int Banner::stripWidth() const {
    return Graphics().Banner.width();
}

void Banner::Tick() {
    auto& m = engine::Machine();
    ui::Picture& strip = Graphics().Banner;
    if (m.BannerFlag == 0) {
        BuildBannerStrip(strip, 11, 0, m.BannerText);
        timer.setInterval(80);
    }
    const int w = strip.width();
    BannerOffset += 10;
    while (BannerOffset >= w)
        BannerOffset -= w;
    // Copy the strip from the offset and keep tiling it until the band is full,
    // so a strip narrower than the band never leaves garbage.
    int x = 0, from = BannerOffset;
    while (x < kBandWidth) {
        int piece = std::min(w - from, kBandWidth - x);
        ui::blit(band_, x, 0, piece, kBandHeight, strip, from, 0);
        x += piece;
        from = 0;
    }
    if (onDrawn)
        onDrawn();
}

void Banner::Clear() {
    timer.setEnabled(false);
    for (int x = 0; x <= kBandWidth; x += 10)
        ui::blit(band_, x, 0, 10, kBandHeight, Graphics().BlankSpace, 0, 0);
    if (onDrawn)
        onDrawn();
}

void Banner::Start(int firstInterval) {
    timer.setInterval(firstInterval);
    timer.setEnabled(true);
}

} // namespace display
