#include "pixel_map.h"

#include <cstdio>
#include <cstdlib>

namespace art {

PixelMap pixelMap(const char* name, std::initializer_list<const char*> rows) {
    PixelMap m;
    for (const char* r : rows)
        m.rows.emplace_back(r);
    for (std::size_t i = 0; i < m.rows.size(); ++i) {
        if (int(m.rows[i].size()) != m.width()) {
            std::fprintf(stderr, "card-art: map %s row %zu is %zu wide, not %d\n", name, i,
                         m.rows[i].size(), m.width());
            std::exit(1);
        }
    }
    return m;
}

PixelMap turned(const PixelMap& map) {
    PixelMap t;
    for (auto it = map.rows.rbegin(); it != map.rows.rend(); ++it)
        t.rows.emplace_back(it->rbegin(), it->rend());
    return t;
}

void paint(QImage& image, int x, int y, const PixelMap& map, const Palette& palette) {
    for (int j = 0; j < map.height(); ++j) {
        for (int i = 0; i < map.width(); ++i) {
            auto it = palette.find(map.at(i, j));
            if (it == palette.end())
                continue;
            if (image.rect().contains(x + i, y + j))
                image.setPixel(x + i, y + j, it->second);
        }
    }
}

void paintCentred(QImage& image, int x, int y, int w, int h, const PixelMap& map,
                  const Palette& palette) {
    paint(image, x + (w - map.width()) / 2, y + (h - map.height()) / 2, map, palette);
}

QImage canvas(int w, int h, QRgb fill) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

void turnRect(QImage& image, int x, int y, int w, int h) {
    QImage part = image.copy(x, y, w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            image.setPixel(x + w - 1 - i, y + h - 1 - j, part.pixel(i, j));
}

} // namespace art
