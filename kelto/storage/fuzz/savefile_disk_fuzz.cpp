// KELTO.SAV on disk: any file, then its slot names, one slot's record and a save into
// that slot, through the module the game uses (save_file.cpp on a scratch folder).
//
// Input: byte 0 picks the slot (bits 0-3, modulo 10), what has the file's name
// (bits 4-5: the file, a symbolic link to it in a subfolder, nothing, a folder) and
// whether the file has a hole (bit 6) and whether the File menu's Load/Save first
// makes sure the file is there (bit 7); byte 1 is the hole's length in 4 KiB and
// byte 2 where it starts, in 1/256 of the content; the rest is the file's content.
//
// Properties checked (a failure aborts, which libFuzzer reports):
// - making sure the file is there creates ten fresh slots where there is nothing
//   and changes no file that is there;
// - the names are those of the file's first 1,900 bytes, fresh names for slots a
//   short file lacks; the slot's bytes are the file's, its length the file's;
// - the save succeeds, and the file then holds the old bytes with only the slot's
//   record changed (a short file completed with fresh slots), every byte after the
//   slots kept, holes included; the save's report matches;
// - a link stays a link, and nothing is left beside the file;
// - a folder of that name is reported and left alone.
#include "storage/save_file.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <span>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace storage;
namespace fs = std::filesystem;

namespace {

void require(bool ok) {
    if (!ok)
        std::abort();
}

enum class Kind { File, Link, Missing, Folder };

fs::path& scratch() {
    static fs::path folder;
    return folder;
}

void removeScratch() {
    std::error_code ec;
    fs::remove_all(scratch(), ec);
}

// tmpfs when there is one: a save flushes its file, which costs nothing there.
void makeScratch() {
    const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/kelto_savefile_disk_fuzz_XXXXXX";
    require(::mkdtemp(pattern.data()) != nullptr);
    scratch() = pattern;
    std::atexit(removeScratch);
}

void writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        require(n > 0);
        data += n, size -= std::size_t(n);
    }
}

// Writes `content` with `hole` zero bytes at `at` left as a hole; the file's bytes.
core::Bytes makeFile(const std::string& path, std::span<const std::uint8_t> content, std::size_t at,
                     std::size_t hole) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    require(fd >= 0);
    writeAll(fd, content.data(), at);
    require(::lseek(fd, off_t(at + hole), SEEK_SET) == off_t(at + hole));
    writeAll(fd, content.data() + at, content.size() - at);
    require(::ftruncate(fd, off_t(content.size() + hole)) == 0);
    ::close(fd);
    core::Bytes bytes(content.begin(), content.begin() + std::ptrdiff_t(at));
    bytes.resize(at + hole, 0);
    bytes.insert(bytes.end(), content.begin() + std::ptrdiff_t(at), content.end());
    return bytes;
}

std::vector<std::string> contents(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The record the game would write back: the slot's own game when it loads, else a fresh slot.
SavedGameRecord recordToSave(const core::Bytes& record, int slot) {
    if (const DecodedGame decoded = decodeRecord(record); decoded.game)
        if (const EncodedGame encoded = encodeRecord(*decoded.game); encoded.record)
            return *encoded.record;
    return freshRecord(slot);
}

void check(int slot, Kind kind, bool create, core::Bytes before, const std::string& path,
           const fs::path& file) {
    if (create) {
        const core::FileError created = createSaveFileAt(path);
        require(created ==
                (kind == Kind::Folder ? core::FileError::NotAFile : core::FileError::None));
        if (kind == Kind::Missing) {
            kind = Kind::File;
            before = freshSaveFile();
        }
        if (kind != Kind::Folder)
            require(core::readFile(path) == before);
    }
    const bool exists = kind == Kind::File || kind == Kind::Link;
    const std::span<const std::uint8_t> slots(before.data(),
                                              std::min<std::size_t>(before.size(), kSaveFileSize));

    const SlotNames names = readSlotNamesAt(path);
    const SlotBytes read = readSlotAt(path, slot);
    if (!exists) {
        const core::FileError expected =
            kind == Kind::Missing ? core::FileError::Missing : core::FileError::NotAFile;
        require(names.error == expected && read.error == expected);
    } else {
        require(names.error == core::FileError::None && read.error == core::FileError::None);
        for (int s = 0; s < kSlotCount; ++s)
            require(names.names[std::size_t(s)] == slotNameIn(slots, s));
        const std::size_t from =
            std::min<std::size_t>(before.size(), std::size_t(slot * kSlotSize));
        const std::size_t to = std::min<std::size_t>(before.size(), from + kRecordSize);
        require(read.record == core::Bytes(before.begin() + std::ptrdiff_t(from),
                                           before.begin() + std::ptrdiff_t(to)));
        require(read.fileLength == std::int64_t(before.size()));
    }

    const SavedGameRecord record = recordToSave(read.record, slot);
    const SlotSaved saved = saveSlotAt(path, slot, record);
    if (kind == Kind::Folder) {
        require(saved.error == core::FileError::NotAFile && fs::is_directory(path));
        return;
    }
    require(saved.error == core::FileError::None);
    const PatchedFile patched = withRecord(slots, slot, record);
    core::Bytes expected = patched.bytes;
    if (before.size() > std::size_t(kSaveFileSize))
        expected.insert(expected.end(), before.begin() + kSaveFileSize, before.end());
    require(saved.existed == exists && saved.oldLength == std::int64_t(before.size()));
    require(saved.firstAdded == patched.firstAdded);
    require(core::readFile(path) == expected);
    require(readSlotAt(path, slot).record == core::Bytes(record.begin(), record.end()));
    if (kind == Kind::Link) {
        require(fs::is_symlink(path));
        require(contents(file.parent_path()) == std::vector<std::string>{"KELTO.SAV"});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    if (scratch().empty())
        makeScratch();
    const int slot = (data[0] & 15) % kSlotCount;
    const Kind kind = Kind((data[0] >> 4) & 3);
    const std::size_t hole = data[0] & 64 ? std::size_t(data[1]) * 4096 : 0;
    const std::span<const std::uint8_t> content(data + 3, size - 3);
    const std::size_t at = content.size() * data[2] / 256;

    const fs::path folder = scratch();
    for (const auto& e : fs::directory_iterator(folder))
        fs::remove_all(e.path());
    const std::string path = (folder / "KELTO.SAV").string();
    fs::path file = path;
    core::Bytes before;
    if (kind == Kind::Link) {
        fs::create_directory(folder / "real");
        file = folder / "real" / "KELTO.SAV";
        fs::create_symlink("real/KELTO.SAV", path);
    }
    if (kind == Kind::File || kind == Kind::Link)
        before = makeFile(file.string(), content, at, hole);
    if (kind == Kind::Folder)
        fs::create_directory(path);

    check(slot, kind, data[0] & 128, before, path, file);
    const auto left = contents(folder);
    require(left == std::vector<std::string>{"KELTO.SAV"} ||
            (kind == Kind::Link && left == std::vector<std::string>{"KELTO.SAV", "real"}));
    return 0;
}
