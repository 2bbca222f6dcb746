// Off-screen pictures and the raster drawing the programs compose their screens with.
#pragma once

#include <QFont>
#include <QImage>
#include <cstdint>
#include <string>
#include <string_view>

namespace raster {

// Plain RGB colour, 0x00RRGGBB.
using Rgb = std::uint32_t;
constexpr Rgb rgb(int r, int g, int b) {
    return (Rgb(r & 0xFF) << 16) | (Rgb(g & 0xFF) << 8) | Rgb(b & 0xFF);
}
// Colours written as one number, &H00BBGGRR (blue in the high byte).
constexpr Rgb fromBgr(std::uint32_t bgr) {
    return rgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

enum class Rop { Copy, And, Or };

// A fixed-size RGB picture; the alpha byte is always 0xFF.
class Picture {
  public:
    Picture() = default;
    Picture(int width, int height, Rgb fill = rgb(255, 255, 255));

    int width() const { return img_.width(); }
    int height() const { return img_.height(); }
    bool isNull() const { return img_.isNull(); }

    Rgb pixel(int x, int y) const;
    void setPixel(int x, int y, Rgb c);
    void fill(Rgb c);
    // Changes the size; the content is lost and the picture filled with `fill`.
    void resize(int width, int height, Rgb fill);

    QImage& image() { return img_; }
    const QImage& image() const { return img_; }

    // Any image becomes an opaque RGB picture.
    static Picture fromImage(const QImage& image);
    // Loads a PNG (a file path or a ":/resource" path); a null picture when it cannot.
    static Picture load(const std::string& path);

  private:
    QImage img_;
};

// Block copy of the w x h rectangle at (sx, sy) of `src` to (dx, dy) of `dst`.
// Destination pixels whose source pixel lies outside `src` stay as they are;
// so do pixels outside `dst`.
void blit(Picture& dst, int dx, int dy, int w, int h, const Picture& src, int sx, int sy,
          Rop op = Rop::Copy);

// Copies the w x h rectangle at (sx, sy) of `src` to (dx, dy) of `dst` at twice the size:
// every source pixel becomes a 2 x 2 block, without smoothing.
void stretchDouble(Picture& dst, int dx, int dy, const Picture& src, int sx, int sy, int w, int h);

// Filled rectangle with both corners included.
void fillRect(Picture& dst, int x1, int y1, int x2, int y2, Rgb colour);

// Line of the given width with square caps, both end points included.
void drawLine(Picture& dst, int x1, int y1, int x2, int y2, int width, Rgb colour);

struct Font {
    std::string face = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

// The face the games' "MS Sans Serif" maps to: Liberation Sans, installed with the
// project, whose widths suit the layouts' measures; sized in pixels at 96 dpi and
// fully hinted, so text has the same pixels on every screen.
QFont qfont(const Font& font);

// Text (UTF-8) with a transparent background; (x, y) is the top left of the text cell.
void drawText(Picture& dst, int x, int y, std::string_view text, const Font& font, Rgb colour);
int textWidth(const Font& font, std::string_view text);
int textHeight(const Font& font);

} // namespace raster
