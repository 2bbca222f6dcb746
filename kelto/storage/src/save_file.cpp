#include "storage/save_file.h"

namespace storage {

ui::FileError CreateSaveFileAt(const std::string& path) {
    if (ui::fileExists(path))
        return ui::FileError::None;
    return ui::replaceFile(path, FreshSaveFile()) ? ui::FileError::None : ui::FileError::Unwritable;
}

SlotNames ReadSlotNamesAt(const std::string& path) {
    SlotNames out;
    const auto file = ui::fileExists(path) ? ui::readFile(path) : std::nullopt;
    if (!file) {
        out.error = ui::FileError::Unreadable;
        return out;
    }
    for (int slot = 0; slot < kSlotCount; ++slot)
        out.names[std::size_t(slot)] = SlotNameIn(*file, slot);
    return out;
}

SlotBytes ReadSlotAt(const std::string& path, int slot) {
    SlotBytes out;
    auto record = ui::fileExists(path)
                      ? ui::readBytes(path, std::int64_t(slot) * kSlotSize, kRecordSize)
                      : std::nullopt;
    if (!record) {
        out.error = ui::FileError::Unreadable;
        return out;
    }
    out.record = std::move(*record);
    out.fileLength = ui::fileLength(path).value_or(0);
    return out;
}

SlotSaved SaveSlotAt(const std::string& path, int slot, const SavedGameRecord& record) {
    SlotSaved out;
    out.existed = ui::fileExists(path);
    const auto old = out.existed ? ui::readFile(path) : std::optional<ui::Bytes>(ui::Bytes{});
    if (!old) {
        out.error = ui::FileError::Unreadable;
        return out;
    }
    out.oldLength = std::int64_t(old->size());
    const PatchedFile patched = WithRecord(*old, slot, record);
    out.firstAdded = patched.firstAdded;
    if (!ui::replaceFile(path, patched.bytes))
        out.error = ui::FileError::Unwritable;
    return out;
}

} // namespace storage
