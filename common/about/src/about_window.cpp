#include "about/about_window.h"

#include "about/maker.h"
#include "core/text.h"

#include <QFontMetrics>
#include <algorithm>
#include <memory>

#ifdef ABOUT_HAS_ICONS
static void initAboutResources() {
    Q_INIT_RESOURCE(about);
}
#else
static void initAboutResources() {}
#endif

namespace about {

namespace {

// One tab stop past the widest caption before a tab, so that every value after
// its caption's single tab starts in the same column.
qreal valueColumn(const std::string& text, const QFontMetrics& metrics) {
    int widest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::size_t tab = text.find('\t', start);
        if (tab < end)
            widest = std::max(widest, metrics.horizontalAdvance(
                                          QString::fromStdString(text.substr(start, tab - start))));
        start = end + 1;
    }
    return widest + metrics.horizontalAdvance(QStringLiteral("  "));
}

} // namespace

double aboutTitlePoints(const std::string& nameVersion) {
    return core::trimBlanks(nameVersion).size() > 20 ? 8.0 : 12.0;
}

// Laid out in twips: frames at 120, buttons 1335 x 735.
AboutWindow::AboutWindow(const AboutInfo& info, QWidget* owner)
    : ui::Window(ui::twips(6540), ui::twips(4695), owner), info_(info) {
    setCaption(info.caption);
    setBorder(ui::Border::FixedDialog, false, false);
    setBackground(raster::rgb(192, 192, 192));
    setIconPicture(info.icon);
    font = raster::Font{"MS Sans Serif", 9.75, false};

    const int f1x = ui::twips(120), f1y = ui::twips(120);
    new ui::Frame(this, f1x, f1y, ui::twips(4695), ui::twips(4455));
    for (int i = 0; i < 2; ++i) {
        auto* icon = new ui::PictureBox(this, f1x + ui::twips(i == 0 ? 120 : 4080),
                                        f1y + ui::twips(240), ui::twips(480), ui::twips(480));
        icon->setPicture(info.icon);
    }
    title_ = new ui::Label(this, f1x + ui::twips(600), f1y + ui::twips(240), ui::twips(3495),
                           ui::twips(375), info.nameVersion);
    title_->setFont(raster::Font{"MS Sans Serif", aboutTitlePoints(info.nameVersion), true});
    title_->setAlign(ui::Align::Centre);
    text_ = new ui::TextArea(this, f1x + ui::twips(120), f1y + ui::twips(960), ui::twips(4455),
                             ui::twips(3375));
    text_->setReadOnly(true);
    text_->setFont(raster::Font{"MS Sans Serif", 9.75, false});
    QPalette pal = text_->palette();
    pal.setColor(QPalette::Base, ui::qcolour(raster::fromBgr(0x808000)));
    pal.setColor(QPalette::Text, ui::qcolour(raster::rgb(255, 255, 255)));
    text_->setPalette(pal);

    const int f2x = ui::twips(4920), f2y = ui::twips(120);
    new ui::Frame(this, f2x, f2y, ui::twips(1575), ui::twips(4455));
    const char* captions[4] = {"&Program", "&Company", "&Internet", "&OK"};
    for (int i = 0; i < 4; ++i) {
        buttons_[i] = new ui::Button(this, f2x + ui::twips(120), f2y + ui::twips(480 + 960 * i),
                                     ui::twips(1335), ui::twips(735), captions[i]);
        buttons_[i]->setFont(raster::Font{"MS Sans Serif", 9.75, false});
    }
    buttons_[0]->onClick = [this] { showPage(Page::Program); };
    buttons_[1]->onClick = [this] { showPage(Page::Company); };
    buttons_[2]->onClick = [this] { showPage(Page::Internet); };
    buttons_[3]->onClick = [this] { hide(); };
    buttons_[3]->setDefault(true);
    buttons_[3]->setFocus();
    setEscapeButton(buttons_[3]);
    showPage(Page::Program);
    centreOnScreen();
}

void AboutWindow::showPage(Page page) {
    switch (page) {
    case Page::Program:
        text_->setText(core::withoutCarriageReturns(info_.blurb));
        break;
    case Page::Company: {
        const std::string text = core::withoutCarriageReturns(companyText());
        text_->setTabStopDistance(valueColumn(text, text_->fontMetrics()));
        text_->setText(text);
        break;
    }
    case Page::Internet:
        text_->setText(core::withoutCarriageReturns(internetText()));
        break;
    }
}

void showAbout(const AboutInfo& info, QWidget* owner) {
    auto window = std::make_unique<AboutWindow>(info, owner);
    window->showModal();
}

std::vector<CatalogEntry> catalogEntries() {
    initAboutResources();
    return {
        {"Kelto Video Slots",
         "Kelto is a nine-wheel video slot machine with eight pay lines, wild stars, a growing "
         "bonus "
         "pool, free bonus spins, Auto Spin and a Double or Nothing card game after every win.",
         raster::Picture::load(":/about/kelto-icon.png")},
        {"ZUNO Video Blackjack",
         "ZUNO Video Blackjack deals from a two-deck shoe against the dealer, with double down, "
         "splitting, insurance, automatic re-bets and a choice of small or large cards.",
         raster::Picture::load(":/about/qorn-icon.png")},
    };
}

namespace {
constexpr int kRowTop = 44, kRowHeight = 44, kListLeft = 12, kListWidth = 220;
}

CatalogWindow::CatalogWindow(QWidget* owner)
    : ui::Window(540, 250, owner), entries_(catalogEntries()) {
    setCaption("Catalog");
    setBorder(ui::Border::FixedDialog, false, true);
    setBackground(raster::rgb(0, 0, 128));
    font = raster::Font{"MS Sans Serif", 9.75, true};
    auto* heading = new ui::Label(this, 12, 10, 516, 24, makerName() + " programs");
    heading->setColour(raster::rgb(255, 255, 0));
    heading->setFont(raster::Font{"MS Sans Serif", 12, true});
    description_ = new ui::TextArea(this, 244, kRowTop, 284, 150);
    description_->setReadOnly(true);
    auto* hint = new ui::Label(this, 12, kRowTop + kRowHeight * int(entries_.size()) + 8, 220, 40,
                               "Click a program to read about it.");
    hint->setColour(raster::rgb(255, 255, 255));
    hint->setFont(raster::Font{"MS Sans Serif", 8.25, false});
    auto* ok = new ui::Button(this, 448, 208, 80, 30, "&OK");
    ok->setDefault(true);
    ok->onClick = [this] { hide(); };
    setEscapeButton(ok);
    select(0);
    centreOnScreen();
}

void CatalogWindow::select(int index) {
    if (index < 0 || index >= int(entries_.size()))
        return;
    selected_ = index;
    description_->setText(entries_[index].name + "\n\n" + entries_[index].description);
    refresh();
}

void CatalogWindow::onPaint() {
    raster::Picture& s = surface();
    s.fill(background());
    for (int i = 0; i < int(entries_.size()); ++i) {
        int top = kRowTop + i * kRowHeight;
        if (i == selected_)
            raster::fillRect(s, kListLeft, top, kListLeft + kListWidth - 1, top + kRowHeight - 5,
                             raster::rgb(0, 0, 255));
        if (!entries_[i].icon.isNull())
            raster::blit(s, kListLeft + 4, top + 4, 32, 32, entries_[i].icon, 0, 0);
        raster::drawText(s, kListLeft + 44, top + 12, entries_[i].name,
                         raster::Font{"MS Sans Serif", 9.75, true}, raster::rgb(255, 255, 255));
    }
}

void CatalogWindow::onMouseDown(int, int x, int y) {
    if (x < kListLeft || x >= kListLeft + kListWidth || y < kRowTop)
        return;
    select((y - kRowTop) / kRowHeight);
}

void showCatalog(QWidget* owner) {
    auto window = std::make_unique<CatalogWindow>(owner);
    window->showModal();
}

} // namespace about
