// Where the programs find their data and keep the player's files.
#include "core/text.h"
#include "file_handles.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>

namespace fs = std::filesystem;

// The installed data folders, relative to the installed programs' folder.
#ifndef CASINO_DATA_FROM_PROGRAM
#define CASINO_DATA_FROM_PROGRAM "../share/games"
#endif

namespace core {

using file_handles::Fd;
using file_handles::isFolder;

namespace {
// Set by setProgramFolder; while empty, the executable's folder is used.
std::string overrideFolder;

// The value of an environment variable that holds an absolute path, else empty.
std::string absolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // Relative or empty values are ignored: "data" gives an empty string.
    return value && value[0] == '/' ? std::string(value) : std::string();
}

std::string homeFolder() {
    std::string home = absolutePathIn("HOME");
    // Falls back to the password entry of the effective user.
    if (home.empty())
        if (const passwd* user = ::getpwuid(::geteuid()); user && user->pw_dir)
            home = user->pw_dir;
    // The password entry's folder must be absolute too, else empty.
    return home.empty() || home[0] != '/' ? std::string() : home;
}

std::string executableFolder() {
    std::error_code ec;
    // On Linux this names the running binary; on failure the working folder is used.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return fs::current_path().string();
    std::string folder = exe.parent_path().string();
    // Strips trailing slashes but keeps "/" itself.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}
} // namespace

std::string programFolder() {
    if (!overrideFolder.empty())
        return overrideFolder;
    // Computed on the first call without an override and reused afterwards.
    static const std::string folder = executableFolder();
    return folder;
}

void setProgramFolder(const std::string& folder) {
    overrideFolder = folder;
    // "/opt/x/" becomes "/opt/x", and "/" stays as it is.
    while (overrideFolder.size() > 1 && overrideFolder.back() == '/')
        overrideFolder.pop_back();
}

std::string pathIn(const std::string& folder, const std::string& name) {
    // Avoids a doubled slash when the folder already ends in one.
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string trimFolder(const std::string& folder) {
    std::string trimmed = trimBlanks(folder);
    // Removes only one trailing separator, backslash included, after trimming blanks.
    if (trimmed.size() > 1 && (trimmed.back() == '/' || trimmed.back() == '\\'))
        trimmed.pop_back();
    return trimmed;
}

std::string installedDataFolder(const std::string& name) {
    // Program folder /usr/bin and name "poker" give /usr/bin/../share/games/poker, normalised to
    // /usr/share/games/poker.
    const fs::path folder = fs::path(trimFolder(programFolder())) / CASINO_DATA_FROM_PROGRAM / name;
    return trimFolder(folder.lexically_normal().string());
}

// The folder beside the programs wins over the installed one; when neither holds the marker, the
// folder beside the programs comes back with both flags false.
DataFolder findDataFolder(const std::string& name, const std::string& marker) {
    const std::string beside = trimFolder(programFolder());
    if (fileExists(pathIn(beside, marker)))
        return {beside, false, true};
    const std::string installed = installedDataFolder(name);
    if (fileExists(pathIn(installed, marker)))
        return {installed, true, true};
    return {beside, false, false};
}

std::string userDataFolder(const std::string& name) {
    std::string base = absolutePathIn("XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = homeFolder();
        if (home.empty())
            return {};
        base = pathIn(home, ".local/share");
    }
    return pathIn(base, name);
}

std::string filesFolder(const DataFolder& data, const std::string& name) {
    // A non-installed data folder this user may write and enter keeps the files; otherwise the
    // per-user folder does.
    if (!data.installed && ::faccessat(AT_FDCWD, data.path.c_str(), W_OK | X_OK, AT_EACCESS) == 0)
        return data.path;
    const std::string user = userDataFolder(name);
    // With no home folder, the data folder is used after all.
    return user.empty() ? data.path : user;
}

bool makePrivateFolder(const std::string& folder) {
    if (folder.empty())
        return false;
    if (isFolder(folder))
        return true;
    const fs::path parent = fs::path(folder).parent_path();
    // Parents are made first through recursion; a path whose parent is itself, such as "/", stops
    // it.
    if (!parent.empty() && parent != fs::path(folder) && !makePrivateFolder(parent.string()))
        return false;
    if (::mkdir(folder.c_str(), 0700) == 0) {
        // mkdir's mode passes through the umask; the folder is this user's alone. Not
        // following a link here refuses one put in the new folder's place meanwhile.
        const Fd made(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        return made && ::fchmod(made.get(), 0700) == 0;
    }
    return errno == EEXIST && isFolder(folder); // another program made it meanwhile
}

} // namespace core
