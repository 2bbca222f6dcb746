// What the file routines share below their interface: descriptors that close
// themselves, reading a regular file without waiting, copying with holes kept, and
// new files put in place whole. Inside casino_core only.
#pragma once

#include "core/files.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

namespace core::file_handles {

// Closes the descriptor it holds.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

  private:
    int fd_;
};

// A regular file open for reading, or why it is not.
struct OpenFile {
    Fd fd;
    struct stat st {};
    FileError error = FileError::None;
};

// The error a failed open(2) of a file to read stands for.
FileError openError(int error);

// Opens without waiting: a pipe or a device that has the name is refused, not read.
OpenFile openForReading(const std::string& path);

// Up to `length` bytes at `offset`, never more than a file of `size` bytes holds.
std::optional<Bytes> readAt(int fd, std::int64_t offset, std::int64_t length, std::int64_t size);

// Writes all `size` bytes at `at`, however many calls it takes.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size, off_t at);

// Copies bytes [from, end) of `in` to `out` at `to`, skipping holes so that a sparse
// file stays sparse (the caller sets the new file's length).
bool copyTail(int in, off_t from, off_t end, int out, off_t to);

// The file a chain of symbolic links ends at, so that it is the file that gets
// replaced and the links stay links. A loop is left for opening to report.
std::string followLinks(std::string path);

// The folder a path names a file in; "." for a bare name.
std::string folderOf(const std::string& path);

bool isFolder(const std::string& path);

// A new, empty file beside `target` with a name no other writer uses; it is
// removed again unless kept.
class TempFile {
  public:
    explicit TempFile(const std::string& target);
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    explicit operator bool() const { return bool(fd_); }
    int fd() const { return fd_.get(); }
    const std::string& path() const { return path_; }
    void keep() { path_.clear(); }

  private:
    Fd fd_;
    std::string path_;
};

// Makes a rename in the folder last through a power cut.
void syncFolder(const std::string& target);

// Puts a new file, which `write` fills, where there is none; `taken` when another
// writer was first.
FileError placeNew(const std::string& target, const std::function<bool(const TempFile&)>& write,
                   bool& taken);

} // namespace core::file_handles
