// KELTO.SAV on disk: creating it, reading the slot names and one slot's record, and
// saving one record into it. Each step takes a path and bytes and returns what
// happened; no window and no message box, so the tests and the fuzz target drive it
// directly and saved_games.cpp turns the results into the player's messages.
#pragma once

#include "core/files.h"
#include "storage/saved_game.h"

#include <array>
#include <cstdint>
#include <string>

namespace storage {

// Creates the file with ten fresh slots unless a file of that name is there.
core::FileError createSaveFileAt(const std::string& path);

// The ten slot names (Windows-1252, blanks removed); a slot missing from a short
// file shows its fresh name.
struct SlotNames {
    core::FileError error = core::FileError::None;
    std::array<std::string, kSlotCount> names;
};
SlotNames readSlotNamesAt(const std::string& path);

// One slot's record as the file holds it: fewer than kRecordSize bytes when the
// file ends inside it, with the file's length to say so.
struct SlotBytes {
    core::FileError error = core::FileError::None;
    core::Bytes record;
    std::int64_t fileLength = 0;
};
SlotBytes readSlotAt(const std::string& path, int slot);

// Puts `record` into `slot`, changing nothing else of the file (a short file is
// completed with fresh slots, see withRecord). On any error the file is as it was.
struct SlotSaved {
    core::FileError error = core::FileError::None;
    bool existed = false;       // false when the save created the file
    std::int64_t oldLength = 0; // of the file before the save
    int firstAdded = kSlotCount;
};
SlotSaved saveSlotAt(const std::string& path, int slot, const SavedGameRecord& record);

} // namespace storage
