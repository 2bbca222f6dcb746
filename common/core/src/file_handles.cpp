/*
 * Low-level POSIX file routines that the reading, rewriting and copying code builds on.
 * openForReading opens without blocking and checks the type with fstat. readAt and writeAll loop
 * over pread and pwrite until the whole range is done, retrying on EINTR. copyTail walks the data
 * extents with SEEK_DATA and SEEK_HOLE and hands each extent to copyBytes, so holes are never
 * written. placeNew joins TempFile, a caller's fill function and a no-replace rename, so a new
 * file appears whole or not at all; syncFolder then flushes the folder entry.
 */
#include "file_handles.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace core::file_handles {

namespace {

// Copies `length` bytes from `from` in `in` to `to` in `out` through a small buffer.
bool copyBytes(int in, off_t from, int out, off_t to, off_t length) {
    // A 64 KiB stack buffer, so each pread asks for at most that much: a length of 100000 is read
    // as 65536 bytes, then 34464.
    std::uint8_t buffer[64 * 1024];
    while (length > 0) {
        const ssize_t n =
            ::pread(in, buffer, std::size_t(std::min<off_t>(length, sizeof buffer)), from);
        if (n < 0 && errno == EINTR)
            continue;
        // Returning false makes copyTail, and through it the caller's fill step, abandon the new
        // file.
        if (n <= 0)
            return false; // cut short by someone who ignores the lock
        if (!writeAll(out, buffer, std::size_t(n), to))
            return false;
        // Source and destination advance together, so each byte keeps its offset relative to the
        // extent's start.
        from += n, to += n, length -= n;
    }
    return true;
}

} // namespace

// ENOENT and ENOTDIR count as Missing, which lets writers create the file. ELOOP from a link loop
// counts as NotAFile. Every other errno, EACCES included, counts as Unreadable.
FileError openError(int error) {
    if (error == ENOENT || error == ENOTDIR)
        return FileError::Missing;
    if (error == ELOOP)
        return FileError::NotAFile;
    return FileError::Unreadable;
}

OpenFile openForReading(const std::string& path) {
    OpenFile f;
    // O_NONBLOCK keeps open from waiting on a FIFO that has no writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one; the file type is checked afterwards through
    // fstat.
    f.fd = Fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!f.fd)
        f.error = openError(errno);
    else if (::fstat(f.fd.get(), &f.st) != 0)
        f.error = FileError::Unreadable;
    else if (!S_ISREG(f.st.st_mode))
        f.error = FileError::NotAFile;
    return f;
}

std::optional<Bytes> readAt(int fd, std::int64_t offset, std::int64_t length, std::int64_t size) {
    if (offset < 0 || length < 0)
        return std::nullopt;
    // Clamps to what the file holds: offset 10, length 100 and size 50 give 40 bytes, and an
    // offset past the end gives an empty result.
    length = std::min(length, std::max<std::int64_t>(size - offset, 0));
    Bytes data;
    // A huge clamped length can make resize throw, which is reported as nullopt instead.
    try {
        data.resize(std::size_t(length));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n =
            ::pread(fd, data.data() + done, data.size() - done, off_t(offset + std::int64_t(done)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break; // the file is shorter than it was
        done += std::size_t(n);
    }
    // Shrinks to the bytes actually read, so a file that got shorter returns fewer bytes rather
    // than zero padding.
    data.resize(done);
    return data;
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t size, off_t at) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, at);
        if (n < 0 && errno == EINTR)
            continue;
        // A pwrite that returns 0 would loop forever, so it counts as failure.
        if (n <= 0)
            return false;
        data += n, size -= std::size_t(n), at += n;
    }
    return true;
}

bool copyTail(int in, off_t from, off_t end, int out, off_t to) {
    for (off_t pos = from; pos < end;) {
        // Worked case: from 0, end 100000, with data only at 4096..8192. SEEK_DATA gives 4096 and
        // SEEK_HOLE gives 8192, so 4096 bytes go to to+4096. Then pos becomes 8192, ENXIO follows,
        // and the copy is done.
        off_t data = ::lseek(in, pos, SEEK_DATA);
        if (data < 0 && errno == ENXIO)
            return true; // only a hole is left
        if (data < 0)
            data = pos; // holes unknown here: copy all
        if (data >= end)
            return true;
        off_t hole = ::lseek(in, data, SEEK_HOLE);
        // A failed SEEK_HOLE, or a hole past `end`, bounds the extent at `end`.
        if (hole < 0 || hole > end)
            hole = end;
        // Data at from+k lands at to+k; skipped holes stay unwritten in `out`.
        if (!copyBytes(in, data, out, to + (data - from), hole - data))
            return false;
        pos = hole;
    }
    return true;
}

std::string followLinks(std::string path) {
    // At most 40 hops; a longer chain or a loop returns the last path reached.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        const fs::path p(path);
        // symlink_status does not follow the link; a missing path or an error is not a symlink, so
        // the path comes back as it is.
        if (!fs::is_symlink(fs::symlink_status(p, ec)))
            return path;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec)
            return path;
        // A relative link target is resolved against the folder holding the link.
        path = (to.is_absolute() ? to : p.parent_path() / to).string();
    }
    return path;
}

std::string folderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    // "save.dat" gives "." and "/a/b" gives "/a".
    return folder.empty() ? "." : folder;
}

bool isFolder(const std::string& path) {
    struct stat st {};
    // stat follows links, so a link to a folder counts as a folder.
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

TempFile::TempFile(const std::string& target) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    // Only EEXIST moves on to another name; any other error stops at once with fd_ closed and
    // path_ empty.
    for (int attempt = 0; attempt < 100 && !fd_; ++attempt) {
        std::string tag;
        for (int i = 0; i < 6; ++i)
            tag += kLetters[random() % (sizeof kLetters - 1)];
        const std::string name = target + "." + tag + ".new";
        // O_EXCL fails when the name already exists, so two writers never share a temporary file;
        // the 0666 mode is filtered by the umask.
        fd_ = Fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd_)
            path_ = name;
        else if (errno != EEXIST)
            break;
    }
}

void syncFolder(const std::string& target) {
    // Failing to open or to sync the folder is ignored.
    const Fd folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder)
        ::fsync(folder.get());
}

FileError placeNew(const std::string& target, const std::function<bool(const TempFile&)>& write,
                   bool& taken) {
    // Reset first, so `taken` reflects only this call.
    taken = false;
    TempFile temp(target);
    // On failure here the TempFile destructor unlinks the temporary name.
    if (!temp || !write(temp))
        return FileError::Unwritable;
    // Never over a file that appeared meanwhile; a hard link is the same test where
    // the file system cannot rename without replacing.
    int done =
        ::renameat2(AT_FDCWD, temp.path().c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
    // keep() clears the path, so the destructor does not unlink the name that is now the target.
    if (done == 0)
        temp.keep();
    else if (errno == EINVAL)
        done = ::link(temp.path().c_str(), target.c_str());
    if (done != 0) {
        // Gone from under us means taken too: a writer that found the file already
        // placed by another removes unfinished new files beside it, ours among them.
        struct stat now {};
        taken = errno == EEXIST || (errno == ENOENT && ::lstat(target.c_str(), &now) == 0);
        return FileError::Unwritable;
    }
    syncFolder(target);
    return FileError::None;
}

} // namespace core::file_handles
