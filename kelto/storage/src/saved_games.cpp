#include "storage/saved_games.h"

#include "display/slots_window.h"
#include "engine/machine_state.h"
#include "engine/strips.h"
#include "storage/load_save_dialog.h"
#include "storage/options.h"
#include "storage/save_file.h"
#include "storage/saved_game.h"
#include "ui/numbers.h"
#include "ui/text.h"

#include <memory>

namespace storage {

using engine::Machine;

namespace {

SaveMessageSink& Sink() {
    static SaveMessageSink sink;
    return sink;
}

const char* const kUnchanged = "\n\nYour game has not been changed.";

void Tell(display::SlotsWindow& machine, const std::string& title, const std::string& text,
          ui::MessageIcon icon = ui::MessageIcon::Exclamation) {
    if (Sink())
        Sink()(title, text, icon);
    else
        ui::messageBox(&machine, title, text, icon);
}

std::string Count(std::int64_t n) {
    return ui::formatNumber(double(n), "#,##0");
}

std::string SlotWord(int slot) {
    return "slot #" + std::to_string(slot + 1);
}

void TellUnreadable(display::SlotsWindow& machine, const std::string& title) {
    Tell(machine, title, "The saved games file could not be read:\n" + SaveFileName() + kUnchanged);
}

// The steps of a load, in their order: the coin value change clears the last
// wager, so the saved one is set after it.
void Apply(display::SlotsWindow& machine, const SavedGame& g) {
    auto& m = Machine();
    m.Credits = g.Credits;
    m.TotalBets = g.TotalBets;
    m.BonusPool = g.BonusPool;
    m.SpinCount = g.SpinCount;
    BetAmountClick(machine, g.CoinValueIndex);
    SpinSpeedClick(machine, g.SpeedIndex);
    machine.BannerClick(g.BannerIndex);
    m.BonusNeedA = g.BonusNeedA;
    m.BonusNeedC = g.BonusNeedC;
    m.BonusNeedB = g.BonusNeedB;
    m.PoolNeed = g.PoolNeed;
    m.StatFreeSpinWon = g.StatFreeSpinWon;
    m.StatReserved = g.StatReserved;
    m.StatPoolWon = g.StatPoolWon;
    m.CardGameNet = g.CardGameNet;
    m.CreditsIn = g.CreditsIn;
    m.LastWager = g.LastWager;
    engine::BuildWheels();
}

} // namespace

void SetSaveMessageSink(SaveMessageSink sink) {
    Sink() = std::move(sink);
}

std::string SaveFileName() {
    const auto& m = Machine();
    return ui::pathIn(m.AppPath, ui::trimBlanks(m.ProgramInfo.FilePrefix) + ".SAV");
}

bool CreateSaveFile(display::SlotsWindow& machine) {
    const std::string path = SaveFileName();
    if (CreateSaveFileAt(path) == ui::FileError::None)
        return true;
    Tell(machine, "Saved Games",
         "The saved games file could not be created:\n" + path +
             "\n\nThe program folder may be read-only, or something that is not a file may have "
             "that "
             "name. Nothing can be loaded or saved." +
             kUnchanged);
    return false;
}

std::optional<std::array<std::string, 10>> ReadSlotNames(display::SlotsWindow& machine) {
    SlotNames read = ReadSlotNamesAt(SaveFileName());
    if (read.error != ui::FileError::None) {
        TellUnreadable(machine, "Saved Games");
        return std::nullopt;
    }
    for (auto& name : read.names)
        name = ui::fromWindows1252(name);
    return read.names;
}

bool SaveGameToSlot(display::SlotsWindow& machine, int slot, const std::string& name) {
    const char* const title = "Save a Game";
    if (slot < 0 || slot >= kSlotCount)
        return false;
    const SavedGame game =
        GameFromMachine(Machine(), ui::toWindows1252(name), CheckedIndex(machine.betAmountMenu()),
                        CheckedIndex(machine.bannerMenu()), CheckedIndex(machine.spinSpeedMenu()));
    const EncodedGame encoded = EncodeRecord(game);
    if (!encoded.record) {
        Tell(machine, title,
             "The game was not saved: " + encoded.problem +
                 "\n\nA saved game must read back exactly as it was played. The saved games file "
                 "has not "
                 "been changed.");
        return false;
    }

    const std::string path = SaveFileName();
    const SlotSaved saved = SaveSlotAt(path, slot, *encoded.record);
    if (saved.error == ui::FileError::ReadOnly) {
        Tell(machine, title,
             "The game was not saved: the saved games file is read-only:\n" + path +
                 "\n\nMake it writable to save into it. The file has not been changed.");
        return false;
    }
    if (saved.error == ui::FileError::Unwritable) {
        Tell(machine, title,
             "The game was not saved: the saved games file could not be written:\n" + path +
                 "\n\nThe program folder may be read-only or the disk full. The file has not been "
                 "changed.");
        return false;
    }
    if (saved.error != ui::FileError::None) {
        Tell(machine, title,
             "The game was not saved: the saved games file could not be read:\n" + path +
                 "\n\nThe file has not been changed.");
        return false;
    }
    // A short file was completed: say so unless the only slot it lacked is the one just saved.
    const bool onlyThisOne = saved.firstAdded == kSlotCount - 1 && slot == kSlotCount - 1;
    if (saved.existed && saved.firstAdded < kSlotCount && !onlyThisOne)
        Tell(machine, title,
             "The game was saved. The saved games file was only " + Count(saved.oldLength) +
                 " bytes long instead of " + Count(kSaveFileSize) + ", so slots #" +
                 std::to_string(saved.firstAdded + 1) + " to #" + std::to_string(kSlotCount) +
                 " were missing; the ones not saved into now hold new games.",
             ui::MessageIcon::Information);
    return true;
}

bool LoadSavedGame(display::SlotsWindow& machine, int slot) {
    const char* const title = "Load a Game";
    if (slot < 0 || slot >= kSlotCount)
        return false;
    const std::string path = SaveFileName();
    const SlotBytes read = ReadSlotAt(path, slot);
    if (read.error != ui::FileError::None) {
        TellUnreadable(machine, title);
        return false;
    }
    if (read.record.size() < std::size_t(kRecordSize)) {
        Tell(machine, title,
             "Game " + SlotWord(slot) + " is missing from the saved games file, which is only " +
                 Count(read.fileLength) + " bytes long instead of " + Count(kSaveFileSize) + ".\n" +
                 path + kUnchanged);
        return false;
    }
    const DecodedGame decoded = DecodeRecord(read.record);
    if (!decoded.game) {
        const std::string name = ui::fromWindows1252(SlotNameIn(read.record, 0));
        Tell(machine, title,
             "The saved game \"" + name + "\" in " + SlotWord(slot) +
                 " is damaged and cannot be loaded: " + decoded.problem + kUnchanged);
        return false;
    }
    Apply(machine, *decoded.game);
    return true;
}

void LoadSaveClick(display::SlotsWindow& machine, int index) {
    if (!CreateSaveFile(machine))
        return;
    const auto names = ReadSlotNames(machine);
    if (!names)
        return;
    auto& m = Machine();
    const auto mode = index == 1 ? SaveDialogMode::Save : SaveDialogMode::Load;
    auto dialog = std::make_unique<LoadSaveDialog>(mode, *names, &machine);
    m.LoadSlot = -1;
    if (mode == SaveDialogMode::Save) {
        dialog->onSave = [&machine](int slot, const std::string& name) {
            SaveGameToSlot(machine, slot, name);
        };
        dialog->showModal();
        return;
    }
    dialog->showModal();
    m.LoadSlot = std::int16_t(dialog->loadSlot());
    dialog.reset();
    if (m.LoadSlot >= 0)
        LoadSavedGame(machine, m.LoadSlot);
    machine.RedrawMachine();
}

} // namespace storage
