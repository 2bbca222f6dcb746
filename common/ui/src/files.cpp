/*
 * Gives small file helpers over std::filesystem and streams that report failure as false or an
 * empty optional instead of throwing. The program folder is the executable's folder, read from
 * /proc/self/exe once, unless setProgramFolder has set one. replaceFile writes a whole file beside
 * the target and renames it into place.
 */
#include "ui/files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ui {

namespace {
// Empty means no override is in force.
std::string overrideFolder;

// If the link cannot be read, the current directory is used. Trailing slashes are trimmed, but a
// lone "/" is kept.
std::string executableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path().string();
    std::string folder = exe.parent_path().string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}
} // namespace

std::string programFolder() {
    if (!overrideFolder.empty()) return overrideFolder;
    // This is computed on the first call only; an override is checked first, so it always wins.
    static const std::string folder = executableFolder();
    return folder;
}

void setProgramFolder(const std::string& folder) {
    overrideFolder = folder;
    while (overrideFolder.size() > 1 && overrideFolder.back() == '/') overrideFolder.pop_back();
}

std::string pathIn(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// False for a missing file as well as on an error.
bool deleteFile(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec) && !ec;
}

std::optional<std::int64_t> fileLength(const std::string& path) {
    std::error_code ec;
    auto n = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return std::int64_t(n);
}

std::optional<Bytes> readFile(const std::string& path) {
    // A folder opens as a stream on this platform and fails only while reading.
    if (!fileExists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    try {
        Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return data;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The length is clamped to what remains: with a 100-byte file, offset 90 and length 50 read 10
// bytes, and offset 150 reads none. A short read is trimmed to gcount().
std::optional<Bytes> readBytes(const std::string& path, std::int64_t offset, std::int64_t length) {
    if (offset < 0 || length < 0 || !fileExists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(offset);
    if (!in) return Bytes{};
    // Never allocate more than the file can give, whatever length is asked for.
    if (auto total = fileLength(path)) length = std::min(length, std::max<std::int64_t>(*total - offset, 0));
    Bytes data(std::size_t(length), 0);
    in.read(reinterpret_cast<char*>(data.data()), length);
    data.resize(std::size_t(in.gcount()));
    return data;
}

// An in-and-out fstream does not create a file, so a missing one is made empty first. Writing past
// the end extends the file.
bool writeBytes(const std::string& path, std::int64_t offset, const Bytes& data) {
    if (offset < 0) return false;
    if (!fileExists(path)) {
        std::ofstream create(path, std::ios::binary);
        if (!create) return false;
    }
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) return false;
    out.seekp(offset);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    out.flush();
    return bool(out);
}

// The data is flushed and synced before the rename, so the name switches only to complete
// contents. On any failure the temporary is removed and the old file is left as it was.
bool replaceFile(const std::string& path, const Bytes& data) {
    std::string temp = path + ".new";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::remove(temp.c_str());
        return false;
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

} // namespace ui
