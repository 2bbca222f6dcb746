// The table window's construction: its frame, the controls and where they sit
// in each card mode, and the window load that opens the table.
#include "qorn/table_window.h"

#include "access.h"
#include "qorn/artwork.h"
#include "qorn/program.h"
#include "rules/blackjack.h"
#include "rules/state.h"
#include "table_places.h"

namespace qorn {

using rules::CardMode;
using rules::Table;

namespace {

// fromBgr takes its value in blue-green-red byte order, so 0xFF0000 is full blue and 0x0000FF is
// full red.
const raster::Rgb kBlue = raster::fromBgr(0xFF0000);
const raster::Rgb kWhite = raster::rgb(255, 255, 255);
const raster::Rgb kYellow = raster::fromBgr(0x00FFFF);
const raster::Rgb kRed = raster::fromBgr(0x0000FF);
const raster::Font kTableFont{"MS Sans Serif", 8.25, true};
const raster::Font kLabelFont{"MS Sans Serif", 12, true};
const raster::Font kMessageFont{"MS Sans Serif", 18, true};

// Both delays are in milliseconds: the demo hand appears half a second after the window shows, and
// the result message blinks every half second.
constexpr int kDemoDelayMs = 500;
constexpr int kBlinkMs = 500;

// The label is created with the window as its parent, and the widget tree owns it from then on.
// Every call site sets colour, font and alignment at once.
ui::Label* makeLabel(TableWindow* w, int x, int y, int width, int height, const std::string& text,
                     raster::Rgb colour, const raster::Font& font, ui::Align align) {
    auto* label = new ui::Label(w, x, y, width, height, text);
    label->setColour(colour);
    label->setFont(font);
    label->setAlign(align);
    // Labels never wrap: a total or a message stays on its line.
    label->setWordWrap(false);
    return label;
}

// Moves a widget up or down only; its left edge is kept, so a control's column survives a change
// of card mode.
void moveTop(QWidget* w, int top) {
    w->move(w->x(), top);
}

} // namespace

// The size before any card mode applies is given as a client size in twips, and the outer size is
// found by adding the frame allowance.
TableSize tableSizeAtStart() {
    // The form's client area, 8250 x 5445 twips.
    const QSize client(ui::twips(8250), ui::twips(5445));
    return {client + kFrameAllowance, client};
}

TableSize tableSizeOf(CardMode mode) {
    // The mode sizes are given as outer sizes, and the client is found by subtracting the frame
    // allowance; outerSize does the reverse. For example, small cards give an outer size of 554 x
    // 390.
    const QSize outer = mode == CardMode::Large ? QSize(750, 580) : QSize(554, 390);
    return {outer, outer - kFrameAllowance};
}

TableWindow::TableWindow()
    : ui::Window(tableSizeAtStart().client.width(), tableSizeAtStart().client.height()) {
    // The table is never the program's last window: closing it brings the opening back.
    setAttribute(Qt::WA_QuitOnClose, false);
    setCaption(ProgramName);
    rememberPlaceAs("table");
    setBorder(ui::Border::FixedSingle, false, false);
    setBackground(kBlue);
    setWindowIcon(artwork().windowIcon);
    font = kTableFont;
    // The order matters: describeControls names the Hint and Coach buttons and the coach note,
    // which buildCoach creates, as well as the controls that buildControls makes.
    buildControls();
    buildCoach();
    describeControls();

    // Window load.
    setHelpContext(kHelpTopic);
    demoTimer_.setInterval(kDemoDelayMs);
    demoTimer_.setSingleShot(true);
    demoTimer_.onTimer = [this] { ShowDemoHand(); };
    blinkTimer_.setInterval(kBlinkMs);
    blinkTimer_.onTimer = [this] { controls_.result->setVisible(!controls_.result->isVisible()); };
    // From here on the game routines draw on this window.
    rules::setTableView(this);
    rules::openTable();
    centreOnScreen();
    show();
    // The demo timer is single-shot and starts only after show, so ShowDemoHand runs once, half a
    // second after the window appears.
    demoTimer_.setEnabled(true);
}

TableWindow::~TableWindow() {
    rules::setTableView(nullptr);
}

void TableWindow::buildControls() {
    const Artwork& art = artwork();
    // Everything is first put at the small-card places; placeForMode later moves the controls to
    // the places of the current mode.
    const ModePlaces& p = kSmallPlaces;
    for (int i = 0; i < 8; ++i) {
        controls_.side[i] = new ui::PictureButton(this, p.sideLeft, p.sideTops[i], 64, 40);
        controls_.side[i]->setPicture(art.side[i]);
    }
    controls_.side[Quit]->onClick = [this] { quitTable(); };
    controls_.side[Help]->onClick = [this] { pressF1(); };
    controls_.side[Sound]->onClick = [this] { ToggleSound(); };
    // topUps_ gathers the credits added over the session; for example, going from 100 to 200 adds
    // 100. sessionSummary subtracts it so that added credits never count as winnings.
    controls_.side[Credits]->onClick = [this] {
        // Credits added are no winnings: the coach's summary leaves them out.
        const int before = rules::Program.Credits;
        play(rules::AddCredits);
        topUps_ += rules::Program.Credits - before;
    };
    controls_.side[Mode]->onClick = [this] { ToggleCardMode(); };
    // Each side button goes through play, which runs the game routine, applies rules waiting for a
    // hand to finish and refreshes the screen-reader readouts.
    controls_.side[DealButton]->onClick = [this] { play(rules::Deal); };
    controls_.side[BetOneButton]->onClick = [this] { play(rules::BetOne); };
    controls_.side[MaxBetButton]->onClick = [this] { play(rules::BetMax); };

    const int actionTop = ui::twips(4800);
    // The action buttons start hidden. A click goes through decide, so the coach judges the choice
    // against the buttons shown before the routine changes the hand.
    auto action = [&](int left, const raster::Picture& picture, ev::Action chosen,
                      void (*operation)()) {
        auto* b = new ui::PictureButton(this, left, actionTop, 32, 32);
        b->setPicture(picture);
        b->onClick = [this, chosen, operation] { decide(chosen, operation); };
        b->hide();
        return b;
    };
    controls_.hit = action(ui::twips(1200), art.hit, ev::Action::Hit, rules::Hit);
    controls_.stand = action(ui::twips(1920), art.stand, ev::Action::Stand, rules::Stand);
    controls_.doubleDown =
        action(ui::twips(2640), art.doubleDown, ev::Action::Double, rules::DoubleDown);
    controls_.split = action(ui::twips(3360), art.split, ev::Action::Split, rules::SplitPair);

    using ui::Align;
    // Heights are a little taller than the layout's measures so that descenders show.
    // The totals are right-aligned: their right edges stay exactly where the
    // form has them.
    controls_.dealerName =
        makeLabel(this, 24, 24, 62, 20, "Dealer", kWhite, kLabelFont, Align::Left);
    controls_.dealerTotal = makeLabel(this, 88, 22, 25, 22, "0", kYellow, kLabelFont, Align::Right);
    controls_.dealerBusted =
        makeLabel(this, 120, 24, 89, 20, "Busted", kRed, kLabelFont, Align::Centre);
    controls_.playerName =
        makeLabel(this, 24, 186, 65, 20, "Player", kWhite, kLabelFont, Align::Left);
    controls_.playerTotal =
        makeLabel(this, 88, 184, 25, 22, "0", kYellow, kLabelFont, Align::Right);
    controls_.playerBusted =
        makeLabel(this, 120, 186, 89, 20, "Busted", kRed, kLabelFont, Align::Centre);
    controls_.handTwo =
        makeLabel(this, 224, 186, 70, 20, "Hand 2", kWhite, kLabelFont, Align::Left);
    controls_.secondTotal =
        makeLabel(this, 296, 186, 25, 25, "0", kYellow, kLabelFont, Align::Right);
    controls_.secondBusted =
        makeLabel(this, 328, 186, 89, 20, "Busted", kRed, kLabelFont, Align::Centre);
    controls_.result = makeLabel(this, 120, 150, 337, 33, "", kYellow, kMessageFont, Align::Centre);
    controls_.coinsIn =
        makeLabel(this, 8, 0, 100, 16, "Coins In: 0", kWhite, kTableFont, Align::Left);
    controls_.credits =
        makeLabel(this, 340, 0, 115, 16, "Credits: 100", kWhite, kTableFont, Align::Right);
    controls_.rulesLine = makeLabel(this, 8, 0, 400, 16, "", raster::rgb(170, 210, 255),
                                    raster::Font{"MS Sans Serif", 8.25, false}, Align::Left);
    // showRulesLine fills in the text first, and placeRulesLine then sets its place for the
    // current card mode.
    showRulesLine();
    placeRulesLine();
    // Busted marks, the second hand's labels and the result all start hidden and are shown by the
    // game as a hand calls for them.
    for (ui::Label* hidden : {controls_.dealerBusted, controls_.playerBusted, controls_.handTwo,
                              controls_.secondTotal, controls_.secondBusted, controls_.result})
        hidden->hide();
}

void TableWindow::placeRulesLine() {
    // Only a LargeMode of 1 counts as large; any other value is laid out as small.
    const CardMode mode = Table.layout.LargeMode == 1 ? CardMode::Large : CardMode::Small;
    const int bottom = tableSizeOf(mode).client.height();
    // The rules line sits 18 pixels above the client bottom for the mode. It is 16 pixels narrower
    // than the distance from the left edge to the side buttons, which leaves an 8-pixel margin on
    // each side.
    controls_.rulesLine->setGeometry(8, bottom - 18, placesOf(Table.layout.LargeMode).sideLeft - 16,
                                     16);
}

QSize TableWindow::outerSize() const {
    // The reverse of tableSizeOf: the outer size is the current client plus the frame allowance.
    return QSize(clientWidth(), clientHeight()) + kFrameAllowance;
}

void TableWindow::placeForMode() {
    const ModePlaces& p = placesOf(Table.layout.LargeMode);
    for (int i = 0; i < 8; ++i)
        controls_.side[i]->move(p.sideLeft, p.sideTops[i]);
    for (auto* b : {controls_.stand, controls_.split, controls_.hit, controls_.doubleDown})
        moveTop(b, p.actionTop);
    // The result must be moved before placeReadouts below, because the result readout copies the
    // result label's geometry.
    moveTop(controls_.result, p.messageTop);
    for (auto* l : {controls_.playerName, controls_.playerTotal, controls_.playerBusted,
                    controls_.handTwo, controls_.secondTotal, controls_.secondBusted})
        moveTop(l, p.playerLabelsTop);
    // The second split hand's labels change column as well as row, since the large cards push hand
    // 2 further right.
    controls_.handTwo->move(p.handTwoLeft, controls_.handTwo->y());
    controls_.secondTotal->move(p.secondTotalLeft, controls_.secondTotal->y());
    controls_.secondBusted->move(p.secondBustedLeft, controls_.secondBusted->y());
    placeRulesLine();
    placeReadouts();
    // placeCoach puts the coach note on a spot clear of the cards in their new size, so it runs
    // after everything else has moved.
    placeCoach();
    // HIT and STAND follow the second split hand to its new column.
    if (Table.HandActive == 1 && Table.SplitMode == 1 && Table.SplitHand == 2)
        moveHitStand(rules::hitStandPlace(Table.layout, rules::ActionPlace::UnderSecondHand));
}

} // namespace qorn
