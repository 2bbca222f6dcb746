/*
 * Draws the program's common decorations on a picture using a fixed 16-colour palette. There are
 * sunken frames, bevelled lines, embossed text, and numbers built from glyphs of the Digits sheet.
 * DrawDigits can blank leading zeros or every digit of a value that is not positive, depending on
 * the zero mode.
 */
#include "display/drawing.h"

#include "core/numbers.h"
#include "display/graphics.h"

#include <array>
#include <cctype>

namespace display {

raster::Rgb paletteColour(int n) {
    static constexpr std::array<raster::Rgb, 16> colours = {
        raster::rgb(0, 0, 0),       raster::rgb(0, 0, 128),     raster::rgb(0, 128, 0),
        raster::rgb(0, 128, 128),   raster::rgb(128, 0, 0),     raster::rgb(128, 0, 128),
        raster::rgb(128, 128, 0),   raster::rgb(192, 192, 192), raster::rgb(128, 128, 128),
        raster::rgb(0, 0, 255),     raster::rgb(0, 255, 0),     raster::rgb(0, 255, 255),
        raster::rgb(255, 0, 0),     raster::rgb(255, 0, 255),   raster::rgb(255, 255, 0),
        raster::rgb(255, 255, 255),
    };
    // The index is masked to its low four bits: 17 gives colour 1, and -1 gives colour 15.
    return colours[std::size_t(n) & 15];
}

void DrawSunkenFrame(raster::Picture& t, int x1, int y1, int x2, int y2) {
    // The fill covers the inside and a 3-pixel margin in grey; callers fill the inside afterwards.
    raster::fillRect(t, x1 - 3, y1 - 3, x2 + 3, y2 + 3, paletteColour(7));
    const raster::Rgb black = paletteColour(0), dark = paletteColour(8), white = paletteColour(15);
    // A black ring sits one pixel outside the area.
    raster::drawLine(t, x1 - 1, y2 + 1, x1 - 1, y1 - 1, 1, black);
    raster::drawLine(t, x1 - 1, y1 - 1, x2 + 1, y1 - 1, 1, black);
    raster::drawLine(t, x2 + 1, y1 - 1, x2 + 1, y2 + 1, 1, black);
    raster::drawLine(t, x2 + 1, y2 + 1, x1 - 1, y2 + 1, 1, black);
    // Two pixels out, the dark top and left against the white bottom and right make the frame look
    // sunken.
    raster::drawLine(t, x1 - 2, y2 + 2, x1 - 2, y1 - 2, 1, dark);
    raster::drawLine(t, x1 - 2, y1 - 2, x2 + 2, y1 - 2, 1, dark);
    raster::drawLine(t, x2 + 2, y1 - 2, x2 + 2, y2 + 2, 1, white);
    raster::drawLine(t, x2 + 2, y2 + 2, x1 - 2, y2 + 2, 1, white);
}

void DrawBeveledLine(raster::Picture& t, int x1, int y1, int x2, int y2, int colour, int width) {
    // A dark copy goes up-left and a white copy down-right; the coloured line is drawn last, on
    // top.
    raster::drawLine(t, x1 - 1, y1 - 1, x2 - 1, y2 - 1, width, paletteColour(8));
    raster::drawLine(t, x1 + 1, y1 + 1, x2 + 1, y2 + 1, width, paletteColour(15));
    raster::drawLine(t, x1, y1, x2, y2, width, paletteColour(colour));
}

void PrintEmbossedText(raster::Picture& t, int x, int y, int c1, int c2, int c3,
                       const std::string& text, const raster::Font& font) {
    raster::drawText(t, x, y, text, font, paletteColour(c1));
    raster::drawText(t, x + 2, y + 2, text, font, paletteColour(c2));
    // The c3 copy is drawn last, between the other two, so it sits on top.
    raster::drawText(t, x + 1, y + 1, text, font, paletteColour(c3));
}

namespace {
void glyph(raster::Picture& t, int pen, int y, int sourceX, int row) {
    raster::blit(t, pen, y, 16, kGlyphHeight, Graphics().Digits, sourceX, row);
}
int digitValue(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : 0;
}
} // namespace

void DrawDigits(raster::Picture& t, int x, int y, int colour, const std::string& text,
                int zeroMode) {
    // Each colour has its own band of the sheet, kGlyphHeight rows tall.
    const int row = colour * kGlyphHeight;
    int pen = x;
    std::size_t i = 0;
    // Each leading zero takes a 16-pixel cell, drawn as 0 only in ShowZeros mode and otherwise
    // blank.
    while (i < text.size() && text[i] == '0') {
        glyph(t, pen, y, zeroMode == ShowZeros ? 0 : kBlankGlyphX, row);
        pen += 16;
        ++i;
    }
    // The zero just before a point comes back: "00.50" with blanked zeros draws as " 0.50".
    if (zeroMode != BlankAllZeros && i > 0 && i < text.size() && text[i] == '.' &&
        text[i - 1] == '0')
        glyph(t, pen - 16, y, 0, row);
    // Whether the value is positive is read from the whole text, so it decides every digit at
    // once.
    const bool positive = core::readNumber(text) > 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' || c == ':') {
            // Points and colons are 6 pixels wide, against 16 for a digit.
            glyph(t, pen, y, c == '.' ? kPointGlyphX : kColonGlyphX, row);
            pen += 6;
            continue;
        }
        // Modes ordered below BlankAllZeros always light the digits; BlankAllZeros blanks all of
        // them for a value of zero or less, so "0.00" draws empty.
        bool lit = zeroMode < BlankAllZeros || positive;
        // Any character that is not a digit draws as the 0 glyph when lit.
        glyph(t, pen, y, lit ? 16 * digitValue(c) : kBlankGlyphX, row);
        pen += 16;
    }
}

} // namespace display
