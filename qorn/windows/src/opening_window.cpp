/*
 * Shows the program's opening screen: two spade cards drawn in paint, a caption that cycles every
 * two seconds, four side buttons and a strategy button. A click over the cards, or the Start key,
 * hides this window and opens one TableWindow; the table's onUnload shows this window again. Keys
 * come from openingKeyFor, and most of them press the matching button, so a key and a click take
 * the same path. Keys with no binding fall through to the base window, which handles F1. pressF1
 * relies on that by sending itself a synthetic F1.
 */
#include "qorn/opening_window.h"

#include "access.h"

#include "about/about_window.h"
#include "about/maker.h"
#include "cards/cards.h"
#include "core/text.h"
#include "qorn/artwork.h"
#include "qorn/history_window.h"
#include "qorn/keys.h"
#include "qorn/program.h"
#include "qorn/school.h"
#include "qorn/strategy_window.h"
#include "qorn/table_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

namespace qorn {

namespace {

const raster::Rgb kBlue = raster::fromBgr(0xFF0000);
const raster::Rgb kLightGrey = raster::fromBgr(0xC0C0C0);
// The caption changes every 2000 ms, so all four captions come round once in 8 seconds.
constexpr int kCaptionCycleMs = 2000;

// The jack of spades with the ace of spades over it.
constexpr std::int16_t kJackOfSpades = 50, kAceOfSpades = 40;

} // namespace

std::string firstCaption() {
    return about::makerName() + CrLf + "Presents";
}

// The four captions are rebuilt on each call and compared as whole strings. The fourth leads back
// to the first, and a caption not in the cycle is returned unchanged, which freezes the rotation.
std::string nextCaption(const std::string& caption) {
    const std::string cycle[4] = {
        firstCaption(),
        ProgramName + CrLf + "for Windows",
        about::captionNotice() + CrLf + "by " + about::makerName(),
        "To Play" + CrLf + "Click on Cards",
    };
    for (int i = 0; i < 4; ++i)
        if (caption == cycle[i])
            return cycle[(i + 1) % 4];
    return caption;
}

// Bounds are inclusive client pixels: x from 74 to 175 and y from 25 to 124.
bool overTheCards(int x, int y) {
    return x >= 74 && x <= 175 && y >= 25 && y <= 124;
}

Opening::Opening() : ui::Window(ui::twips(4965), ui::twips(3105)) {
    setCaption(ProgramName);
    rememberPlaceAs("opening");
    setBorder(ui::Border::FixedSingle, true, true);
    setBackground(kBlue);
    setWindowIcon(artwork().windowIcon);
    font = raster::Font{"MS Sans Serif", 8.25, true};

    clickPrompt =
        new ui::Label(this, 0, 0, ui::twips(3615), ui::twips(255), "Click on cards to begin");
    clickPrompt->setColour(raster::rgb(255, 255, 255));
    clickPrompt->setAlign(ui::Align::Centre);
    // A little wider than the layout's measure so that the program's title fits on one line.
    captionLabel = new ui::Label(this, 2, ui::twips(2160), 238, ui::twips(855));
    captionLabel->setColour(raster::fromBgr(0x00FFFF));
    captionLabel->setFont(raster::Font{"MS Sans Serif", 13.5, true});
    captionLabel->setAlign(ui::Align::Centre);
    captionLabel->setWordWrap(false);

    // Button tops are in twips, 720 apart.
    const int tops[4] = {160, 880, 1600, 2320};
    for (int i = 0; i < 4; ++i) {
        sideButtons[i] = new ui::PictureButton(this, ui::twips(3840), ui::twips(tops[i]), 64, 40);
        sideButtons[i]->setPicture(artwork().opening[i]);
    }
    // Button i shows artwork().opening[i], so these handlers must keep the artwork's order: help,
    // about, catalog, quit.
    sideButtons[0]->onClick = [this] { pressF1(); };
    sideButtons[1]->onClick = [this] { showAboutWindow(); };
    sideButtons[2]->onClick = [this] { about::showCatalog(this); };
    sideButtons[3]->onClick = [this] { close(); };
    strategyButton = new ui::PictureButton(this, 178, 104, 62, 22);
    strategyButton->setPicture(artwork().strategy);
    strategyButton->onClick = [this] { showStrategy(this); };
    describeControls();

    // Load.
    setHelpContext(kHelpTopic);
    // The first caption is set before the timer starts, so caption_ already holds a member of the
    // cycle that nextCaption can match.
    setCaptionText(firstCaption());
    captionTimer.setInterval(kCaptionCycleMs);
    // The timer reads caption_, not the label's text. The label's text has its carriage returns
    // removed and would no longer match any caption in the cycle.
    captionTimer.onTimer = [this] { setCaptionText(nextCaption(caption_)); };
    captionTimer.setEnabled(true);
    centreOnScreen();
}

Opening::~Opening() {
    // Deletes any table window still held when the opening screen is destroyed.
    delete table_.data();
}

void Opening::setCaptionText(const std::string& caption) {
    caption_ = caption;
    // caption_ keeps the CrLf form for matching, while the label is given the text without
    // carriage returns.
    captionLabel->setText(core::withoutCarriageReturns(caption));
}

void Opening::onPaint() {
    raster::Picture& s = surface();
    s.fill(background());
    // The divider between the cards and the buttons, 3 pixels wide.
    const int x = ui::twips(3640);
    raster::fillRect(s, x - 1, 0, x + 1, ui::twips(3120), kLightGrey);
    cards::DrawCard(s, 54, 25, kJackOfSpades);
    cards::DrawCard(s, 84, 30, kAceOfSpades);
    present();
}

void Opening::onMouseDown(int, int x, int y) {
    // Any mouse button counts; only the position is checked.
    if (overTheCards(x, y))
        openTable();
}

void Opening::keyPressEvent(QKeyEvent* e) {
    const std::optional<OpeningKey> key = openingKeyFor(e->key(), e->modifiers());
    if (!key) {
        ui::Window::keyPressEvent(e); // F1 and the window's own keys
        return;
    }
    e->accept();
    // Held keys are swallowed here, so holding Enter cannot act more than once.
    if (e->isAutoRepeat())
        return;
    switch (*key) {
    case OpeningKey::Start:
        // What a click on the cards does.
        openTable();
        break;
    case OpeningKey::Strategy:
        pressButton(strategyButton);
        break;
    case OpeningKey::History:
        showHistory(this);
        break;
    case OpeningKey::Rules:
        showTableRules(this);
        break;
    case OpeningKey::Drill:
        showStrategyDrill(this);
        break;
    case OpeningKey::CountDrill:
        showCountDrill(this);
        break;
    case OpeningKey::About:
        pressButton(sideButtons[1]);
        break;
    case OpeningKey::Catalog:
        pressButton(sideButtons[2]);
        break;
    case OpeningKey::Quit:
        pressButton(sideButtons[3]);
        break;
    }
}

void Opening::describeControls() {
    // Help's key is the literal "F1" because F1 is not in the opening key table; the base window
    // handles it.
    describeButton(sideButtons[0], "Help", "F1", "Opens the player's guide.");
    describeButton(sideButtons[1], "About", keyName(OpeningKey::About),
                   "Shows the program's name and version.");
    describeButton(sideButtons[2], "Catalog", keyName(OpeningKey::Catalog),
                   "Lists the maker's other games.");
    describeButton(sideButtons[3], "Quit", keyName(OpeningKey::Quit), "Ends the program.");
    describeButton(strategyButton, "Strategy", keyName(OpeningKey::Strategy),
                   "Shows the best play for every hand at the table's rules.");
    // The cards are drawn, not a control: the key that stands in for a click on them.
    const QString start =
        QString::fromStdString("Press " + keyName(OpeningKey::Start) + " to open the table.");
    clickPrompt->setAccessibleDescription(start);
    setAccessibleDescription(
        start + QString::fromStdString(" " + keyName(OpeningKey::History) +
                                       " shows the last session's history, " +
                                       keyName(OpeningKey::Rules) + " the table's rules, " +
                                       keyName(OpeningKey::Drill) + " the strategy drill, " +
                                       keyName(OpeningKey::CountDrill) + " the count drill."));
}

void Opening::openTable() {
    // Only one table at a time: while one is held, further clicks and Enter do nothing.
    if (table_)
        return;
    hide();
    table_ = new TableWindow();
    // The table deletes itself when closed, and its onUnload brings this screen back.
    table_->setAttribute(Qt::WA_DeleteOnClose);
    table_->onUnload = [this] { show(); };
}

void Opening::showAboutWindow() {
    about::showAbout(about::AboutInfo{"About " + ProgramName + " for Windows 95",
                                      ProgramName + " " + ProgramVersion, ProgramBlurb,
                                      iconOn(raster::rgb(192, 192, 192))},
                     this);
}

void Opening::pressF1() {
    setHelpContext(kHelpTopic);
    // The synthetic F1 is not in the opening key table, so keyPressEvent passes it to the base
    // window, which opens help at the context just set.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(this, &press);
}

} // namespace qorn
