#include "storage/save_file.h"

namespace storage {

core::FileError createSaveFileAt(const std::string& path) {
    return core::createFile(path, freshSaveFile());
}

SlotNames readSlotNamesAt(const std::string& path) {
    // Only the slots' bytes: whatever follows them is never read.
    const core::FilePart file = core::readPart(path, 0, kSaveFileSize);
    SlotNames out;
    out.error = file.error;
    if (out.error != core::FileError::None)
        return out;
    for (int slot = 0; slot < kSlotCount; ++slot)
        out.names[std::size_t(slot)] = slotNameIn(file.bytes, slot);
    return out;
}

SlotBytes readSlotAt(const std::string& path, int slot) {
    core::FilePart file = core::readPart(path, std::int64_t(slot) * kSlotSize, kRecordSize);
    return {file.error, std::move(file.bytes), file.fileLength};
}

SlotSaved saveSlotAt(const std::string& path, int slot, const SavedGameRecord& record) {
    SlotSaved out;
    if (slot < 0 || slot >= kSlotCount) {
        out.error = core::FileError::Unwritable;
        return out;
    }
    // The lock makes the read of the old slots and the write of the new file one step,
    // so a save by another copy of the program in between is never undone.
    out.error = core::rewriteFileStart(path, kSaveFileSize, [&](const core::FileStart& old) {
        PatchedFile patched = withRecord(old.bytes, slot, record);
        out.existed = old.existed;
        out.oldLength = old.length;
        out.firstAdded = patched.firstAdded;
        return std::move(patched.bytes);
    });
    return out;
}

} // namespace storage
