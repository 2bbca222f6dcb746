// Writes the blackjack program's button pictures, insurance chips and icons.
// Usage: qorn-art [output-folder] [--mock sheet.png]
// The output folder defaults to the source tree's assets/qorn; --mock also
// lays every picture out on its window's colours, for checking by eye.
#include "art.h"
#include "cli/cli.h"

#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <map>
#include <vector>

using namespace qornart;

namespace {

struct Named {
    QString file;
    QImage image;
};

std::vector<Named> allPictures() {
    std::vector<Named> out;
    // Table window: side column, then the action keys.
    out.push_back({"btn_quit", sideButton("Quit", Glyph::None)});
    out.push_back({"btn_help", sideButton("Help", Glyph::None)});
    out.push_back({"btn_sound", sideButton("Sound", Glyph::Speaker)});
    out.push_back({"btn_credits", sideButton("Credits", Glyph::DollarCoin)});
    out.push_back({"btn_mode", sideButton("Mode", Glyph::CardSizes)});
    out.push_back({"btn_deal", sideButton("Deal", Glyph::None)});
    out.push_back({"btn_bet1", sideButton("Bet $1", Glyph::None)});
    out.push_back({"btn_maxbet", sideButton("Max Bet", Glyph::None)});
    out.push_back({"act_stand", actionButton("STAND", QColor(200, 30, 30), 10, 0.72)});
    out.push_back({"act_hit", actionButton("HIT", QColor(30, 150, 40), 12)});
    out.push_back({"act_double", actionButton("2-X", QColor(225, 145, 0), 12)});
    out.push_back({"act_split", actionButton("SPLIT!", QColor(140, 50, 190), 10, 0.74)});
    // The coach's buttons beside the dealer's cards.
    out.push_back({"btn_hint", smallButton("Hint", 1, 62)});
    out.push_back({"btn_coach_off", smallSwitch("Coach", 1, 62, false)});
    out.push_back({"btn_coach_on", smallSwitch("Coach", 1, 62, true)});
    // Insurance dialog.
    for (int v = 0; v <= 10; ++v)
        out.push_back({QStringLiteral("chip_%1").arg(v), chip(v)});
    // Opening screen.
    out.push_back({"open_help", sideButton("Help", Glyph::Question)});
    out.push_back({"open_about", sideButton("About", Glyph::Exclamation)});
    out.push_back({"open_catalog", sideButton("Catalog", Glyph::OpenBook)});
    out.push_back({"open_quit", sideButton("Quit", Glyph::None)});
    out.push_back({"open_strategy", smallButton("Strategy", 2, 62)});
    out.push_back({"icon32", programIcon(32)});
    out.push_back({"icon64", programIcon(64)});
    return out;
}

void label(QPainter& p, int x, int y, const QString& text, const QColor& ink) {
    p.setFont(font(16));
    p.setPen(ink);
    p.drawText(x, y, text);
}

// The pictures in the places the windows give them, twips turned into pixels.
QImage mockSheet(const std::map<QString, QImage>& pics) {
    QImage sheet(1120, 400, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(192, 192, 192));
    QPainter p(&sheet);
    auto put = [&](int x, int y, const QString& name) { p.drawImage(x, y, pics.at(name)); };

    // Table window, 550 x 363.
    const QRect table(10, 10, 550, 363);
    p.fillRect(table, kTableBlue);
    label(p, table.x() + 24, table.y() + 40, "Dealer", Qt::white);
    label(p, table.x() + 24, table.y() + 202, "Player", Qt::white);
    const char* side[] = {"btn_quit", "btn_help", "btn_sound", "btn_credits",
                          "btn_mode", "btn_deal", "btn_bet1",  "btn_maxbet"};
    const int sideTops[] = {8, 52, 96, 140, 184, 232, 276, 320};
    for (int i = 0; i < 8; ++i)
        put(table.x() + 480, table.y() + sideTops[i], side[i]);
    const std::pair<int, const char*> keys[] = {
        {80, "act_hit"}, {128, "act_stand"}, {176, "act_double"}, {224, "act_split"}};
    for (auto [x, name] : keys)
        put(table.x() + x, table.y() + 320, name);

    // Insurance dialog, 192 x 191, green.
    const QRect insure(575, 10, 192, 191);
    p.fillRect(insure, kInsureGreen);
    const int lefts[] = {120, 840, 1560, 2280, 480, 1200, 1920, 120, 840, 1560, 2280};
    const int tops[] = {1080, 1080, 1080, 1080, 1680, 1680, 1680, 2280, 2280, 2280, 2280};
    p.setFont(font(13));
    p.setPen(QColor(255, 255, 0));
    p.drawText(QRect(insure.x() + 8, insure.y() + 8, 174, 49), Qt::AlignHCenter | Qt::TextWordWrap,
               "How much do you wish to bet that the dealer has 21?  ('0' for none).");
    for (int i = 0; i <= 10; ++i)
        put(insure.x() + lefts[i] / 15, insure.y() + tops[i] / 15,
            QStringLiteral("chip_%1").arg(i));

    // Opening screen, 331 x 207, with its divider line.
    const QRect opening(780, 10, 331, 207);
    p.fillRect(opening, kTableBlue);
    p.fillRect(opening.x() + 242, opening.y(), 3, opening.height(), QColor(192, 192, 192));
    p.setFont(font(11));
    p.setPen(Qt::white);
    p.drawText(QRect(opening.x(), opening.y(), 241, 17), Qt::AlignCenter,
               "Click on cards to begin");
    for (auto [x, y] : {std::pair{54, 25}, {84, 30}}) { // where the two cards lie
        p.setPen(QColor(40, 40, 40));
        p.setBrush(Qt::white);
        p.drawRect(opening.x() + x, opening.y() + y, 72, 97);
    }
    const char* open[] = {"open_help", "open_about", "open_catalog", "open_quit"};
    const int openTops[] = {160, 880, 1600, 2320};
    for (int i = 0; i < 4; ++i)
        put(opening.x() + 256, opening.y() + openTops[i] / 15, open[i]);

    // Icons on light and dark grounds.
    p.fillRect(575, 230, 200, 100, Qt::white);
    p.fillRect(780, 230, 200, 100, QColor(0, 128, 128));
    for (int x : {575, 780}) {
        put(x + 20, 264, "icon32");
        put(x + 90, 248, "icon64");
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    cli::setUp(parser, "qorn-art",
               "Draws the blackjack program's buttons, insurance chips and icons as PNG files.");
    const QCommandLineOption mockOption(
        "mock", "Also lays every picture out on its window's colours, for checking by eye.",
        "sheet.png");
    parser.addOption(mockOption);
    parser.addPositionalArgument("folder", "Where the pictures go (default: " QORN_OUT_DIR ").",
                                 "[folder]");
    cli::parse(parser, 0, 1);
    const QString dir = parser.positionalArguments().value(0, QStringLiteral(QORN_OUT_DIR));
    const QString mock = parser.value(mockOption);

    std::map<QString, QImage> pics;
    int failures = 0;
    for (const Named& n : allPictures()) {
        const QString path = dir + "/" + n.file + ".png";
        // Buttons and chips are opaque on their window's colour; only icons keep alpha.
        const QImage out =
            n.file.startsWith("icon") ? n.image : n.image.convertToFormat(QImage::Format_RGB32);
        if (!out.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
        pics[n.file] = n.image;
    }
    if (!mock.isEmpty() && !mockSheet(pics).save(mock, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(mock));
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
