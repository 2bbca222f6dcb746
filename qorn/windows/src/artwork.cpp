/*
 * Loads every picture the blackjack windows draw from the compiled-in ":/qorn/" resources, once,
 * on the first call to artwork(), and keeps them for the rest of the run. Each load first
 * registers the resources through initQornResources. iconOn reuses that registration to lay the
 * 32-pixel icon over a solid colour.
 */
#include "qorn/artwork.h"

#include <QPainter>

// Resources in a static library register only when someone calls them by name.
static void initQornResources() {
    Q_INIT_RESOURCE(qorn);
}

namespace qorn {

namespace {

raster::Picture load(const char* name) {
    return raster::Picture::load(std::string(":/qorn/") + name + ".png");
}

Artwork loadArtwork() {
    initQornResources();
    Artwork a;
    const char* side[8] = {"btn_quit", "btn_help", "btn_sound", "btn_credits",
                           "btn_mode", "btn_deal", "btn_bet1",  "btn_maxbet"};
    for (int i = 0; i < 8; ++i)
        a.side[i] = load(side[i]);
    a.hit = load("act_hit");
    a.stand = load("act_stand");
    a.doubleDown = load("act_double");
    a.split = load("act_split");
    // The bound is inclusive, so eleven chip pictures are loaded, chip_0 through chip_10.
    for (int i = 0; i <= 10; ++i)
        a.chips[i] = load(("chip_" + std::to_string(i)).c_str());
    const char* opening[4] = {"open_help", "open_about", "open_catalog", "open_quit"};
    for (int i = 0; i < 4; ++i)
        a.opening[i] = load(opening[i]);
    a.strategy = load("open_strategy");
    a.windowIcon.addFile(":/qorn/icon32.png");
    a.windowIcon.addFile(":/qorn/icon64.png");
    return a;
}

} // namespace

const Artwork& artwork() {
    // A function-local static is built on the first call only; later calls return the same store.
    static const Artwork store = loadArtwork();
    return store;
}

raster::Picture iconOn(raster::Rgb background) {
    artwork(); // registers the resources
    QImage icon(":/qorn/icon32.png");
    QImage out(32, 32, QImage::Format_RGB32);
    // The full alpha byte keeps the image opaque, so the background colour shows wherever the icon
    // is transparent.
    out.fill(0xFF000000u | background);
    QPainter p(&out);
    p.drawImage(0, 0, icon);
    p.end();
    return raster::Picture::fromImage(out);
}

} // namespace qorn
