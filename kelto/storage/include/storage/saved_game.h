// The saved-game file KELTO.SAV as bytes: ten slots of 190 bytes, each a 188-byte
// record of 19 fixed-width text fields followed by CR LF, no header, no extra bytes.
// Nothing here touches files or windows, so the fuzz target can drive it directly.
#pragma once

#include "core/files.h"
#include "engine/game_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {
struct MachineState;
}

namespace storage {

constexpr int kSlotCount = 10;
constexpr int kRecordSize = 188;
constexpr int kSlotSize = 190; // the record and CR LF
constexpr int kSaveFileSize = kSlotCount * kSlotSize;
constexpr int kNameWidth = 40;
// The spin count field has six digits: a game played longer is saved with this count.
constexpr std::int32_t kMostSpinsKept = 999999;

// One slot's record, byte for byte (single-byte Windows-1252 text).
using SavedGameRecord = std::array<std::uint8_t, kRecordSize>;

// What a slot holds: its name and the game the engine keeps (engine::GameRecord).
// Defaults are a fresh slot.
struct SavedGame : engine::GameRecord {
    std::string SlotName; // Windows-1252, surrounding blanks removed
    bool operator==(const SavedGame&) const = default;
};

// A game read from a record, or why the record cannot be loaded.
struct DecodedGame {
    std::optional<SavedGame> game;
    std::string problem;
};
// A record for a game, or why the game cannot be written without changing a value.
struct EncodedGame {
    std::optional<SavedGameRecord> record;
    std::string problem;
};

// Reads and checks a whole record before anything is applied: a damaged field,
// a value outside what the machine can hold or a short record gives a problem.
DecodedGame decodeRecord(std::span<const std::uint8_t> record);
// Writes a game; refuses rather than write a value that would read back as another number.
EncodedGame encodeRecord(const SavedGame& game);

// The game of the machine (engine::recordOf) under `name`. The spin count holds at
// kMostSpinsKept, so that a long game can still be saved.
SavedGame gameFromMachine(const engine::MachineState& m, const std::string& name);

// "Game Slot #1" to "Game Slot #10".
std::string freshSlotName(int slot);
// The record of an untouched slot (the money of a new game, "1000" and "0" fields).
SavedGameRecord freshRecord(int slot);
// The 1,900 bytes of a new file.
core::Bytes freshSaveFile();

// True when the file holds all 188 bytes of the slot's record.
bool slotPresent(std::span<const std::uint8_t> file, int slot);
// The slot's name without surrounding blanks (Windows-1252); a slot missing from a
// short file shows the fresh name.
std::string slotNameIn(std::span<const std::uint8_t> file, int slot);

// The file after a save into `slot`: only the slot's 188 bytes change. A file cut
// short first gets the slots it lacks as fresh slots (its complete slots and any
// bytes it holds keep their values); `firstAdded` tells which slot was the first
// added, kSlotCount when none was.
struct PatchedFile {
    core::Bytes bytes;
    int firstAdded = kSlotCount;
};
PatchedFile withRecord(std::span<const std::uint8_t> file, int slot, const SavedGameRecord& record);

} // namespace storage
