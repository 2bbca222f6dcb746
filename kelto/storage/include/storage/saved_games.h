// File > Load and File > Save: KELTO.SAV in the files folder and the steps that
// make a slot the running game. Every failure is told through the machine's view
// (engine::View().showMessage) and leaves the running game and the file as they were.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace storage {

// KELTO.SAV in the files folder (storage/files_folder.h).
std::string saveFileName();

// Creates the file with ten fresh slots unless a file of that name exists.
// False (after a message) when it cannot be created.
bool CreateSaveFile();
// The ten slot names (UTF-8, blanks removed); nothing (after a message) when the
// file cannot be read.
std::optional<std::array<std::string, 10>> readSlotNames();
// Writes the running game with its menu choices into one slot under `name` (UTF-8;
// cut to 40 characters). The whole file is replaced at once, so a failed save
// leaves the old file intact.
bool SaveGameToSlot(int slot, const std::string& name);
// Reads and checks the whole slot, then makes it the running game, menu choices
// included (engine::restoreGame); false, with nothing changed, for a slot that
// cannot be loaded.
bool LoadSavedGame(int slot);

} // namespace storage
