/*
 * Implements Picture on a QImage in RGB32 form, plus the raster operations that compose screens
 * from such pictures. Pixels are read and written as whole 32-bit words. opaque() sets the alpha
 * byte on every write, and reads strip it, so callers see plain 0x00RRGGBB values. Thin lines are
 * drawn by hand, while wide lines and text go through QPainter with smoothing turned off. Text is
 * measured with the same non-antialiased font it is drawn with, so measured widths match the drawn
 * pixels.
 */
#include "raster/picture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>

namespace raster {

namespace {
// Sets the alpha byte to 0xFF on top of an Rgb value.
constexpr QRgb opaque(Rgb c) {
    return 0xFF000000u | c;
}
} // namespace

// Negative sizes are clamped to zero rather than passed on to QImage.
Picture::Picture(int width, int height, Rgb fill)
    : img_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
    img_.fill(opaque(fill));
}

Rgb Picture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return 0;
    // Out-of-range reads return 0, the same value as black. The mask drops alpha so the result
    // compares equal to rgb() values.
    return reinterpret_cast<const QRgb*>(img_.constScanLine(y))[x] & 0xFFFFFFu;
}

void Picture::setPixel(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    reinterpret_cast<QRgb*>(img_.scanLine(y))[x] = opaque(c);
}

void Picture::fill(Rgb c) {
    img_.fill(opaque(c));
}

void Picture::resize(int width, int height, Rgb fill) {
    img_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    img_.fill(opaque(fill));
}

// Returns a null Picture for a null image, and load relies on this to report a file it cannot
// read.
Picture Picture::fromImage(const QImage& image) {
    Picture p;
    if (image.isNull())
        return p;
    // Composite anything translucent over white, then drop alpha.
    QImage rgb(image.size(), QImage::Format_RGB32);
    rgb.fill(0xFFFFFFFFu);
    {
        // The inner scope ends the painter before the image is copied out, so the drawing is
        // complete when it is read.
        QPainter painter(&rgb);
        painter.drawImage(0, 0, image);
    }
    p.img_ = rgb;
    return p;
}

Picture Picture::load(const std::string& path) {
    QImage image(QString::fromStdString(path));
    return fromImage(image);
}

void blit(Picture& dst, int dx, int dy, int w, int h, const Picture& src, int sx, int sy, Rop op) {
    if (&dst == &src) {
        // A picture copied onto itself (a scroll) must read the pixels as they were
        // before the copy, whatever the direction; the shared copy detaches on write.
        // A reference here would read pixels the copy has already overwritten.
        const Picture before = src; // NOLINT(performance-unnecessary-copy-initialization)
        blit(dst, dx, dy, w, h, before, sx, sy, op);
        return;
    }
    // Clip the rectangle against the source first (pixels with no source stay untouched),
    // then against the destination.
    int x0 = std::max({0, -sx, -dx});
    int y0 = std::max({0, -sy, -dy});
    int x1 = std::min({w, src.width() - sx, dst.width() - dx});
    int y1 = std::min({h, src.height() - sy, dst.height() - dy});
    if (x0 >= x1 || y0 >= y1)
        return;
    const int n = x1 - x0;
    QImage& d = dst.image();
    const QImage& s = src.image();
    for (int y = y0; y < y1; ++y) {
        const QRgb* sp = reinterpret_cast<const QRgb*>(s.constScanLine(sy + y)) + sx + x0;
        QRgb* dp = reinterpret_cast<QRgb*>(d.scanLine(dy + y)) + dx + x0;
        switch (op) {
        case Rop::Copy:
            std::copy(sp, sp + n, dp);
            break;
        case Rop::And:
            // Only the colour channels combine; alpha is forced back to 0xFF afterwards.
            for (int i = 0; i < n; ++i)
                dp[i] = (dp[i] & sp[i]) | 0xFF000000u;
            break;
        case Rop::Or:
            for (int i = 0; i < n; ++i)
                dp[i] = dp[i] | sp[i] | 0xFF000000u;
            break;
        }
    }
}

// Source pixels outside src are skipped. setPixel ignores destination pixels off the picture, so
// blocks at the edges of dst are cut off.
void stretchDouble(Picture& dst, int dx, int dy, const Picture& src, int sx, int sy, int w, int h) {
    for (int y = 0; y < h; ++y) {
        int syy = sy + y;
        if (syy < 0 || syy >= src.height())
            continue;
        for (int x = 0; x < w; ++x) {
            int sxx = sx + x;
            if (sxx < 0 || sxx >= src.width())
                continue;
            Rgb c = src.pixel(sxx, syy);
            int tx = dx + 2 * x, ty = dy + 2 * y;
            dst.setPixel(tx, ty, c);
            dst.setPixel(tx + 1, ty, c);
            dst.setPixel(tx, ty + 1, c);
            dst.setPixel(tx + 1, ty + 1, c);
        }
    }
}

void fillRect(Picture& dst, int x1, int y1, int x2, int y2, Rgb colour) {
    // Corners are put in order first, so the arguments may come in either order, and are then
    // clamped to the picture.
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, dst.width() - 1);
    y2 = std::min(y2, dst.height() - 1);
    for (int y = y1; y <= y2; ++y) {
        QRgb* p = reinterpret_cast<QRgb*>(dst.image().scanLine(y));
        std::fill(p + x1, p + x2 + 1, opaque(colour));
    }
}

void drawLine(Picture& dst, int x1, int y1, int x2, int y2, int width, Rgb colour) {
    if (width <= 1) {
        // Bresenham, both ends included: exact and independent of any paint engine.
        int ddx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
        int ddy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
        int err = ddx + ddy;
        for (;;) {
            dst.setPixel(x1, y1, colour);
            if (x1 == x2 && y1 == y2)
                break;
            int e2 = 2 * err;
            if (e2 >= ddy) {
                err += ddy;
                x1 += sx;
            }
            if (e2 <= ddx) {
                err += ddx;
                y1 += sy;
            }
        }
        return;
    }
    // The painter ends when it is destroyed on return, which finishes the wide line on the image.
    QPainter painter(&dst.image());
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen{QColor::fromRgb(opaque(colour))};
    pen.setWidth(width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawLine(x1, y1, x2, y2);
}

namespace {

QFont surfaceFont(const Font& f) {
    QFont q = qfont(f);
    // Both drawing and measuring go through this, so textWidth counts the same pixels drawText
    // paints.
    q.setStyleStrategy(QFont::NoAntialias); // crisp pixels, as the machine's old screens
    return q;
}

} // namespace

// Ignores Font::face. For example, 8.25 points at 96 dpi gives 8.25*96/72 = 11 pixels, and the
// size is never below 1.
QFont qfont(const Font& f) {
    QFont q(QStringLiteral("Liberation Sans"));
    q.setPixelSize(std::max(1, qRound(f.points * 96.0 / 72.0)));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setHintingPreference(QFont::PreferFullHinting);
    return q;
}

void drawText(Picture& dst, int x, int y, std::string_view text, const Font& font, Rgb colour) {
    QPainter painter(&dst.image());
    QFont q = surfaceFont(font);
    painter.setFont(q);
    painter.setPen(QColor::fromRgb(opaque(colour)));
    QFontMetrics fm(q);
    // QPainter places text at its baseline, so adding the ascent turns the top-left y of the cell
    // into the baseline.
    painter.drawText(x, y + fm.ascent(), QString::fromUtf8(text.data(), qsizetype(text.size())));
}

int textWidth(const Font& font, std::string_view text) {
    QFontMetrics fm(surfaceFont(font));
    return fm.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

int textHeight(const Font& font) {
    QFontMetrics fm(surfaceFont(font));
    return fm.height();
}

} // namespace raster
