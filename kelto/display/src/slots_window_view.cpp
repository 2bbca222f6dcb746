/*
 * Carries out the engine's requests on the machine window: enabling menus and buttons, swapping
 * button faces, the Bonus Spin label, the banner and message boxes. showPayoffs and
 * askWinStopValue each open a modal window that is owned only for the call, then repaint or read
 * once it closes.
 */
#include "display/slots_window.h"

#include "display/banner.h"
#include "display/drawing.h"
#include "display/graphics.h"
#include "display/payoffs_window.h"
#include "display/winstop_dialog.h"
#include "engine/machine_state.h"
#include "storage/banner_file.h"
#include "ui/dialogs.h"

// What the machine window does for the engine: enabling, faces, labels, the
// banner, message boxes and the modal Payoffs and Win Stop windows.
namespace display {

// Each button has three faces, indexed by ButtonFace; any button other than Bet 1 and Bet 8 gets
// the Spin faces.
const std::array<raster::Picture, 3>& SlotsWindow::facesOf(engine::MachineButton b) {
    switch (b) {
    case engine::MachineButton::Bet1:
        return Graphics().Bet1;
    case engine::MachineButton::Bet8:
        return Graphics().Bet8;
    default:
        return Graphics().spin;
    }
}

void SlotsWindow::setMenusEnabled(bool enabled) {
    // The Auto Play menu is not in this list and keeps its state.
    for (ui::Menu* m : {file_, options_, bank_, help_})
        m->setEnabled(enabled);
}

void SlotsWindow::setButtonsEnabled(bool enabled) {
    for (auto* b : buttons_)
        b->setEnabled(enabled);
}

void SlotsWindow::setButtonFace(engine::MachineButton button, engine::ButtonFace face) {
    buttons_[int(button)]->setPicture(facesOf(button)[int(face)]);
}

void SlotsWindow::showBonusSpinLabel(bool shown) {
    // Showing resets the text and uses palette index 14, not the 12 the label was built with.
    if (shown) {
        bonusSpin_->setText("Bonus Spin");
        bonusSpin_->setColour(paletteColour(14));
        bonusSpin_->show();
    } else {
        bonusSpin_->hide();
    }
}

void SlotsWindow::setAutoSpinTicked(bool ticked) {
    autoSpin_->setChecked(ticked);
}

void SlotsWindow::loadBannerText() {
    if (!storage::LoadBannerText())
        ui::messageBox(this, "Banner Text",
                       "The banner file " + storage::bannerFilePath() +
                           " could not be read.  The banner keeps its text.",
                       ui::MessageIcon::Exclamation);
}

void SlotsWindow::ClearBanner() {
    banner_->clear();
}

void SlotsWindow::restartBannerIfOn() {
    // Banner choice 0 is On; the ticker resumes from where it stopped.
    if (engine::machineState().choices.banner == 0)
        banner_->timer.setEnabled(true);
}

void SlotsWindow::showMessage(const std::string& title, const std::string& text,
                              engine::MessageIcon icon) {
    ui::messageBox(this, title, text,
                   icon == engine::MessageIcon::Exclamation ? ui::MessageIcon::Exclamation
                                                            : ui::MessageIcon::Information);
}

void SlotsWindow::showPayoffs() {
    auto window = std::make_unique<PayoffsWindow>(this);
    // The machine window's onDouble is handed on, so Double runs the handler wired to it.
    window->onDouble = onDouble;
    window->showModal();
    // The Payoffs window covered the machine; uncovering it repaints it from the state.
    RedrawMachine();
}

std::string SlotsWindow::askWinStopValue() {
    auto dialog = std::make_unique<WinStopDialog>(this);
    dialog->showModal();
    return dialog->text();
}

} // namespace display
