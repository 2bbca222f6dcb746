/*
 * Loads the program's pictures once, on the first call to Graphics(), and keeps them in one shared
 * store. Each picture comes from the Qt resources at a fixed size. When it is missing or the wrong
 * size, a plain picture of that size and a fallback colour takes its place.
 */
#include "display/graphics.h"

#include "display/drawing.h"

#include <QtCore/qglobal.h>
#include <string>

// Resources of a static library must be registered by name before first use.
static void initKeltoResources() {
    Q_INIT_RESOURCE(kelto);
}

namespace display {

namespace {

raster::Picture picture(const char* name, int w, int h, raster::Rgb fallback) {
    raster::Picture p = raster::Picture::load(std::string(":/kelto/") + name);
    // A missing picture must not crash the machine: show a plain cell instead.
    if (p.isNull() || p.width() != w || p.height() != h)
        return raster::Picture(w, h, fallback);
    return p;
}

GraphicsStore load() {
    initKeltoResources();
    GraphicsStore g;
    const raster::Rgb blue = paletteColour(9);
    g.SymbolSheet = picture("symbols64.png", 256, 192, paletteColour(15));
    g.iconSheet = picture("symbols32.png", 128, 96, blue);
    g.Digits = picture("digits.png", 188, 147, paletteColour(0));
    g.Coins = picture("coins.png", 62, 105, paletteColour(7));
    // Banner starts as a 65×20 blue strip until BuildBannerStrip resizes it.
    g.Banner = raster::Picture(65, 20, blue);
    g.BlankSpace = raster::Picture(32, 32, blue);
    // Each button has three state pictures, such as spin0.png to spin2.png.
    const char* states[3] = {"0", "1", "2"};
    for (int i = 0; i < 3; ++i) {
        g.spin[i] =
            picture((std::string("spin") + states[i] + ".png").c_str(), 127, 75, paletteColour(7));
        g.Bet1[i] =
            picture((std::string("bet1_") + states[i] + ".png").c_str(), 127, 75, paletteColour(7));
        g.Bet8[i] =
            picture((std::string("bet8_") + states[i] + ".png").c_str(), 127, 75, paletteColour(7));
    }
    g.logo = picture("logo.png", 107, 118, paletteColour(0));
    g.icon = picture("icon32.png", 32, 32, blue);
    return g;
}

} // namespace

GraphicsStore& Graphics() {
    // The local static is built once, on the first call; C++ makes that construction thread-safe.
    static GraphicsStore store = load();
    return store;
}

} // namespace display
