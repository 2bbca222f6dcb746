// File services: the program's folders and byte-level reading and writing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace core {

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

// A folder name as the programs keep it: no surrounding blanks and no trailing
// separator ('/' or '\\'), except that a root keeps its one.
std::string trimFolder(const std::string& folder);

// Where a program's read-only files (sounds, help) are.
struct DataFolder {
    std::string path;       // trimmed as trimFolder does
    bool installed = false; // in the installed data folder, not beside the program
    bool found = false;     // the marker file is in `path`
};

// The installed data folder of the program `name`: share/games/<name> of the
// installation, found from the program folder (its games folder) so that an
// installation moved elsewhere as a whole still finds its files.
std::string installedDataFolder(const std::string& name);

// The program folder when `marker` is there (a build folder, or a copy of the
// program with its files beside it); else installedDataFolder(name) when `marker`
// is there; else the program folder, not found.
DataFolder findDataFolder(const std::string& name, const std::string& marker);

// This user's own folder for the files of the program `name`: $XDG_DATA_HOME/<name>,
// or <home>/.local/share/<name> when XDG_DATA_HOME is unset, empty or relative (the
// XDG base directory rules); <home> is $HOME, else the user database's. Empty when
// neither gives an absolute folder.
std::string userDataFolder(const std::string& name);

// The folder the program `name` writes its files to (saved games and the like):
// the folder of its data when that is beside the program and may be written (a
// build folder or an unpacked copy, as it always was), else userDataFolder(name).
// An installed program never writes into the installation, not even as root.
// With no user folder either, the data folder: writing there then fails and says so.
std::string filesFolder(const DataFolder& data, const std::string& name);

// Makes `folder` and its missing parents, each new one private to this user (mode
// 0700 whatever the umask, as the XDG rules ask). A folder that is there already is
// used as it is, also through a symbolic link to it; a new one is never made through a
// link (mkdir does not follow one, not even a dangling one). True when the folder is
// there afterwards.
bool makePrivateFolder(const std::string& folder);

// Copies the regular file `from` to `to` unless something has the name `to`: one that
// is there, or that another program makes meanwhile, is never replaced. The copy
// appears complete or not at all. True when it was copied.
bool copyFileIfMissing(const std::string& from, const std::string& to);

bool fileExists(const std::string& path);
bool deleteFile(const std::string& path);
std::optional<std::int64_t> fileLength(const std::string& path);

// `length` bytes at `offset` of a regular file (fewer when it ends sooner, never more
// than it holds) and the file's whole length, or why it cannot be read. Something
// that is not a regular file (a folder, a pipe, a device) is never opened for reading.
struct FilePart {
    FileError error = FileError::None;
    Bytes bytes;
    std::int64_t fileLength = 0;
};
FilePart readPart(const std::string& path, std::int64_t offset, std::int64_t length);

// Whole file; nullopt when it cannot be read.
std::optional<Bytes> readFile(const std::string& path);
// `length` bytes at `offset`; fewer when the file ends sooner; nullopt on failure.
std::optional<Bytes> readBytes(const std::string& path, std::int64_t offset, std::int64_t length);
// Writes `data` at `offset` of an existing file (created if missing). False on failure.
bool writeBytes(const std::string& path, std::int64_t offset, const Bytes& data);

// The start of a file as a change gets it.
struct FileStart {
    Bytes bytes;             // the first bytes asked for; fewer when the file is shorter
    std::int64_t length = 0; // of the whole file
    bool existed = false;    // false when there is no file yet (bytes and length are 0)
};
// Returns the bytes that take the place of `start.bytes`. It may be called more than
// once when another program creates the file meanwhile; the last call's bytes count.
using StartChange = std::function<Bytes(const FileStart& start)>;

// Rewrites a file whose start `change` makes anew: it gets the first `startLength`
// bytes, and the bytes after them follow unchanged, streamed from the old file in
// chunks (holes stay holes) rather than held in memory. A missing file is created.
//
// Safe against other programs and faults:
// - the read-change-write runs under an exclusive advisory lock (flock) on the file
//   itself, so programs changing the file at once take turns and none undoes another;
// - the new content goes to a file of its own, unique name beside it, which is
//   renamed over the old one only when complete and flushed: readers see the old or
//   the new file, never a short one, and after a failure the old file is as it was;
// - leftovers of a change that was killed midway (`<name>.XXXXXX.new`, and the
//   `<name>.new` of earlier versions) are removed by the next change;
// - a symbolic link is followed: the file it points to is rewritten, the link stays;
// - the new file keeps the old one's mode, and its owner and group where allowed;
// - a file this user may not write is refused (ReadOnly) and left alone.
FileError rewriteFileStart(const std::string& path, std::int64_t startLength,
                           const StartChange& change);

// Replaces the whole file with `data`, as rewriteFileStart does. False on failure.
bool replaceFile(const std::string& path, const Bytes& data);

// What takes the place of a whole file, made from its start; nullopt leaves the file
// as it is (and a missing one missing).
using FileChange = std::function<std::optional<Bytes>(const FileStart& start)>;

// Replaces the whole file with what `change` makes of its first `readLength` bytes,
// under the lock and with the safety of rewriteFileStart; the bytes past `readLength`
// are never read and do not survive. For files of a bounded size that are read and
// written whole, so a change can see that a file is longer than it may be without
// reading it all. None also when `change` left the file alone.
FileError changeFile(const std::string& path, std::int64_t readLength, const FileChange& change);

// Creates the file with `data` unless a file of that name is there (None then too);
// never replaces one that another program creates meanwhile.
FileError createFile(const std::string& path, const Bytes& data);

} // namespace core
