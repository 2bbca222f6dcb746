#include "display/drawing.h"

#include "display/graphics.h"
#include "ui/numbers.h"

#include <array>
#include <cctype>

namespace display {

ui::Rgb Palette(int n) {
    static constexpr std::array<ui::Rgb, 16> colours = {
        ui::rgb(0, 0, 0),       ui::rgb(0, 0, 128),   ui::rgb(0, 128, 0),   ui::rgb(0, 128, 128),
        ui::rgb(128, 0, 0),     ui::rgb(128, 0, 128), ui::rgb(128, 128, 0), ui::rgb(192, 192, 192),
        ui::rgb(128, 128, 128), ui::rgb(0, 0, 255),   ui::rgb(0, 255, 0),   ui::rgb(0, 255, 255),
        ui::rgb(255, 0, 0),     ui::rgb(255, 0, 255), ui::rgb(255, 255, 0), ui::rgb(255, 255, 255),
    };
    return colours[std::size_t(n) & 15];
}

void DrawSunkenFrame(ui::Picture& t, int x1, int y1, int x2, int y2) {
    ui::fillRect(t, x1 - 3, y1 - 3, x2 + 3, y2 + 3, Palette(7));
    const ui::Rgb black = Palette(0), dark = Palette(8), white = Palette(15);
    ui::drawLine(t, x1 - 1, y2 + 1, x1 - 1, y1 - 1, 1, black);
    ui::drawLine(t, x1 - 1, y1 - 1, x2 + 1, y1 - 1, 1, black);
    ui::drawLine(t, x2 + 1, y1 - 1, x2 + 1, y2 + 1, 1, black);
    ui::drawLine(t, x2 + 1, y2 + 1, x1 - 1, y2 + 1, 1, black);
    ui::drawLine(t, x1 - 2, y2 + 2, x1 - 2, y1 - 2, 1, dark);
    ui::drawLine(t, x1 - 2, y1 - 2, x2 + 2, y1 - 2, 1, dark);
    ui::drawLine(t, x2 + 2, y1 - 2, x2 + 2, y2 + 2, 1, white);
    ui::drawLine(t, x2 + 2, y2 + 2, x1 - 2, y2 + 2, 1, white);
}

void DrawBeveledLine(ui::Picture& t, int x1, int y1, int x2, int y2, int colour, int width) {
    ui::drawLine(t, x1 - 1, y1 - 1, x2 - 1, y2 - 1, width, Palette(8));
    ui::drawLine(t, x1 + 1, y1 + 1, x2 + 1, y2 + 1, width, Palette(15));
    ui::drawLine(t, x1, y1, x2, y2, width, Palette(colour));
}

void PrintEmbossedText(ui::Picture& t, int x, int y, int c1, int c2, int c3,
                       const std::string& text, const ui::Font& font) {
    ui::drawText(t, x, y, text, font, Palette(c1));
    ui::drawText(t, x + 2, y + 2, text, font, Palette(c2));
    ui::drawText(t, x + 1, y + 1, text, font, Palette(c3));
}

namespace {
void glyph(ui::Picture& t, int pen, int y, int sourceX, int row) {
    ui::blit(t, pen, y, 16, kGlyphHeight, Graphics().Digits, sourceX, row);
}
int digitValue(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : 0;
}
} // namespace

void DrawDigits(ui::Picture& t, int x, int y, int colour, const std::string& text, int zeroMode) {
    const int row = colour * kGlyphHeight;
    int pen = x;
    std::size_t i = 0;
    while (i < text.size() && text[i] == '0') {
        glyph(t, pen, y, zeroMode == ShowZeros ? 0 : kBlankGlyphX, row);
        pen += 16;
        ++i;
    }
    if (zeroMode != BlankAllZeros && i > 0 && i < text.size() && text[i] == '.' &&
        text[i - 1] == '0')
        glyph(t, pen - 16, y, 0, row);
    const bool positive = ui::readNumber(text) > 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' || c == ':') {
            glyph(t, pen, y, c == '.' ? kPointGlyphX : kColonGlyphX, row);
            pen += 6;
            continue;
        }
        bool lit = zeroMode < BlankAllZeros || positive;
        glyph(t, pen, y, lit ? 16 * digitValue(c) : kBlankGlyphX, row);
        pen += 16;
    }
}

} // namespace display
