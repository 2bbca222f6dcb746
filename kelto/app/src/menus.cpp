#include "app/menus.h"

#include "about/about_window.h"
#include "cardgame/card_game.h"
#include "core/text.h"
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

using engine::Machine;

namespace {
const QString kCoachKey = QStringLiteral("coach");
} // namespace

void ConnectMenus(display::SlotsWindow& machine) {
    machine.onStats = [&machine] { display::ShowStats(&machine); };
    machine.onPayChart = [&machine] { display::ShowPayChart(&machine); };
    machine.onOdds = [&machine] { display::ShowOdds(&machine); };
    machine.onBannerText = [&machine] { display::BannerTextClick(&machine); };
    machine.onLoadSave = [&machine](int index) { LoadSaveClick(machine, index); };
    machine.onDouble = [&machine] { cardgame::ShowCardGame(&machine); };
    machine.onAbout = [&machine] {
        const auto& m = Machine();
        about::ShowAbout({"About " + core::trimBlanks(m.ProgramInfo.ShortName),
                          m.ProgramName + " " + m.ProgramVersion, m.ProgramBlurb,
                          display::Graphics().Icon},
                         &machine);
    };
    machine.onCatalog = [&machine] { about::ShowCatalog(&machine); };
    // The coach is remembered between runs beside the window places.
    const bool coach = ui::KeptSwitch(kCoachKey).on();
    cardgame::SetCoachShown(coach);
    machine.coachItem()->setChecked(coach);
    machine.onCoach = [](bool on) {
        cardgame::SetCoachShown(on);
        ui::KeptSwitch(kCoachKey).set(on);
    };
}

bool LoadGame(display::SlotsWindow& machine, int slot) {
    if (!storage::LoadSavedGame(slot))
        return false;
    machine.showLoadedGame();
    return true;
}

bool SaveGame(display::SlotsWindow& machine, int slot, const std::string& name) {
    return storage::SaveGameToSlot(slot, name);
}

void LoadSaveClick(display::SlotsWindow& machine, int index) {
    if (!storage::CreateSaveFile())
        return;
    const auto names = storage::ReadSlotNames();
    if (!names)
        return;
    auto& m = Machine();
    const auto mode = index == 1 ? display::SaveDialogMode::Save : display::SaveDialogMode::Load;
    auto dialog = std::make_unique<display::LoadSaveDialog>(mode, *names, &machine);
    m.LoadSlot = -1;
    if (mode == display::SaveDialogMode::Save) {
        dialog->onSave = [&machine](int slot, const std::string& name) {
            SaveGame(machine, slot, name);
        };
        dialog->showModal();
        return;
    }
    dialog->showModal();
    m.LoadSlot = std::int16_t(dialog->loadSlot());
    dialog.reset();
    if (m.LoadSlot >= 0)
        LoadGame(machine, m.LoadSlot);
    machine.RedrawMachine();
}

} // namespace app
