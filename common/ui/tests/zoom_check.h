// Checks that a window shows at each zoom as its 1x picture with every pixel
// repeated, for the window tests of every program.
#pragma once

#include "ui/window.h"

#include <QApplication>
#include <QImage>
#include <initializer_list>
#include <string>

namespace uitest {

// What the window shows on the screen now, in screen pixels.
inline QImage shownPicture(ui::Window& w) {
    QApplication::processEvents();
    return w.shownClient()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where `plain` and `zoomed` differ, as "x,y" (or "size"), or empty when `zoomed`
// is `plain` with every pixel repeated `z` times each way.
inline std::string firstDifference(const QImage& plain, const QImage& zoomed, int z) {
    if (zoomed.size() != plain.size() * z)
        return "size";
    for (int y = 0; y < zoomed.height(); ++y)
        for (int x = 0; x < zoomed.width(); ++x)
            if (zoomed.pixel(x, y) != plain.pixel(x / z, y / z))
                return std::to_string(x) + "," + std::to_string(y);
    return {};
}

// Shows the window at 1x and then at each zoom; returns the first zoom and place
// where it is not the 1x picture enlarged, or empty. Leaves it at 1x.
inline std::string zoomsExactly(ui::Window& w, std::initializer_list<int> zooms = {2, 3}) {
    w.setZoom(1);
    const QImage plain = shownPicture(w);
    std::string fault;
    for (int z : zooms) {
        w.setZoom(z);
        const QImage zoomed = shownPicture(w);
        const std::string d = firstDifference(plain, zoomed, z);
        if (!d.empty() && fault.empty()) {
            fault = std::to_string(z) + "x at " + d;
            // For a look at the two pictures: CASINO_ZOOM_PICTURES=folder.
            if (const QString dir = qEnvironmentVariable("CASINO_ZOOM_PICTURES"); !dir.isEmpty()) {
                plain.save(dir + "/" + w.windowTitle() + "-1x.png");
                zoomed.save(dir + "/" + w.windowTitle() + "-" + QString::number(z) + "x.png");
            }
        }
    }
    w.setZoom(1);
    return fault;
}

} // namespace uitest
