// The History window's size and panels, shared by its controls (history_window.cpp)
// and its drawing (history_window_drawing.cpp).
#pragma once

namespace display::historylayout {

inline constexpr int kWidth = 660;
inline constexpr int kHeight = 500;
// Inner edges of the chart's and the figures' bezels.
inline constexpr int kPanelLeft = 14, kPanelRight = 646;
inline constexpr int kChartTop = 40, kChartBottom = 318;
inline constexpr int kFiguresTop = 336, kFiguresBottom = 448;

} // namespace display::historylayout
