/*
 * Public file operations built on the handle routines. Reads go through openForReading and readAt,
 * so only regular files are read and each length comes from one fstat. copyFileIfMissing places a
 * copy that keeps holes through placeNew, while writeBytes writes in place through standard
 * streams.
 */
#include "file_handles.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>

namespace fs = std::filesystem;

namespace core {

using namespace file_handles;

bool copyFileIfMissing(const std::string& from, const std::string& to) {
    // Anything of that name counts, a dangling link included: nothing is written through it.
    struct stat st {};
    // Any lstat error other than ENOENT, EACCES for one, also gives false.
    if (::lstat(to.c_str(), &st) == 0 || errno != ENOENT)
        return false;
    const OpenFile source = openForReading(from);
    if (source.error != FileError::None)
        return false;
    // The length comes from the fstat at open; copying and truncating to it leaves out bytes
    // appended later.
    const off_t length = source.st.st_size;
    bool taken = false;
    const FileError placed = placeNew(
        to,
        [&source, length](const TempFile& temp) {
            // ftruncate sets the final length, so a hole at the end still counts toward the size.
            return copyTail(source.fd.get(), 0, length, temp.fd(), 0) &&
                   ::ftruncate(temp.fd(), length) == 0 && ::fsync(temp.fd()) == 0;
        },
        taken);
    // `taken` is not consulted: when another writer placed the file first, the result is false.
    return placed == FileError::None;
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    // Follows links; any error gives false.
    return fs::is_regular_file(path, ec);
}

bool deleteFile(const std::string& path) {
    std::error_code ec;
    // fs::remove returns false when nothing existed, so deleting a missing file gives false.
    return fs::remove(path, ec) && !ec;
}

std::optional<std::int64_t> fileLength(const std::string& path) {
    std::error_code ec;
    // file_size fails on a folder, which gives nullopt.
    auto n = fs::file_size(path, ec);
    if (ec)
        return std::nullopt;
    return std::int64_t(n);
}

FilePart readPart(const std::string& path, std::int64_t offset, std::int64_t length) {
    FilePart part;
    const OpenFile f = openForReading(path);
    if (f.error != FileError::None) {
        part.error = f.error;
        return part;
    }
    // The length at open, even when the read returned fewer bytes.
    part.fileLength = f.st.st_size;
    auto bytes = readAt(f.fd.get(), offset, length, part.fileLength);
    if (!bytes)
        part.error = FileError::Unreadable;
    else
        part.bytes = std::move(*bytes);
    return part;
}

std::optional<Bytes> readFile(const std::string& path) {
    // readAt clamps this maximum to the file's size.
    FilePart part = readPart(path, 0, std::numeric_limits<std::int64_t>::max());
    if (part.error != FileError::None)
        return std::nullopt;
    return std::move(part.bytes);
}

std::optional<Bytes> readBytes(const std::string& path, std::int64_t offset, std::int64_t length) {
    if (offset < 0 || length < 0)
        return std::nullopt;
    FilePart part = readPart(path, offset, length);
    if (part.error != FileError::None)
        return std::nullopt;
    return std::move(part.bytes);
}

bool writeBytes(const std::string& path, std::int64_t offset, const Bytes& data) {
    if (offset < 0)
        return false;
    // An in|out fstream does not create files, so an empty one is made first.
    if (!fileExists(path)) {
        std::ofstream create(path, std::ios::binary);
        if (!create)
            return false;
    }
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out)
        return false;
    // Seeking past the end and writing extends the file, and the gap reads as zeros.
    out.seekp(offset);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    out.flush();
    // False if any earlier stream step failed.
    return bool(out);
}

} // namespace core
