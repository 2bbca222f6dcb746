// The Odds and Returns window's size, fonts and texts, shared by its controls
// (odds_window.cpp) and its drawing (odds_window_drawing.cpp).
#pragma once

#include "par/par.h"
#include "raster/picture.h"

#include <string>

namespace display::odds {

inline constexpr int kWidth = 660;
inline constexpr int kHeight = 500;

raster::Font bold(double points);
raster::Font plain(double points);
std::string percent(double share);
std::string spins(double spins);
std::string dollars(double dollars);

} // namespace display::odds
