/*
 * A fixed dialog that asks for the Win Stop Value: a wrapped explanation, a right-aligned caption,
 * a borderless text box and a default OK button, all placed in twips. The box always starts at "0"
 * and does not read any stored value. OK only hides the window, so whoever shows the dialog reads
 * the box afterwards.
 */
#include "display/winstop_dialog.h"

#include "display/drawing.h"

namespace display {

WinStopDialog::WinStopDialog(QWidget* owner) : ui::Window(ui::twips(7410), ui::twips(2280), owner) {
    setCaption("Win Stop Value");
    setBorder(ui::Border::FixedDialog, false, false);
    setBackground(paletteColour(9));
    auto* text =
        new ui::Label(this, ui::twips(120), ui::twips(120), ui::twips(5775), ui::twips(1575),
                      "If you would like the game to pause when you win over a certain amount on a "
                      "spin, then fill in "
                      "that value below.  For example:  if you would like the the game to pause "
                      "when you win $1,000 or "
                      "more on a spin, then fill in 1000 below.  If you do not want the game to "
                      "pause no matter how much "
                      "you win, then enter 0 below.");
    text->setFont(raster::Font{"MS Sans Serif", 9.75, false});
    text->setColour(paletteColour(15));
    auto* caption =
        new ui::Label(this, 0, ui::twips(1680), ui::twips(3615), ui::twips(615), "Win Stop Value:");
    caption->setFont(raster::Font{"MS Sans Serif", 18, true});
    caption->setColour(paletteColour(14));
    caption->setAlign(ui::Align::Right);
    caption->setWordWrap(false);
    // The box is kept in box_ so the caller can read what was typed once the dialog hides.
    box_ = new ui::TextBox(this, ui::twips(3720), ui::twips(1680), ui::twips(2175), ui::twips(495),
                           "0");
    box_->setFont(raster::Font{"MS Sans Serif", 13.5, true});
    box_->setBorderless(true);
    box_->setAlign(ui::Align::Right);
    // Selecting on focus lets the first keystroke replace the "0" instead of being appended to it.
    box_->setSelectOnFocus(true);
    ok_ = new ui::Button(this, ui::twips(6120), ui::twips(360), ui::twips(1215), ui::twips(1575),
                         "&OK");
    ok_->setFont(raster::Font{"MS Sans Serif", 13.5, true});
    ok_->setDefault(true);
    // Hiding rather than destroying keeps box_ and its text alive for the caller.
    ok_->onClick = [this] { hide(); };
    // Enter in the box goes through the same OK click, so it hides the dialog the same way.
    connect(box_, &QLineEdit::returnPressed, ok_, &QPushButton::click);
    // Focus goes to the box so that the player can type at once.
    box_->setFocus();
    centreOnScreen();
}

} // namespace display
