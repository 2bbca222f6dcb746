/*
 * Connects each menu callback of the machine window to the window or dialog it opens, and runs
 * File > Load and Save through the saved-games storage. connectMenus also restores the Auto Spin
 * limits and the kept coach switch, setting both the card game and the menu check from it.
 * loadSaveClick ensures the save file exists, reads the slot names and opens a modal dialog. Save
 * writes from the dialog's callback; Load reads the chosen slot only after the dialog has closed.
 */
#include "app/menus.h"

#include "about/about_window.h"
#include "cardgame/card_game.h"
#include "core/text.h"
#include "display/autospin_dialog.h"
#include "display/banner_dialog.h"
#include "display/graphics.h"
#include "display/load_save_dialog.h"
#include "display/odds_window.h"
#include "display/paychart_window.h"
#include "display/slots_window.h"
#include "display/stats_window.h"
#include "engine/machine_state.h"
#include "storage/saved_games.h"
#include "ui/places.h"

#include <memory>

namespace app {

using engine::machineState;

namespace {
// Settings key for the coach choice, read and written through ui::KeptSwitch.
const QString kCoachKey = QStringLiteral("coach");
} // namespace

void connectMenus(display::SlotsWindow& machine) {
    machine.onStats = [&machine] { display::showStats(&machine); };
    machine.onPayChart = [&machine] { display::showPayChart(&machine); };
    machine.onOdds = [&machine] { display::showOdds(&machine); };
    machine.onBannerText = [&machine] { display::bannerTextClick(&machine); };
    machine.onLoadSave = [&machine](int index) { loadSaveClick(machine, index); };
    machine.onDouble = [&machine] { cardgame::showCardGame(&machine); };
    machine.onAbout = [&machine] {
        const auto& m = machineState();
        about::showAbout({"About " + core::trimBlanks(m.ProgramInfo.ShortName),
                          m.ProgramName + " " + m.ProgramVersion, m.ProgramBlurb,
                          display::Graphics().icon},
                         &machine);
    };
    machine.onCatalog = [&machine] { about::showCatalog(&machine); };
    // The player's Auto Spin limits, kept from the last run.
    display::restoreAutoSpinSettings();
    // The coach is remembered between runs beside the window places.
    const bool coach = ui::KeptSwitch(kCoachKey).on();
    cardgame::setCoachShown(coach);
    machine.coachItem()->setChecked(coach);
    // Captures nothing: each toggle is applied to the card game and stored at once.
    machine.onCoach = [](bool on) {
        cardgame::setCoachShown(on);
        ui::KeptSwitch(kCoachKey).set(on);
    };
}

bool loadGame(display::SlotsWindow& machine, int slot) {
    // On failure the machine is not redrawn with loaded choices.
    if (!storage::LoadSavedGame(slot))
        return false;
    machine.showLoadedGame();
    return true;
}

bool saveGame(display::SlotsWindow& machine, int slot, const std::string& name) {
    return storage::SaveGameToSlot(slot, name);
}

void loadSaveClick(display::SlotsWindow& machine, int index) {
    if (!storage::CreateSaveFile())
        return;
    const auto names = storage::readSlotNames();
    if (!names)
        return;
    auto& m = machineState();
    // Any index other than 1 opens the dialog in Load mode.
    const auto mode = index == 1 ? display::SaveDialogMode::Save : display::SaveDialogMode::Load;
    auto dialog = std::make_unique<display::LoadSaveDialog>(mode, *names, &machine);
    // -1 means no slot chosen; a Save returns with it still -1.
    m.LoadSlot = -1;
    if (mode == display::SaveDialogMode::Save) {
        dialog->onSave = [&machine](int slot, const std::string& name) {
            saveGame(machine, slot, name);
        };
        dialog->showModal();
        return;
    }
    dialog->showModal();
    // A negative slot skips the load, but the machine is redrawn either way.
    m.LoadSlot = std::int16_t(dialog->loadSlot());
    dialog.reset();
    if (m.LoadSlot >= 0)
        loadGame(machine, m.LoadSlot);
    machine.RedrawMachine();
}

} // namespace app
