// The banner file KELTO.BAN in the files folder: the text the banner strip
// scrolls, as raw Windows-1252 bytes. Reading keeps the old text on a failure;
// writing replaces the file at once, so a failure leaves the old file as it was.
#pragma once

#include <cstddef>
#include <string>

namespace storage {

// A strip is at most 32,767 pixels wide and no glyph is narrower than one pixel, so
// no more bytes than this can ever be shown; the rest of a longer file is never read.
constexpr std::size_t kMaxBannerChars = 32767;

std::string bannerFilePath();
// The greeting shown while there is no banner file.
std::string defaultBannerText();
// Reads the start of the banner file (at most kMaxBannerChars bytes) into BannerText,
// or the greeting when there is no file. Returns false, and leaves BannerText alone,
// when something is there but cannot be read; a banner with no text yet (at start-up)
// then gets the greeting, so the band is never left empty.
bool LoadBannerText();
// Writes BannerText to the banner file; false when that fails. Of a file longer than
// kMaxBannerChars, BannerText holds only the start that was read.
bool saveBannerText();
// Replaces the banner file with `bytes`; a failure leaves the old file as it was.
bool writeBannerFile(const std::string& bytes);
// Makes `source` the banner text. The file is written first and only when that
// worked do BannerSource and BannerText change, so a folder or file that cannot
// be written leaves the old text running. Either way the strip is rebuilt at the
// next tick (BannerFlag is cleared).
bool storeBannerText(const std::string& source);

} // namespace storage
