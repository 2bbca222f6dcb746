/*
 * Tests the raster operations by comparing pictures written as rows of letters. fromRows builds a
 * picture from the rows and rowsOf reads it back into the same letters. The expected results can
 * therefore be written as strings, and any colour outside the legend shows up as '?'. The cases
 * cover each blit operation, clipping on both pictures, overlapping copies within one picture,
 * pixel doubling, filled rectangles, thin lines and unsmoothed text.
 */
#include "raster/picture.h"

#include <gtest/gtest.h>

using namespace raster;

namespace {

// A picture from rows of text: each character picks a colour from the legend.
Picture fromRows(std::initializer_list<const char*> rows) {
    int h = int(rows.size());
    // The width comes from the first row, so every row must be at least that long. A letter
    // outside the legend leaves c at 0, which is black.
    int w = int(std::strlen(*rows.begin()));
    Picture p(w, h);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < w; ++x) {
            Rgb c = 0;
            switch (row[x]) {
            case 'W':
                c = rgb(255, 255, 255);
                break;
            case 'K':
                c = rgb(0, 0, 0);
                break;
            case 'R':
                c = rgb(255, 0, 0);
                break;
            case 'G':
                c = rgb(0, 255, 0);
                break;
            case 'B':
                c = rgb(0, 0, 255);
                break;
            case 'g':
                c = rgb(0, 128, 0);
                break;
            }
            p.setPixel(x, y, c);
        }
        ++y;
    }
    return p;
}

std::string rowsOf(const Picture& p) {
    std::string out;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            switch (p.pixel(x, y)) {
            case rgb(255, 255, 255):
                out += 'W';
                break;
            case rgb(0, 0, 0):
                out += 'K';
                break;
            case rgb(255, 0, 0):
                out += 'R';
                break;
            case rgb(0, 255, 0):
                out += 'G';
                break;
            case rgb(0, 0, 255):
                out += 'B';
                break;
            case rgb(0, 128, 0):
                out += 'g';
                break;
            default:
                out += '?';
            }
        }
        out += '\n';
    }
    return out;
}

} // namespace

// Worked per channel: AND gives 0x12&0x30=0x10, 0xF0&0x0F=0x00 and 0x0F&0xFF=0x0F. OR gives 0x32,
// 0xFF and 0xFF. Alpha stays 0xFF after OR.
TEST(Blit, CopyAndOrActPerChannel) {
    Picture dst(1, 1, rgb(0x12, 0xF0, 0x0F));
    Picture src(1, 1, rgb(0x30, 0x0F, 0xFF));
    Picture a = dst;
    blit(a, 0, 0, 1, 1, src, 0, 0, Rop::And);
    EXPECT_EQ(a.pixel(0, 0), rgb(0x10, 0x00, 0x0F));
    Picture o = dst;
    blit(o, 0, 0, 1, 1, src, 0, 0, Rop::Or);
    EXPECT_EQ(o.pixel(0, 0), rgb(0x32, 0xFF, 0xFF));
    Picture c = dst;
    blit(c, 0, 0, 1, 1, src, 0, 0, Rop::Copy);
    EXPECT_EQ(c.pixel(0, 0), rgb(0x30, 0x0F, 0xFF));
    EXPECT_EQ(qAlpha(o.image().pixel(0, 0)), 0xFF);
}

TEST(Blit, MaskThenFaceLeavesBackgroundAtTransparentCorners) {
    // The card-laying idiom: AND a mask (black inside, white outside), then OR a
    // face that is black outside.
    Picture table = fromRows({"gggg", "gggg", "gggg"});
    Picture mask = fromRows({"WKKW", "KKKK", "WKKW"});
    Picture face = fromRows({"KRRK", "RWWR", "KRRK"});
    // At the corners, green AND white stays green, and the face's black then ORs in nothing.
    // Inside, AND with black clears the pixel so the face's colour shows exactly.
    blit(table, 0, 0, 4, 3, mask, 0, 0, Rop::And);
    blit(table, 0, 0, 4, 3, face, 0, 0, Rop::Or);
    EXPECT_EQ(rowsOf(table), "gRRg\nRWWR\ngRRg\n");
}

TEST(Blit, SourceRectanglePastTheEdgeLeavesThoseDestinationPixels) {
    Picture dst = fromRows({"GGGG", "GGGG", "GGGG"});
    Picture src = fromRows({"RB", "BR"});
    // A 3 x 3 rectangle from (1, 1) has only one source pixel inside the picture.
    blit(dst, 1, 0, 3, 3, src, 1, 1, Rop::Copy);
    EXPECT_EQ(rowsOf(dst), "GRGG\nGGGG\nGGGG\n");
    // A negative source origin clips on the left and top.
    Picture d2 = fromRows({"GGG", "GGG", "GGG"});
    // With sx=sy=-1, x0=y0=1 and x1=y1=min(3,3,3)=3. Destination columns and rows 1 to 2 receive
    // the whole source, and row 0 and column 0 stay green.
    blit(d2, 0, 0, 3, 3, src, -1, -1, Rop::Copy);
    EXPECT_EQ(rowsOf(d2), "GGG\nGRB\nGBR\n");
}

TEST(Blit, DestinationEdgesClipWithoutTouchingOtherPixels) {
    Picture dst = fromRows({"GGG", "GGG"});
    Picture src = fromRows({"RB", "BR"});
    // Only one pixel fits at (2,1), source (0,0). At (-1,-1), only source (1,1) lands, at (0,0).
    // Both are red.
    blit(dst, 2, 1, 2, 2, src, 0, 0, Rop::Copy);
    EXPECT_EQ(rowsOf(dst), "GGG\nGGR\n");
    blit(dst, -1, -1, 2, 2, src, 0, 0, Rop::Copy);
    EXPECT_EQ(rowsOf(dst), "RGG\nGGR\n");
}

// A picture copied onto itself reads the pixels as they were, in either direction.
TEST(Blit, OverlappingCopyWithinOnePicture) {
    struct Case {
        const char* name;
        int dx, dy, sx, sy;
        const char* rows;
    } cases[] = {
        {"right", 1, 0, 0, 0, "RRGB\nKKWg\n"},
        {"left", 0, 0, 1, 0, "GBBB\nWggg\n"},
        {"down", 0, 1, 0, 0, "RGBB\nRGBg\n"},
        {"up", 0, 0, 0, 1, "KWgB\nKWgg\n"},
    };
    for (const Case& c : cases) {
        Picture p = fromRows({"RGBB", "KWgg"});
        // For the right shift, a left-to-right copy reading the live picture would spread R across
        // the whole row. The expected row RRGB shows that the old pixels were read.
        blit(p, c.dx, c.dy, 3, 2, p, c.sx, c.sy, Rop::Copy);
        EXPECT_EQ(rowsOf(p), c.rows) << c.name;
    }
}

TEST(Stretch, EveryPixelBecomesATwoByTwoBlock) {
    Picture src = fromRows({"RGB", "KWg"});
    Picture dst(6, 4, rgb(0, 0, 0));
    stretchDouble(dst, 0, 0, src, 0, 0, 3, 2);
    EXPECT_EQ(rowsOf(dst), "RRGGBB\nRRGGBB\nKKWWgg\nKKWWgg\n");
}

// Doubling a 73 x 98 card fills exactly 146 x 196. The last source pixel, (72,97), becomes the
// block at 144-145 and 194-195. (143,193) still belongs to source pixel (71,96).
TEST(Stretch, CardSizeDoublesExactly) {
    Picture src(73, 98, rgb(255, 255, 255));
    src.setPixel(72, 97, rgb(255, 0, 0));
    src.setPixel(0, 0, rgb(0, 0, 255));
    Picture dst(146, 196, rgb(0, 0, 0));
    stretchDouble(dst, 0, 0, src, 0, 0, 73, 98);
    EXPECT_EQ(dst.pixel(0, 0), rgb(0, 0, 255));
    EXPECT_EQ(dst.pixel(1, 1), rgb(0, 0, 255));
    EXPECT_EQ(dst.pixel(2, 2), rgb(255, 255, 255));
    EXPECT_EQ(dst.pixel(144, 194), rgb(255, 0, 0));
    EXPECT_EQ(dst.pixel(145, 195), rgb(255, 0, 0));
    EXPECT_EQ(dst.pixel(143, 193), rgb(255, 255, 255));
}

TEST(Shapes, RectanglesIncludeBothCornersAndThinLinesBothEnds) {
    Picture p(5, 4, rgb(0, 0, 0));
    fillRect(p, 1, 1, 3, 2, rgb(255, 0, 0));
    EXPECT_EQ(rowsOf(p), "KKKKK\nKRRRK\nKRRRK\nKKKKK\n");
    Picture l(5, 3, rgb(0, 0, 0));
    // The line runs right to left and still sets both ends, x=4 and x=0.
    drawLine(l, 4, 1, 0, 1, 1, rgb(0, 255, 0));
    EXPECT_EQ(rowsOf(l), "KKKKK\nGGGGG\nKKKKK\n");
}

TEST(Text, DrawsInsideItsMeasuredWidthWithTransparentBackground) {
    // Here 24 points becomes 32 pixels and the font is bold.
    Font f{"MS Sans Serif", 24, true};
    int w = textWidth(f, "8");
    ASSERT_GT(w, 5);
    Picture p(60, 60, rgb(0, 0, 255));
    drawText(p, 10, 5, "8", f, rgb(255, 255, 0));
    int yellow = 0, other = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            Rgb c = p.pixel(x, y);
            if (c == rgb(255, 255, 0)) {
                ++yellow;
                EXPECT_GE(x, 10);
                EXPECT_LT(x, 10 + w);
            } else if (c != rgb(0, 0, 255)) {
                ++other;
            }
        }
    EXPECT_GT(yellow, 20);
    EXPECT_EQ(other, 0) << "text is drawn without smoothing, in its colour only";
}
