// A rough machine window assembled from the pictures, laid out like the
// game's own window, so that the artwork can be judged as a whole.

#include <QPainterPath>

#include "art.h"
#include "painting.h"

namespace kelto_art {
namespace {

QColor pal(int n) {
    static const QRgb colours[16] = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    return QColor(colours[n]);
}

void sunkenFrame(QPainter& p, int x1, int y1, int x2, int y2) {
    p.fillRect(QRect(QPoint(x1 - 3, y1 - 3), QPoint(x2 + 3, y2 + 3)), pal(7));
    p.setPen(pal(0));
    p.drawRect(QRect(QPoint(x1 - 1, y1 - 1), QPoint(x2 + 1, y2 + 1)).adjusted(0, 0, -1, -1));
    p.setPen(pal(8));
    p.drawLine(x1 - 2, y2 + 2, x1 - 2, y1 - 2);
    p.drawLine(x1 - 2, y1 - 2, x2 + 2, y1 - 2);
    p.setPen(pal(15));
    p.drawLine(x2 + 2, y1 - 2, x2 + 2, y2 + 2);
    p.drawLine(x2 + 2, y2 + 2, x1 - 2, y2 + 2);
}

void bevelLine(QPainter& p, int x1, int y1, int x2, int y2, int colour, int width) {
    const std::pair<int, int> passes[] = {{-1, 8}, {1, 15}, {0, colour}};
    for (auto [off, c] : passes) {
        p.setPen(QPen(pal(c), width));
        p.drawLine(x1 + off, y1 + off, x2 + off, y2 + off);
    }
}

void embossed(QPainter& p, int x, int y, int c1, int c2, int c3, const QString& text) {
    const QFontMetrics fm(p.font());
    const std::tuple<int, int, int> passes[] = {{0, 0, c1}, {2, 2, c2}, {1, 1, c3}};
    for (auto [dx, dy, c] : passes) {
        p.setPen(pal(c));
        p.drawText(x + dx, y + dy + fm.ascent(), text);
    }
}

// Leading zeros blank, except the one before the point.
void digits(QPainter& p, const QImage& strip, int x, int y, int row, const QString& text,
            bool zeros) {
    int pen = x;
    bool leading = true;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        int sx;
        if (c == '.') {
            sx = 176;
            if (leading && i > 0)
                p.drawImage(pen - 16, y, strip, 0, row * 21, 16, 21);
            leading = false;
        } else if (c == '0' && leading && !zeros) {
            sx = 160;
        } else {
            sx = 16 * c.digitValue();
            leading = false;
        }
        p.drawImage(pen, y, strip, sx, row * 21, std::min(16, 188 - sx), 21);
        pen += c == '.' ? 6 : 16;
    }
}

QImage stripPicture(const QImage& symbols, const char* pattern) {
    QImage strip(64, 1452, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter p(&strip);
    const auto code = [&](int k) { return (pattern[2 * k] - '0') * 10 + pattern[2 * k + 1] - '0'; };
    const auto cell = [&](int c, int y, int srcTop, int rows) {
        if (c < 12)
            p.drawImage(0, y, symbols, 64 * (c % 4), 64 * (c / 4) + srcTop, 64, rows);
    };
    cell(code(19), 0, 32, 32);
    for (int k = 0; k < 20; ++k)
        cell(code(k), 34 + 66 * k, 0, 64);
    cell(code(0), 1354, 0, 64);
    cell(code(1), 1420, 0, 32);
    return strip;
}

} // namespace

QImage drawPreview(const QImage& symbols, const QImage& lamps, const QImage& digitStrip,
                   const QImage& coins, const QImage& spin, const QImage& bet1, const QImage& bet8,
                   const QImage& logo) {
    QImage img(617, 432, QImage::Format_RGB32);
    img.fill(kPanelBlue);
    QPainter p(&img);
    QFont bold("DejaVu Sans");
    bold.setBold(true);
    bold.setHintingPreference(QFont::PreferFullHinting);

    bold.setPixelSize(16);
    p.setFont(bold);
    p.setPen(pal(14));
    p.drawText(QRect(0, 0, 617, 20), Qt::AlignCenter, "Welcome to Kelto Video Slots!");

    sunkenFrame(p, 124, 25, 441, 424);
    bevelLine(p, 161, 115, 405, 115, 12, 5);
    bevelLine(p, 161, 227, 405, 227, 9, 5);
    bevelLine(p, 161, 339, 405, 339, 10, 5);
    bevelLine(p, 202, 58, 202, 398, 11, 5);
    bevelLine(p, 282, 58, 282, 398, 14, 5);
    bevelLine(p, 362, 58, 362, 398, 2, 5);
    bevelLine(p, 162, 57, 403, 398, 13, 3);
    bevelLine(p, 403, 57, 162, 398, 6, 3);
    bold.setPixelSize(32);
    p.setFont(bold);
    const struct {
        const char* n;
        int cx, y, c;
    } numbers[] = {{"1", 148, 97, 12}, {"2", 148, 209, 9}, {"3", 148, 321, 10}, {"4", 202, 23, 11},
                   {"5", 282, 23, 14}, {"6", 362, 23, 2},  {"7", 150, 25, 13},  {"8", 150, 383, 6}};
    for (const auto& n : numbers)
        embossed(p, n.cx - p.fontMetrics().horizontalAdvance(n.n) / 2, n.y, 8, 15, n.c, n.n);

    const char* patterns[3] = {"0510020710040105000305020410020107100304",
                               "0510020710040105000305100407030201071004",
                               "0510020710040105000305020304050710030204"};
    const int stripOf[9] = {0, 1, 2, 1, 2, 0, 2, 0, 1};
    const int offsets[9] = {18 + 66 * 8, 18 + 66 * 3 + 33, 18 + 66 * 2,  18 + 66 * 6, 18 + 66 * 8,
                            18 + 66 * 9, 18 + 66 * 5,      18 + 66 * 12, 18 + 66 * 1};
    QImage strips[3];
    for (int s = 0; s < 3; ++s)
        strips[s] = stripPicture(symbols, patterns[s]);
    for (int w = 0; w < 9; ++w) {
        const int x = 170 + 80 * (w % 3), y = 67 + 112 * (w / 3);
        sunkenFrame(p, x, y, x + 64, y + 96);
        p.drawImage(x, y, strips[stripOf[w]], 0, offsets[w], 64, 96);
    }
    const QPoint indicators[8] = {{410, 106}, {410, 218}, {410, 330}, {188, 403},
                                  {268, 403}, {348, 403}, {410, 403}, {410, 27}};
    const int lineBets[8] = {1, 2, 3, 4, 5, 8, 0, 6};
    for (int k = 0; k < 8; ++k)
        p.drawImage(indicators[k], coins,
                    QRect(31 * (lineBets[k] / 5), 21 * (lineBets[k] % 5), 31, 21));

    bold.setPixelSize(11);
    p.setFont(bold);
    p.setPen(pal(14));
    const QFontMetrics fm(bold);
    const auto caption = [&](int x, int y, const char* t) { p.drawText(x, y + fm.ascent(), t); };
    digits(p, digitStrip, 458, 50, 4, "0.25", true);
    caption(458, 35, "Coin Value:");
    digits(p, digitStrip, 458, 100, 2, "0001000.00", false);
    caption(458, 85, "Credits:");
    digits(p, digitStrip, 512, 150, 2, "000042", false);
    caption(458, 150, "Spins:");
    digits(p, digitStrip, 538, 50, 2, "02.00", false);
    caption(538, 35, "Wager:");
    digits(p, digitStrip, 0, 50, 2, "0012.75", false);
    caption(5, 35, "Bonus Pool:");
    p.setPen(Qt::white);
    caption(3, 75 + 4, "To Win Pool:  3");
    caption(3, 154 + 4, "For Bonus:  6");
    caption(3, 280 + 4, "Win 3 FREE Spins");
    const auto lamp = [&](int x, int y, int s) {
        p.drawImage(x, y, lamps, 32 * (s % 4), 32 * (s / 4), 32, 32);
    };
    for (int x : {5, 35, 65})
        lamp(x, 96, 3);
    lamp(35, 177, 2);
    lamp(20, 209, 4);
    lamp(50, 209, 4);
    for (int x : {5, 35, 65})
        lamp(x, 241, 5);

    p.drawImage(472, 192, bet1);
    p.drawImage(472, 272, bet8);
    p.drawImage(472, 352, spin);
    p.drawImage(3, 312, logo);
    return img;
}

} // namespace kelto_art
