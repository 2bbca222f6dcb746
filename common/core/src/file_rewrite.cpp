// Changing a file whole or in part without ever leaving it half written: the new
// content goes to a new file beside it, which then takes its name.
#include "file_handles.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>

namespace fs = std::filesystem;

namespace core {

using namespace file_handles;

namespace {

// Unfinished new files of `target` are named <target>.XXXXXX.new; earlier versions
// used <target>.new.
bool isLeftover(const std::string& name, const std::string& base) {
    if (name == base + ".new")
        return true;
    if (name.size() != base.size() + 11 || name.compare(0, base.size() + 1, base + ".") != 0 ||
        name.compare(name.size() - 4, 4, ".new") != 0)
        return false;
    return std::all_of(name.begin() + std::ptrdiff_t(base.size() + 1), name.end() - 4,
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Called with the lock held, when no other writer can be writing a new file.
void removeLeftovers(const std::string& target) {
    const std::string base = fs::path(target).filename().string();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folderOf(target), ec))
        if (isLeftover(entry.path().filename().string(), base))
            ::unlink(entry.path().c_str()); // which leaves a folder of that name alone
}

// Writes `start`, then the old file's bytes from `tailFrom` to its end, and flushes.
bool fill(const TempFile& temp, const Bytes& start, const OpenFile* old, off_t tailFrom) {
    if (!writeAll(temp.fd(), start.data(), start.size(), 0))
        return false;
    if (old) {
        const off_t end = old->st.st_size;
        if (!copyTail(old->fd.get(), tailFrom, end, temp.fd(), off_t(start.size())))
            return false;
        if (::ftruncate(temp.fd(), off_t(start.size()) + (end - tailFrom)) != 0)
            return false;
    }
    return ::fsync(temp.fd()) == 0;
}

// The new file takes the old one's owner and group where this user may give them
// (otherwise it is this user's, as any file it writes), then the old mode: after the
// owner, because a change of owner clears set-id bits.
bool keepOwnerAndMode(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1),
                       old.st_gid); // the group alone, where the owner may not change
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Locks the file against other writers and checks that the locked file is still
// the one of that name: the writer that held the lock before may have renamed its
// new file over it, and then the new one must be locked instead.
OpenFile lockFile(const std::string& target) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        OpenFile f = openForReading(target);
        if (f.error != FileError::None)
            return f;
        // A file system without locks still gets whole-file replacement.
        while (::flock(f.fd.get(), LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat now {};
        if (::stat(target.c_str(), &now) == 0 && now.st_dev == f.st.st_dev &&
            now.st_ino == f.st.st_ino) {
            if (::fstat(f.fd.get(), &f.st) != 0)
                f.error = FileError::Unreadable;
            return f;
        }
    }
    OpenFile busy;
    busy.error = FileError::Unwritable;
    return busy;
}

FileError createNew(const std::string& target, const Bytes& data, bool& taken) {
    return placeNew(
        target, [&data](const TempFile& temp) { return fill(temp, data, nullptr, 0); }, taken);
}

enum class Tail { Keep, Drop };

FileError rewrite(const std::string& path, std::int64_t startLength, Tail tail,
                  const FileChange& change) {
    const std::string target = followLinks(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        OpenFile old = lockFile(target);
        if (old.error == FileError::Missing) {
            const std::optional<Bytes> first = change(FileStart{});
            if (!first)
                return FileError::None;
            bool taken = false;
            const FileError created = createNew(target, *first, taken);
            if (taken)
                continue; // lock the other writer's file and change that
            return created;
        }
        if (old.error != FileError::None)
            return old.error;
        // Write permission on the file is what in-place writing would need.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 &&
            (errno == EACCES || errno == EPERM))
            return FileError::ReadOnly;
        removeLeftovers(target);

        const std::int64_t length = old.st.st_size;
        const auto start = readAt(old.fd.get(), 0, startLength, length);
        if (!start)
            return FileError::Unreadable;
        TempFile temp(target);
        if (!temp || !keepOwnerAndMode(temp.fd(), old.st))
            return FileError::Unwritable;
        const std::optional<Bytes> changed = change(FileStart{*start, length, true});
        if (!changed)
            return FileError::None; // the temporary file goes, the old one stays as it was
        const off_t tailFrom = tail == Tail::Keep ? off_t(start->size()) : off_t(length);
        if (!fill(temp, *changed, &old, tailFrom))
            return FileError::Unwritable;
        if (::rename(temp.path().c_str(), target.c_str()) != 0)
            return FileError::Unwritable;
        temp.keep();
        syncFolder(target);
        return FileError::None;
    }
    return FileError::Unwritable;
}

} // namespace

FileError rewriteFileStart(const std::string& path, std::int64_t startLength,
                           const StartChange& change) {
    return rewrite(
        path, std::max<std::int64_t>(startLength, 0), Tail::Keep,
        [&change](const FileStart& start) -> std::optional<Bytes> { return change(start); });
}

bool replaceFile(const std::string& path, const Bytes& data) {
    return rewrite(path, 0, Tail::Drop, [&data](const FileStart&) -> std::optional<Bytes> {
               return data;
           }) == FileError::None;
}

FileError changeFile(const std::string& path, std::int64_t readLength, const FileChange& change) {
    return rewrite(path, std::max<std::int64_t>(readLength, 0), Tail::Drop, change);
}

FileError createFile(const std::string& path, const Bytes& data) {
    const std::string target = followLinks(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct stat st {};
        if (::stat(target.c_str(), &st) == 0)
            return S_ISREG(st.st_mode) ? FileError::None : FileError::NotAFile;
        if (openError(errno) != FileError::Missing)
            return openError(errno);
        bool taken = false;
        const FileError created = createNew(target, data, taken);
        if (!taken)
            return created;
    }
    return FileError::Unwritable;
}

} // namespace core
