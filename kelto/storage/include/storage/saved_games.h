// File > Load and File > Save: KELTO.SAV in the program folder and the steps that
// make a slot the running game. Every failure is told in a message and leaves the
// running game and the file as they were.
#pragma once

#include "ui/dialogs.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace display {
class SlotsWindow;
}

namespace storage {

// Where the messages of loading and saving go. Empty (the default) shows a modal
// box over the machine window; tests collect them instead.
using SaveMessageSink =
    std::function<void(const std::string& title, const std::string& text, ui::MessageIcon icon)>;
void SetSaveMessageSink(SaveMessageSink sink);

// The program folder's KELTO.SAV.
std::string SaveFileName();

// Creates the file with ten fresh slots unless a file of that name exists.
// False (after a message) when it cannot be created.
bool CreateSaveFile(display::SlotsWindow& machine);
// The ten slot names (UTF-8, blanks removed); nothing (after a message) when the
// file cannot be read.
std::optional<std::array<std::string, 10>> ReadSlotNames(display::SlotsWindow& machine);
// Writes the running game into one slot under `name` (UTF-8; cut to 40 characters).
// The whole file is replaced at once, so a failed save leaves the old file intact.
bool SaveGameToSlot(display::SlotsWindow& machine, int slot, const std::string& name);
// Reads and checks the whole slot, then makes it the running game; a slot that
// cannot be loaded changes nothing.
bool LoadSavedGame(display::SlotsWindow& machine, int slot);

// The File menu's Load (0) and Save (1).
void LoadSaveClick(display::SlotsWindow& machine, int index);

} // namespace storage
