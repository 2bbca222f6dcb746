// Pictures checked against references kept in the tree. A test program run with
// --update (see qt_main.cpp) writes each reference anew instead of comparing; a
// picture that differs is written beside its reference as <name>-actual.png.
#pragma once

#include <QFileInfo>
#include <QImage>
#include <QString>
#include <string>

namespace uitest {

// True when the test program was started with --update.
inline bool& updatingReferences() {
    static bool updating = false;
    return updating;
}

// Empty when `picture` equals the PNG at `path` pixel for pixel (or when the reference
// was just written); otherwise where they first differ.
inline std::string matchesReference(const QImage& picture, const QString& path) {
    const QImage shown = picture.convertToFormat(QImage::Format_RGB32);
    if (updatingReferences())
        return shown.save(path, "PNG") ? std::string() : "cannot write " + path.toStdString();
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    std::string fault;
    if (reference.isNull())
        fault = "no reference " + path.toStdString() + " (run the test with --update)";
    else if (reference.size() != shown.size())
        fault = "size";
    for (int y = 0; fault.empty() && y < shown.height(); ++y)
        for (int x = 0; fault.empty() && x < shown.width(); ++x)
            if (shown.pixel(x, y) != reference.pixel(x, y))
                fault = std::to_string(x) + "," + std::to_string(y);
    if (!fault.empty()) {
        const QFileInfo where(path);
        shown.save(where.path() + "/" + where.completeBaseName() + "-actual.png", "PNG");
    }
    return fault;
}

} // namespace uitest
