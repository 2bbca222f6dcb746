/*
 * Connects the running machine to its saved games file. saveFileName places the file in the files
 * folder, and the other functions create the file, list its slot names, save the current game into
 * a slot and load a slot back into the engine. Problems with the file or a record are shown in a
 * message box through tell, and the function then returns false or nullopt. A slot out of range
 * returns false with no message. Slot names cross the file boundary in Windows-1252: they are
 * converted on the way out to the file and back on the way in.
 */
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

using engine::machineState;

namespace {

// Appended to failure messages where nothing was written. The two leading newlines set it apart as
// its own paragraph.
const char* const kUnchanged = "\n\nYour game has not been changed.";

void tell(const std::string& title, const std::string& text,
          engine::MessageIcon icon = engine::MessageIcon::Exclamation) {
    engine::machineView().showMessage(title, text, icon);
}

// Formats a byte count with the "#,##0" picture, so 1900 shows with a thousands separator. It is
// converted to double only because formatNumber takes one.
std::string count(std::int64_t n) {
    return core::formatNumber(double(n), "#,##0");
}

// Slots are numbered from 0 in code but from 1 to the player, so slot 0 reads "slot #1".
std::string slotWord(int slot) {
    return "slot #" + std::to_string(slot + 1);
}

void tellUnreadable(const std::string& title) {
    tell(title, "The saved games file could not be read:\n" + saveFileName() + kUnchanged);
}

} // namespace

// The name is the program's file prefix with blanks trimmed, plus ".SAV", inside filesFolder().
// The files folder tests show this yielding KELTO.SAV in the player's folder.
std::string saveFileName() {
    const auto& m = machineState();
    return core::pathIn(filesFolder(), core::trimBlanks(m.ProgramInfo.FilePrefix) + ".SAV");
}

// Creation is tried only when the folder could be made, because && stops at the first failure.
// Either failure leads to the same message and a false result.
bool CreateSaveFile() {
    const std::string path = saveFileName();
    if (makeFilesFolder() && createSaveFileAt(path) == core::FileError::None)
        return true;
    tell("Saved Games",
         "The saved games file could not be created:\n" + path +
             "\n\nIts folder may be missing or read-only, or something that is not a file may "
             "have that name. Nothing can be loaded or saved." +
             kUnchanged);
    return false;
}

// On a read error the player is told and nullopt is returned, so callers never see partial names.
// Each name read is converted from Windows-1252 before it is returned.
std::optional<std::array<std::string, 10>> readSlotNames() {
    SlotNames read = readSlotNamesAt(saveFileName());
    if (read.error != core::FileError::None) {
        tellUnreadable("Saved Games");
        return std::nullopt;
    }
    for (auto& name : read.names)
        name = core::fromWindows1252(name);
    return read.names;
}

// The record is encoded before the file is opened. A value that would not read back the same is
// therefore refused with the file untouched.
bool SaveGameToSlot(int slot, const std::string& name) {
    const char* const title = "Save a Game";
    if (slot < 0 || slot >= kSlotCount)
        return false;
    const SavedGame game = gameFromMachine(machineState(), core::toWindows1252(name));
    const EncodedGame encoded = encodeRecord(game);
    if (!encoded.record) {
        tell(title,
             "The game was not saved: " + encoded.problem +
                 "\n\nA saved game must read back exactly as it was played. The saved games file "
                 "has not "
                 "been changed.");
        return false;
    }

    const std::string path = saveFileName();
    makeFilesFolder(); // a folder that cannot be made fails the save below, which says so
    // saveSlotAt writes only this slot's record. Its error is matched to a ReadOnly, Unwritable or
    // other-read message, and each returns false.
    const SlotSaved saved = saveSlotAt(path, slot, *encoded.record);
    if (saved.error == core::FileError::ReadOnly) {
        tell(title, "The game was not saved: the saved games file is read-only:\n" + path +
                        "\n\nMake it writable to save into it. The file has not been changed.");
        return false;
    }
    if (saved.error == core::FileError::Unwritable) {
        tell(title,
             "The game was not saved: the saved games file could not be written:\n" + path +
                 "\n\nIts folder may be missing or read-only, or the disk full. The file has "
                 "not been changed.");
        return false;
    }
    if (saved.error != core::FileError::None) {
        tell(title, "The game was not saved: the saved games file could not be read:\n" + path +
                        "\n\nThe file has not been changed.");
        return false;
    }
    // A short file was completed: say so unless the only slot it lacked is the one just saved.
    const bool onlyThisOne = saved.firstAdded == kSlotCount - 1 && slot == kSlotCount - 1;
    // firstAdded is the first slot the old file lacked, or kSlotCount when it lacked none.
    // Example: a 700-byte file gives firstAdded 3, so with ten slots the player hears "slots #4 to
    // #10" were missing. Saving into the last slot when only that slot was missing stays silent,
    // since the new save filled it.
    if (saved.existed && saved.firstAdded < kSlotCount && !onlyThisOne)
        tell(title,
             "The game was saved. The saved games file was only " + count(saved.oldLength) +
                 " bytes long instead of " + count(kSaveFileSize) + ", so slots #" +
                 std::to_string(saved.firstAdded + 1) + " to #" + std::to_string(kSlotCount) +
                 " were missing; the ones not saved into now hold new games.",
             engine::MessageIcon::Information);
    return true;
}

bool LoadSavedGame(int slot) {
    const char* const title = "Load a Game";
    if (slot < 0 || slot >= kSlotCount)
        return false;
    const std::string path = saveFileName();
    const SlotBytes read = readSlotAt(path, slot);
    if (read.error != core::FileError::None) {
        tellUnreadable(title);
        return false;
    }
    // A record shorter than kRecordSize means the file ends before this slot. In that case the
    // file's length is reported rather than a damaged game.
    if (read.record.size() < std::size_t(kRecordSize)) {
        tell(title, "Game " + slotWord(slot) +
                        " is missing from the saved games file, which is only " +
                        count(read.fileLength) + " bytes long instead of " + count(kSaveFileSize) +
                        ".\n" + path + kUnchanged);
        return false;
    }
    const DecodedGame decoded = decodeRecord(read.record);
    if (!decoded.game) {
        // read.record holds only this slot's bytes, so its name is taken as slot 0 of that buffer.
        const std::string name = core::fromWindows1252(slotNameIn(read.record, 0));
        tell(title, "The saved game \"" + name + "\" in " + slotWord(slot) +
                        " is damaged and cannot be loaded: " + decoded.problem + kUnchanged);
        return false;
    }
    // The engine is restored only after the whole record decoded. A damaged slot therefore leaves
    // the current game unchanged.
    engine::restoreGame(*decoded.game);
    return true;
}

} // namespace storage
