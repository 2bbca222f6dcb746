/*
 * Asks the player how much insurance to buy using eleven chip buttons, for 0 to 10 coins, placed
 * by the two position tables. A chip can be picked by a click or by a key: digits 0 to 9 and T go
 * through chipForKey to the matching button. A pick is passed to rules::insuranceChipClicked, and
 * the dialog records it in chosen_ and hides only when that call accepts it. The hint key does not
 * pick a chip; it calls onHint, and tellHint puts the answer in the question label's accessible
 * description.
 */
#include "qorn/insure_dialog.h"

#include "access.h"

#include "qorn/artwork.h"
#include "qorn/keys.h"
#include "rules/blackjack.h"

#include <QKeyEvent>

namespace qorn {

namespace {

// Chip places in twips, chips 0 to 10: four, three and four in a row.
constexpr int kChipLeft[11] = {120, 840, 1560, 2280, 480, 1200, 1920, 120, 840, 1560, 2280};
// Rows sit 600 twips apart; the middle row of three starts at 480, half a step in from the outer
// rows' 120.
constexpr int kChipTop[11] = {1080, 1080, 1080, 1080, 1680, 1680, 1680, 2280, 2280, 2280, 2280};

} // namespace

Insure::Insure(QWidget* owner) : ui::Window(ui::twips(2880), ui::twips(2865), owner) {
    setCaption("Insurance?");
    setBorder(ui::Border::FixedDialog, false, false);
    setBackground(raster::fromBgr(0x00C000));
    font = raster::Font{"MS Sans Serif", 9.75, true};
    question = new ui::Label(this, ui::twips(120), ui::twips(120), ui::twips(2610), ui::twips(735),
                             rules::kInsuranceQuestion);
    question->setColour(raster::fromBgr(0x00FFFF));
    question->setAlign(ui::Align::Centre);
    for (std::int16_t i = 0; i < rules::kInsuranceChips; ++i) {
        chips[i] =
            new ui::PictureButton(this, ui::twips(kChipLeft[i]), ui::twips(kChipTop[i]), 32, 32);
        chips[i]->setPicture(artwork().chips[i]);
        // i is captured by value, so each button reports its own chip number, not the loop's last
        // value.
        chips[i]->onClick = [this, i] { chipClicked(i); };
        describeChip(i);
    }
    setAccessibleDescription(QString::fromStdString("Keys: 0 to 9 and " + chipKeyName(10) +
                                                    " pick a chip; " + keyName(TableKey::Hint) +
                                                    " tells whether insurance pays."));
}

void Insure::describeChip(std::int16_t chip) {
    // Chip 0 means no insurance, and chip 1 takes the singular, so chip 3 reads "Insure 3 coins".
    const std::string name = chip == 0   ? std::string("No insurance")
                             : chip == 1 ? std::string("Insure 1 coin")
                                         : "Insure " + std::to_string(chip) + " coins";
    describeButton(chips[chip], name, chipKeyName(chip),
                   chip == 0
                       ? "Plays on without insurance."
                       : "Bets " + std::to_string(chip) + " on the dealer having 21, paid 2 to 1.");
}

void Insure::tellHint(const std::string& text) {
    question->setAccessibleDescription(QString::fromStdString(text));
}

void Insure::keyPressEvent(QKeyEvent* e) {
    // The hint key is checked before the chip keys. Held keys are still accepted, so they stop
    // here, but only the first press asks for a hint.
    if (isHintKey(e->key(), e->modifiers())) {
        e->accept();
        if (onHint && !e->isAutoRepeat())
            onHint();
        return;
    }
    const std::optional<int> chip = chipForKey(e->key(), e->modifiers());
    if (!chip) {
        // Keys that pick no chip go to the base window's own handling.
        ui::Window::keyPressEvent(e);
        return;
    }
    e->accept();
    if (!e->isAutoRepeat())
        pressButton(chips[std::size_t(*chip)]);
}

void Insure::chipClicked(std::int16_t chip) {
    // When the rules refuse the chip, the dialog stays open and chosen_ keeps its earlier value.
    if (rules::insuranceChipClicked(chip)) {
        chosen_ = chip;
        hide();
    }
}

} // namespace qorn
