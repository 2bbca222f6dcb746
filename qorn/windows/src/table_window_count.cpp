// The table's count: the Hi-Lo running count and the true count of the cards
// seen since the shoe was shuffled, on one line along the top edge between the
// coins and the credits, where no card or control ever lies.
#include "qorn/preferences.h"
#include "qorn/table_window.h"
#include "rules/layout.h"
#include "rules/state.h"

#include <algorithm>

namespace qorn {

namespace {

// Between "Coins In" (to x 108) and "Credits" (right-aligned from x 340, its
// words start past 380) in both card modes.
constexpr QRect kCountPlace{124, 0, 210, 16};

// The count is a note for the player, not a readout of the game: the coach's colour.
const raster::Rgb kCountColour = raster::rgb(255, 255, 160);

// Whether `card` has been dealt from the shoe since it was shuffled: the demo
// hand of an empty table shows cards that were never dealt.
bool dealt(std::int16_t card) {
    const auto first = rules::Program.Shoe.begin() + 1;
    return card != 0 && std::find(first, first + rules::Table.ShoePosition, card) !=
                            first + rules::Table.ShoePosition;
}

int cardsLeft() {
    return rules::Program.ShoeSize - rules::Table.ShoePosition;
}

} // namespace

void TableWindow::switchCount() {
    setCountShown(!countShown());
    showCount();
}

void TableWindow::showCount() {
    // A shuffle starts the count over (when the shoe ran dry in a hand, the
    // cards on the table stay used in the new shoe, and count in it).
    shoeCount_.follow(rules::Table.ShoePosition);
    // Every card dealt and face up counts once; the hole card once it is shown.
    const rules::Place hole = rules::dealerCardPlace(rules::Table.layout, 2);
    for (const rules::TableCard& c : rules::tableCards(rules::Table))
        if ((holeShown_ || c.place != hole) && dealt(c.card))
            shoeCount_.see(c.card);
    if (controls_.count == nullptr) {
        controls_.count = new ui::Label(this, kCountPlace.x(), kCountPlace.y(), kCountPlace.width(),
                                        kCountPlace.height());
        controls_.count->setFont(raster::Font{"MS Sans Serif", 8.25, true});
        controls_.count->setColour(kCountColour);
        controls_.count->setAlign(ui::Align::Left);
        controls_.count->setWordWrap(false);
        controls_.count->setAccessibleDescription("The Hi-Lo count; K hides it.");
    }
    const bool on = countShown();
    if (const std::string line = coach::countLine(shoeCount_.running(), cardsLeft());
        on && controls_.count->QLabel::text().toStdString() != line) {
        controls_.count->setText(line);
        controls_.count->repaint();
        // Told when it changes: every name given is read out.
        if (const QString said =
                QString::fromStdString(coach::countSpoken(shoeCount_.running(), cardsLeft()));
            controls_.count->accessibleName() != said)
            controls_.count->setAccessibleName(said);
    }
    controls_.count->setVisible(on);
}

std::string TableWindow::countText() const {
    return controls_.count != nullptr && controls_.count->isVisibleTo(this)
               ? controls_.count->QLabel::text().toStdString()
               : std::string();
}

} // namespace qorn
