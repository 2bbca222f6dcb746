// File services: the program folder and byte-level reading and writing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ui {

using Bytes = std::vector<std::uint8_t>;

// Why a file could not be read or changed.
enum class FileError {
    None,
    Missing,    // nothing has that name
    NotAFile,   // a folder, a device or a loop of links has the name
    Unreadable, // it cannot be opened or read
    ReadOnly,   // the file itself may not be written
    Unwritable, // the folder or the disk refused the new content
};

// The folder of the running executable, without a trailing separator.
// Tests may point it elsewhere.
std::string programFolder();
void setProgramFolder(const std::string& folder); // empty restores the real one

// folder + separator + name.
std::string pathIn(const std::string& folder, const std::string& name);

bool fileExists(const std::string& path);
bool deleteFile(const std::string& path);
std::optional<std::int64_t> fileLength(const std::string& path);

// Whole file; nullopt when it cannot be read.
std::optional<Bytes> readFile(const std::string& path);
// `length` bytes at `offset`; fewer when the file ends sooner; nullopt on failure.
std::optional<Bytes> readBytes(const std::string& path, std::int64_t offset, std::int64_t length);
// Writes `data` at `offset` of an existing file (created if missing). False on failure.
bool writeBytes(const std::string& path, std::int64_t offset, const Bytes& data);

// Replaces the whole file: the new content is written to a file beside it, flushed
// and renamed over the old one, so a failure leaves the old file as it was.
bool replaceFile(const std::string& path, const Bytes& data);

} // namespace ui
