// The table's colours and fonts, shared by the windows drawn in its look (the
// History window, the drills, Table Rules), inside the qorn_windows library only.
#pragma once

#include "raster/picture.h"

namespace qorn::look {

inline const raster::Rgb kFelt = raster::fromBgr(0xFF0000); // the table's blue
inline const raster::Rgb kPanel = raster::rgb(0, 0, 128);
inline const raster::Rgb kFrame = raster::rgb(192, 192, 192);
inline const raster::Rgb kWhite = raster::rgb(255, 255, 255);
inline const raster::Rgb kYellow = raster::fromBgr(0x00FFFF);
inline const raster::Rgb kGreen = raster::rgb(0, 255, 0);
inline const raster::Rgb kSalmon = raster::rgb(255, 136, 120);
inline const raster::Rgb kPale = raster::rgb(160, 160, 224);
inline const raster::Font kSmall{"MS Sans Serif", 8.25, false};
inline const raster::Font kBold{"MS Sans Serif", 8.25, true};
inline const raster::Font kTitle{"MS Sans Serif", 12, true};

} // namespace qorn::look
