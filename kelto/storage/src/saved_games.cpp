#include "storage/saved_games.h"

#include "core/numbers.h"
#include "core/text.h"
#include "engine/game_record.h"
#include "engine/machine_state.h"
#include "engine/machine_view.h"
#include "storage/files_folder.h"
#include "storage/save_file.h"
#include "storage/saved_game.h"

namespace storage {

using engine::Machine;

namespace {

const char* const kUnchanged = "\n\nYour game has not been changed.";

void Tell(const std::string& title, const std::string& text,
          engine::MessageIcon icon = engine::MessageIcon::Exclamation) {
    engine::View().showMessage(title, text, icon);
}

std::string Count(std::int64_t n) {
    return core::formatNumber(double(n), "#,##0");
}

std::string SlotWord(int slot) {
    return "slot #" + std::to_string(slot + 1);
}

void TellUnreadable(const std::string& title) {
    Tell(title, "The saved games file could not be read:\n" + SaveFileName() + kUnchanged);
}

} // namespace

std::string SaveFileName() {
    const auto& m = Machine();
    return core::pathIn(FilesFolder(), core::trimBlanks(m.ProgramInfo.FilePrefix) + ".SAV");
}

bool CreateSaveFile() {
    const std::string path = SaveFileName();
    if (MakeFilesFolder() && CreateSaveFileAt(path) == core::FileError::None)
        return true;
    Tell("Saved Games",
         "The saved games file could not be created:\n" + path +
             "\n\nIts folder may be missing or read-only, or something that is not a file may "
             "have that name. Nothing can be loaded or saved." +
             kUnchanged);
    return false;
}

std::optional<std::array<std::string, 10>> ReadSlotNames() {
    SlotNames read = ReadSlotNamesAt(SaveFileName());
    if (read.error != core::FileError::None) {
        TellUnreadable("Saved Games");
        return std::nullopt;
    }
    for (auto& name : read.names)
        name = core::fromWindows1252(name);
    return read.names;
}

bool SaveGameToSlot(int slot, const std::string& name) {
    const char* const title = "Save a Game";
    if (slot < 0 || slot >= kSlotCount)
        return false;
    const SavedGame game = GameFromMachine(Machine(), core::toWindows1252(name));
    const EncodedGame encoded = EncodeRecord(game);
    if (!encoded.record) {
        Tell(title,
             "The game was not saved: " + encoded.problem +
                 "\n\nA saved game must read back exactly as it was played. The saved games file "
                 "has not "
                 "been changed.");
        return false;
    }

    const std::string path = SaveFileName();
    MakeFilesFolder(); // a folder that cannot be made fails the save below, which says so
    const SlotSaved saved = SaveSlotAt(path, slot, *encoded.record);
    if (saved.error == core::FileError::ReadOnly) {
        Tell(title, "The game was not saved: the saved games file is read-only:\n" + path +
                        "\n\nMake it writable to save into it. The file has not been changed.");
        return false;
    }
    if (saved.error == core::FileError::Unwritable) {
        Tell(title,
             "The game was not saved: the saved games file could not be written:\n" + path +
                 "\n\nIts folder may be missing or read-only, or the disk full. The file has "
                 "not been changed.");
        return false;
    }
    if (saved.error != core::FileError::None) {
        Tell(title, "The game was not saved: the saved games file could not be read:\n" + path +
                        "\n\nThe file has not been changed.");
        return false;
    }
    // A short file was completed: say so unless the only slot it lacked is the one just saved.
    const bool onlyThisOne = saved.firstAdded == kSlotCount - 1 && slot == kSlotCount - 1;
    if (saved.existed && saved.firstAdded < kSlotCount && !onlyThisOne)
        Tell(title,
             "The game was saved. The saved games file was only " + Count(saved.oldLength) +
                 " bytes long instead of " + Count(kSaveFileSize) + ", so slots #" +
                 std::to_string(saved.firstAdded + 1) + " to #" + std::to_string(kSlotCount) +
                 " were missing; the ones not saved into now hold new games.",
             engine::MessageIcon::Information);
    return true;
}

bool LoadSavedGame(int slot) {
    const char* const title = "Load a Game";
    if (slot < 0 || slot >= kSlotCount)
        return false;
    const std::string path = SaveFileName();
    const SlotBytes read = ReadSlotAt(path, slot);
    if (read.error != core::FileError::None) {
        TellUnreadable(title);
        return false;
    }
    if (read.record.size() < std::size_t(kRecordSize)) {
        Tell(title, "Game " + SlotWord(slot) +
                        " is missing from the saved games file, which is only " +
                        Count(read.fileLength) + " bytes long instead of " + Count(kSaveFileSize) +
                        ".\n" + path + kUnchanged);
        return false;
    }
    const DecodedGame decoded = DecodeRecord(read.record);
    if (!decoded.game) {
        const std::string name = core::fromWindows1252(SlotNameIn(read.record, 0));
        Tell(title, "The saved game \"" + name + "\" in " + SlotWord(slot) +
                        " is damaged and cannot be loaded: " + decoded.problem + kUnchanged);
        return false;
    }
    engine::RestoreGame(*decoded.game);
    return true;
}

} // namespace storage
