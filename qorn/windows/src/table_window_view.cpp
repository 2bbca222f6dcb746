// The table window as the rules' view (rules::TableView): readouts, shown and
// hidden controls, cards drawn on the client area, the blinking result
// message, sounds, message boxes and the insurance dialog.
#include "qorn/table_window.h"

#include "cards/cards.h"
#include "core/files.h"
#include "core/sound.h"
#include "qorn/insure_dialog.h"
#include "qorn/preferences.h"
#include "qorn/program.h"
#include "rules/blackjack.h"
#include "rules/state.h"
#include "table_places.h"
#include "ui/dialogs.h"

#include <algorithm>

namespace qorn {

using rules::Control;
using rules::Readout;
using rules::Table;

void TableWindow::setReadout(Readout readout, std::string_view text) {
    ui::Label* label = nullptr;
    switch (readout) {
    case Readout::CoinsIn:
        label = controls_.coinsIn;
        break;
    case Readout::Credits:
        label = controls_.credits;
        break;
    case Readout::DealerTotal:
        label = controls_.dealerTotal;
        break;
    case Readout::PlayerTotal:
        label = controls_.playerTotal;
        break;
    case Readout::SecondHandTotal:
        label = controls_.secondTotal;
        break;
    }
    label->setText(std::string(text));
    label->repaint();
    tellReadouts();
}

QWidget* TableWindow::widgetOf(Control control) const {
    switch (control) {
    case Control::Stand:
        return controls_.stand;
    case Control::Hit:
        return controls_.hit;
    case Control::DoubleDown:
        return controls_.doubleDown;
    case Control::Split:
        return controls_.split;
    case Control::DealerBusted:
        return controls_.dealerBusted;
    case Control::PlayerBusted:
        return controls_.playerBusted;
    case Control::SecondHandBusted:
        return controls_.secondBusted;
    case Control::HandTwoLabel:
        return controls_.handTwo;
    case Control::SecondHandTotal:
        return controls_.secondTotal;
    }
    return nullptr;
}

void TableWindow::showControl(Control control) {
    widgetOf(control)->show();
    tellReadouts();
}

void TableWindow::hideControl(Control control) {
    widgetOf(control)->hide();
    tellReadouts();
}

void TableWindow::moveHitStand(rules::HitStandX x) {
    controls_.hit->move(x.hit, controls_.hit->y());
    controls_.stand->move(x.stand, controls_.stand->y());
    // 2-X keeps its distance from HIT: under the second split hand where the
    // table's rules let a split hand be doubled.
    controls_.doubleDown->move(x.hit + (ui::twips(2640) - ui::twips(1200)),
                               controls_.doubleDown->y());
    // They move when play passes to the other split hand.
    tellReadouts();
}

namespace {
bool atTheHole(rules::Place at) {
    return at == rules::dealerCardPlace(Table.layout, 2);
}
} // namespace

void TableWindow::drawCard(rules::Place at, std::int16_t card, rules::CardSize size) {
    cards::DrawTableCard(surface(), at.x, at.y, card, size == rules::CardSize::Double ? 1 : 0);
    present();
    // The coach's note makes way for a card dealt where it lies.
    if (controls_.coachNote->isVisible())
        placeCoachNote();
    // Turning the hole card up draws it face up where its back lay.
    if (atTheHole(at))
        holeShown_ = true;
    tellReadouts();
}

void TableWindow::drawCardBack(rules::Place at, rules::CardSize size) {
    cards::DrawTableCardBack(surface(), at.x, at.y, size == rules::CardSize::Double ? 1 : 0);
    present();
    if (atTheHole(at))
        holeShown_ = false;
    tellReadouts();
}

void TableWindow::clearTable() {
    surface().fill(background());
    present();
    holeShown_ = false;
    tellReadouts();
    // Only a new hand clears the table: its stake is the first bet, and the
    // coach's note of the last hand goes.
    pendingStake_ = Table.CoinsIn;
    setCoachNote({}, "");
}

void TableWindow::RepaintTable() {
    surface().fill(background());
    const std::int16_t large = Table.layout.LargeMode;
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

void TableWindow::setResultMessage(std::string_view text) {
    controls_.result->setText(std::string(text));
    tellReadouts();
}

void TableWindow::startBlinking() {
    controls_.result->hide();
    blinkTimer_.setEnabled(true);
    tellReadouts();
    // A settled hand counts in the coach's session.
    if (pendingStake_ > 0)
        coach_->noteHand(pendingStake_);
    pendingStake_ = 0;
}

void TableWindow::stopBlinking() {
    blinkTimer_.setEnabled(false);
    controls_.result->hide();
    tellReadouts();
}

void TableWindow::playSound(rules::Sound sound) {
    switch (sound) {
    case rules::Sound::Win:
        core::soundPlayer().playFile(core::pathIn(AppPath, "snd0.wav"), core::Wait::Async,
                                     core::Fallback::DefaultSound);
        break;
    case rules::Sound::Coin:
        core::soundPlayer().playFile(core::pathIn(AppPath, "snd1.wav"), core::Wait::Sync,
                                     core::Fallback::DefaultSound);
        break;
    case rules::Sound::Card:
        core::soundPlayer().playFile(core::pathIn(AppPath, "snd2.wav"), core::Wait::Sync,
                                     core::Fallback::DefaultSound);
        break;
    }
}

void TableWindow::PlayCardSound() {
    rules::playIfOn(rules::Sound::Card);
}

void TableWindow::showMessage(const std::string& title, const std::string& text) {
    ui::messageBox(this, title, text, ui::MessageIcon::Information);
}

std::int16_t TableWindow::runInsuranceDialog() {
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
    dialog.moveTo(client.x() + placesOf(Table.layout.LargeMode).sideLeft * z - outer.width() -
                      8 * z,
                  client.y() + (coachNoteBottom() + 4) * z);
    dialog.showModal();
    const std::int16_t chip = dialog.chosenChip();
    const std::optional<coach::Mistake> mistake = coach_->noteInsurance(advice, chip);
    noteJudged(mistake);
    if (mistake && coachOn())
        setCoachNote({mistake->hand, coach::mistakeText(*mistake)},
                     mistake->hand + ": " + coach::mistakeText(*mistake));
    else
        setCoachNote({}, "");
    return chip;
}

} // namespace qorn
