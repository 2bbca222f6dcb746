// The coach at the table: Hint and Coach above the dealer's cards, the note
// beside the cards, the decisions noted as they are made, and the session summary.
#include "qorn/table_window.h"

#include "access.h"
#include "cards/cards.h"
#include "coach/chart.h"
#include "history/session_history.h"
#include "qorn/artwork.h"
#include "qorn/history_window.h"
#include "qorn/preferences.h"
#include "qorn/summary_window.h"
#include "rules/layout.h"
#include "rules/state.h"
#include "table_places.h"

#include <QPixmap>
#include <algorithm>
#include <array>

namespace qorn {

using rules::Table;

namespace {

// The coach's two buttons lie in the strip between the credit readout and
// the top of the dealer's cards, left of the side buttons: no card reaches
// there in either size, and no label, readout or other button lies there.
constexpr int kCoachButtonTop = 19;
constexpr QSize kCoachButton{62, 22};

// The note lies right of the dealer's cards under the buttons, or right of
// the player's cards when the dealer's have reached that far; it is as wide
// as the room left of the side buttons allows in each card mode.
int noteWidth(std::int16_t largeMode) {
    return largeMode == 1 ? 108 : 130;
}

// The places the note may take, by preference, each as tall as it may grow:
// down to the result message, or down to the action buttons.
std::array<QRect, 2> noteRooms(const rules::CardLayout& l) {
    const ModePlaces& p = placesOf(l.LargeMode);
    const int width = noteWidth(l.LargeMode);
    const int left = p.sideLeft - 8 - width;
    return {QRect(QPoint(left, l.DealerY + 2), QPoint(left + width - 1, p.messageTop - 5)),
            QRect(QPoint(left, l.PlayerY), QPoint(left + width - 1, p.actionTop - 5))};
}

// A card lying on the table, as a rectangle of the client area.
QRect cardArea(rules::Place at, std::int16_t largeMode) {
    return largeMode == 1 ? QRect(at.x, at.y, cards::kLargeCardWidth, cards::kLargeCardHeight)
                          : QRect(at.x, at.y, cards::kCardWidth, cards::kCardHeight);
}

raster::Picture loadPicture(const char* name) {
    artwork(); // registers the resources
    return raster::Picture::load(std::string(":/qorn/") + name + ".png");
}

} // namespace

void TableWindow::buildCoach() {
    coach_ = std::make_unique<coach::Coach>();
    sessionStart_ = rules::Program.Credits;
    // A new session at the table: the history's begins with it.
    playerSession().begin(rules::Program.Credits);
    if (HistoryWindow* open = openHistory())
        open->sessionChanged();
    controls_.hint = new ui::PictureButton(this, 0, 0, kCoachButton.width(), kCoachButton.height());
    controls_.hint->setPicture(loadPicture("btn_hint"));
    controls_.hint->onClick = [this] { showHint(); };
    controls_.coach =
        new ui::PictureButton(this, 0, 0, kCoachButton.width(), kCoachButton.height());
    controls_.coach->onClick = [this] { toggleCoach(); };
    controls_.coachNote = new ui::Label(this, 0, 0, 1, 1);
    controls_.coachNote->setFont(raster::Font{"MS Sans Serif", 8.25, false});
    controls_.coachNote->setColour(raster::rgb(255, 255, 160));
    controls_.coachNote->setBackgroundColour(raster::rgb(0, 0, 150));
    // A label made see-through keeps "no system background" when it is given a
    // colour; without the background it would show what was there before.
    controls_.coachNote->setAttribute(Qt::WA_NoSystemBackground, false);
    controls_.coachNote->setMargin(3);
    controls_.coachNote->setWordWrap(true);
    controls_.coachNote->setTextFormat(Qt::RichText);
    controls_.coachNote->hide();
    showCoachSwitch();
    placeCoach();
}

void TableWindow::placeCoach() {
    const int coachLeft = placesOf(Table.layout.LargeMode).sideLeft - 6 - kCoachButton.width();
    controls_.coach->move(coachLeft, kCoachButtonTop);
    controls_.hint->move(coachLeft - 4 - kCoachButton.width(), kCoachButtonTop);
    placeCoachNote();
}

void TableWindow::placeCoachNote() {
    // As tall as its text: every word shows; in the first of its places that
    // no card on the table covers, so that it never hides a card.
    const int width = noteWidth(Table.layout.LargeMode);
    const QSize size(width, controls_.coachNote->heightForWidth(width));
    const std::vector<rules::TableCard> onTable = rules::tableCards(Table);
    auto clear = [&](const QRect& note) {
        return std::none_of(onTable.begin(), onTable.end(), [&](const rules::TableCard& c) {
            return cardArea(c.place, Table.layout.LargeMode).intersects(note);
        });
    };
    const std::array<QRect, 2> rooms = noteRooms(Table.layout);
    QRect note(rooms[0].topLeft(), size);
    for (const QRect& room : rooms)
        if (clear(QRect(room.topLeft(), size))) {
            note = QRect(room.topLeft(), size);
            break;
        }
    controls_.coachNote->setGeometry(note);
}

void TableWindow::showCoachSwitch() {
    const bool on = coachOn();
    controls_.coach->setPicture(loadPicture(on ? "btn_coach_on" : "btn_coach_off"));
    // Screen readers hear it as a switch that is on or off, and when it flips.
    controls_.coach->setChecked(on);
}

void TableWindow::setCoachNote(const std::vector<std::string>& lines, const std::string& spoken) {
    // The first line names the hand (in bold), the second gives the advice.
    QString html;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromStdString(lines[i]).toHtmlEscaped();
        html += (i == 0   ? "<b>"
                 : i == 1 ? "<br><b><font color=\"#ffffff\">"
                          : "<br>") +
                QString(line).replace(QLatin1Char('-'), QChar(0x2212)) +
                (i == 0   ? "</b>"
                 : i == 1 ? "</font></b>"
                          : "");
    }
    controls_.coachNote->setText(html.toStdString());
    // Every name given is read out: a note is, even the same again (the same
    // mistake once more, a hint asked again), but a note already gone is not
    // taken away again at every play.
    if (const QString name = QString::fromStdString(spoken);
        !name.isEmpty() || !controls_.coachNote->accessibleName().isEmpty())
        controls_.coachNote->setAccessibleName(name);
    placeCoachNote();
    controls_.coachNote->setVisible(!lines.empty());
    // On the screen before the key that asked for it is done: the window
    // draws the table with its lamp and note now, and the note itself, which a
    // repaint of the table leaves out while it is only just shown.
    presentNow();
    if (controls_.coachNote->isVisible())
        controls_.coachNote->repaint();
}

int TableWindow::coachNoteBottom() const {
    return noteRooms(Table.layout)[0].bottom();
}

std::string TableWindow::coachNote() const {
    return controls_.coachNote->isVisible() ? controls_.coachNote->accessibleName().toStdString()
                                            : std::string();
}

coach::Offered TableWindow::offeredNow() const {
    auto shown = [this](QWidget* b) { return b->isVisibleTo(const_cast<TableWindow*>(this)); };
    return {shown(controls_.hit), shown(controls_.doubleDown), shown(controls_.split)};
}

void TableWindow::showHint() {
    if (const std::optional<coach::HandAdvice> advice = coach_->advise(Table, offeredNow())) {
        std::vector<std::string> lines = coach::hintLines(*advice);
        std::string spoken = coach::hintText(*advice);
        // With the count shown, the play for the cards actually left as well.
        if (const std::optional<coach::ShoePlay> left =
                countShown() ? shoePlayNow() : std::nullopt) {
            lines.push_back(coach::shoePlayText(*left));
            spoken += " " + lines.back();
        }
        setCoachNote(lines, spoken);
        return;
    }
    const std::string best = "With the best play each coin bet returns " +
                             coach::percent(coach::machineReturn()) + " on average.";
    setCoachNote({Table.HandActive == 1 ? "Nothing to decide now." : "No hand in play.", best},
                 best);
}

std::optional<coach::ShoePlay> TableWindow::shoePlayNow() {
    // The shoe is of whole decks; the engine plays the table's rules with as many.
    house::Rules rules = rules::houseRules();
    rules.decks = rules::Program.ShoeSize / house::kCardsInDeck;
    return coach_->adviseForShoe(Table, offeredNow(),
                                 coach::unseenOf(shoeCount_, rules::Program.ShoeSize), rules);
}

void TableWindow::toggleCoach() {
    setCoachOn(!coachOn());
    showCoachSwitch();
    setCoachNote(
        {coachOn() ? "Coach on: plays that are not the best are noted here." : "Coach off."},
        coachOn() ? "Coach on" : "Coach off");
}

void TableWindow::decide(ev::Action chosen, void (*operation)()) {
    const std::optional<coach::HandAdvice> advice = coach_->advise(Table, offeredNow());
    const std::optional<coach::Mistake> mistake =
        advice ? coach_->noteDecision(*advice, chosen) : std::nullopt;
    if (advice)
        noteJudged(mistake);
    // Noted at once, while the cards of the action are still being dealt; a
    // hint for the decision just made is out of date.
    if (mistake && coachOn())
        setCoachNote({mistake->hand, coach::mistakeText(*mistake)},
                     mistake->hand + ": " + coach::mistakeText(*mistake));
    else
        setCoachNote({}, "");
    play(operation);
}

void TableWindow::noteJudged(const std::optional<coach::Mistake>& mistake) {
    if (!coachOn())
        return;
    playerSession().noteDecision(mistake.has_value(), mistake ? mistake->credits : 0.0);
    if (HistoryWindow* open = openHistory())
        open->sessionChanged();
}

void TableWindow::handSettled(const rules::HandOutcome& outcome) {
    playerSession().addHand(outcome);
    if (HistoryWindow* open = openHistory())
        open->sessionChanged();
}

coach::Summary TableWindow::sessionSummary() const {
    // Coins bet and not yet settled are still the player's.
    const int now = rules::Program.Credits + Table.CoinsIn;
    return coach_->summary(now - sessionStart_ - topUps_);
}

void TableWindow::showSummary() {
    SummaryWindow summary(sessionSummary(), Table.HandActive == 1, this);
    summary.showModal();
}

} // namespace qorn
