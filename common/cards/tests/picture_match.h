// Pixel comparisons for the card tests.
#pragma once

#include "raster/picture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace cards::test {

inline std::string hex(raster::Rgb c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06X", unsigned(c));
    return buf;
}

// The w x h block at (ax, ay) of `a` equals the block at (bx, by) of `b`.
inline testing::AssertionResult sameBlock(const raster::Picture& a, int ax, int ay,
                                          const raster::Picture& b, int bx, int by, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (a.pixel(ax + x, ay + y) != b.pixel(bx + x, by + y))
                return testing::AssertionFailure() << "differs at offset (" << x << ", " << y
                                                   << "): " << hex(a.pixel(ax + x, ay + y))
                                                   << " vs " << hex(b.pixel(bx + x, by + y));
    return testing::AssertionSuccess();
}

inline bool samePicture(const raster::Picture& a, const raster::Picture& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           sameBlock(a, 0, 0, b, 0, 0, a.width(), a.height());
}

constexpr raster::Rgb kBlack = raster::rgb(0, 0, 0);
constexpr raster::Rgb kWhite = raster::rgb(255, 255, 255);
constexpr raster::Rgb kFelt = raster::rgb(0, 128, 0);

// The card's shape at 73 x 98: rows 1 and 96 span columns 3..69, rows 2 and 95
// 2..70, rows 3..94 1..71.
inline bool onCard(int x, int y) {
    if (y == 1 || y == 96)
        return x >= 3 && x <= 69;
    if (y == 2 || y == 95)
        return x >= 2 && x <= 70;
    if (y >= 3 && y <= 94)
        return x >= 1 && x <= 71;
    return false;
}

// The double-size mask's shape, 146 x 196, with its own finer corners.
inline bool onLargeCard(int x, int y) {
    struct Span {
        int y, x1, x2;
    };
    static const Span spans[] = {{2, 6, 139},   {3, 5, 140},   {4, 4, 141},
                                 {5, 3, 142},   {189, 3, 142}, {190, 4, 141},
                                 {191, 5, 140}, {192, 6, 139}, {193, 7, 138}};
    if (y >= 6 && y <= 188)
        return x >= 2 && x <= 143;
    for (const Span& s : spans)
        if (s.y == y)
            return x >= s.x1 && x <= s.x2;
    return false;
}

} // namespace cards::test
