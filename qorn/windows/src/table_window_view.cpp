// The table window as the rules' view (rules::TableView): readouts, shown and
// hidden controls, cards drawn on the client area, the blinking result
// message, sounds, message boxes and the insurance dialog.
#include "qorn/table_window.h"

#include "cards/cards.h"
#include "qorn/insure_dialog.h"
#include "qorn/preferences.h"
#include "qorn/program.h"
#include "rules/blackjack.h"
#include "rules/state.h"
#include "table_places.h"
#include "ui/dialogs.h"
#include "ui/files.h"
#include "ui/sound.h"

#include <algorithm>

namespace qorn {

using rules::Control;
using rules::Readout;
using rules::Table;

void ZUNO::setReadout(Readout readout, std::string_view text) {
    ui::Label* label = nullptr;
    switch (readout) {
    case Readout::CoinsIn:
        label = CoinsInLabel;
        break;
    case Readout::Credits:
        label = CreditsLabel;
        break;
    case Readout::DealerTotal:
        label = Label4;
        break;
    case Readout::PlayerTotal:
        label = Label5;
        break;
    case Readout::SecondHandTotal:
        label = Label9;
        break;
    }
    label->setText(std::string(text));
    label->repaint();
    tellReadouts();
}

QWidget* ZUNO::widgetOf(Control control) const {
    switch (control) {
    case Control::Stand:
        return Image1;
    case Control::Hit:
        return Image3;
    case Control::DoubleDown:
        return Image4;
    case Control::Split:
        return Image2;
    case Control::DealerBusted:
        return Label6;
    case Control::PlayerBusted:
        return Label7;
    case Control::SecondHandBusted:
        return Label10;
    case Control::HandTwoLabel:
        return Label8;
    case Control::SecondHandTotal:
        return Label9;
    }
    return nullptr;
}

void ZUNO::showControl(Control control) {
    widgetOf(control)->show();
    tellReadouts();
}

void ZUNO::hideControl(Control control) {
    widgetOf(control)->hide();
    tellReadouts();
}

void ZUNO::moveHitStand(rules::HitStandX x) {
    Image3->move(x.hit, Image3->y());
    Image1->move(x.stand, Image1->y());
    // They move when play passes to the other split hand.
    tellReadouts();
}

namespace {
bool atTheHole(rules::Place at) {
    return at == rules::dealerCardPlace(Table.Layout, 2);
}
} // namespace

void ZUNO::drawCard(rules::Place at, std::int16_t card, rules::CardSize size) {
    cards::DrawTableCard(surface(), at.x, at.y, card, size == rules::CardSize::Double ? 1 : 0);
    present();
    // The coach's note makes way for a card dealt where it lies.
    if (CoachNote->isVisible())
        placeCoachNote();
    // Turning the hole card up draws it face up where its back lay.
    if (atTheHole(at))
        holeShown_ = true;
    tellReadouts();
}

void ZUNO::drawCardBack(rules::Place at, rules::CardSize size) {
    cards::DrawTableCardBack(surface(), at.x, at.y, size == rules::CardSize::Double ? 1 : 0);
    present();
    if (atTheHole(at))
        holeShown_ = false;
    tellReadouts();
}

void ZUNO::clearTable() {
    surface().fill(background());
    present();
    holeShown_ = false;
    tellReadouts();
    // Only a new hand clears the table: its stake is the first bet, and the
    // coach's note of the last hand goes.
    pendingStake_ = Table.CoinsIn;
    setCoachNote({}, "");
}

void ZUNO::RepaintTable() {
    surface().fill(background());
    const std::int16_t large = Table.Layout.LargeMode;
    for (const rules::TableCard& c : rules::tableCards(Table)) {
        // A hole card turned up before the hand is settled (the dealer's blackjack
        // after the insurance question) stays up.
        if (c.face == rules::CardFace::Down && !(holeShown_ && atTheHole(c.place)))
            cards::DrawTableCardBack(surface(), c.place.x, c.place.y, large);
        else
            cards::DrawTableCard(surface(), c.place.x, c.place.y, c.card, large);
    }
    present();
    tellReadouts();
}

void ZUNO::setResultMessage(std::string_view text) {
    Mess->setText(std::string(text));
    tellReadouts();
}

void ZUNO::startBlinking() {
    Mess->hide();
    Timer2.setEnabled(true);
    tellReadouts();
    // A settled hand counts in the coach's session.
    if (pendingStake_ > 0)
        coach_->noteHand(pendingStake_);
    pendingStake_ = 0;
}

void ZUNO::stopBlinking() {
    Timer2.setEnabled(false);
    Mess->hide();
    tellReadouts();
}

void ZUNO::playSound(rules::Sound sound) {
    switch (sound) {
    case rules::Sound::Win:
        ui::soundPlayer().playFile(ui::pathIn(AppPath, "snd0.wav"), ui::Wait::Async,
                                   ui::Fallback::DefaultSound);
        break;
    case rules::Sound::Coin:
        ui::soundPlayer().playFile(ui::pathIn(AppPath, "snd1.wav"), ui::Wait::Sync,
                                   ui::Fallback::DefaultSound);
        break;
    case rules::Sound::Card:
        ui::soundPlayer().playFile(ui::pathIn(AppPath, "snd2.wav"), ui::Wait::Sync,
                                   ui::Fallback::DefaultSound);
        break;
    }
}

void ZUNO::PlayCardSound() {
    rules::playIfOn(rules::Sound::Card);
}

void ZUNO::showMessage(const std::string& title, const std::string& text) {
    ui::messageBox(this, title, text, ui::MessageIcon::Information);
}

std::int16_t ZUNO::runInsuranceDialog() {
    Insure dialog(this);
    const coach::InsuranceAdvice advice = coach_->adviseInsurance(Table);
    dialog.onHint = [this, &dialog, advice] {
        const std::string text = coach::insuranceText(advice);
        setCoachNote({"Insurance", text}, text);
        dialog.tellHint(text);
    };
    // Between the cards and the side buttons, so that neither is covered.
    // In screen pixels: the table's places and the dialog each at their zoom.
    const QPoint client = shownClient()->mapToGlobal(QPoint(0, 0));
    const int z = zoom();
    const QSize outer =
        QSize(dialog.clientWidth(), dialog.clientHeight()) * dialog.zoom() + kFrameAllowance;
    // Below the coach's note, which answers the hint about insurance.
    dialog.moveTo(client.x() + placesOf(Table.Layout.LargeMode).sideLeft * z - outer.width() -
                      8 * z,
                  client.y() + (coachNoteBottom() + 4) * z);
    dialog.showModal();
    const std::int16_t chip = dialog.chosenChip();
    const std::optional<coach::Mistake> mistake = coach_->noteInsurance(advice, chip);
    if (mistake && coachOn())
        setCoachNote({mistake->hand, coach::mistakeText(*mistake)},
                     mistake->hand + ": " + coach::mistakeText(*mistake));
    else
        setCoachNote({}, "");
    return chip;
}

} // namespace qorn
