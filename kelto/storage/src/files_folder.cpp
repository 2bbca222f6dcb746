#include "storage/files_folder.h"

#include "core/files.h"
#include "engine/game.h"
#include "engine/machine_state.h"
#include "storage/banner_file.h"
#include "storage/saved_games.h"

#include <filesystem>

namespace storage {

using engine::Machine;

std::string FilesFolder() {
    const auto& m = Machine();
    return m.FilesPath.empty() ? m.AppPath : m.FilesPath;
}

bool MakeFilesFolder() {
    const auto& m = Machine();
    if (m.FilesPath.empty() || m.FilesPath == m.AppPath)
        return true;
    return core::makePrivateFolder(m.FilesPath);
}

void CopyOldFiles() {
    const auto& m = Machine();
    if (FilesFolder() == m.AppPath)
        return;
    // The names come from the program's identity, which the first New Game sets; the
    // files must be in place before that game reads the banner.
    engine::SetProgramInfo();
    for (const std::string& path : {SaveFileName(), BannerFilePath()}) {
        const std::string old =
            core::pathIn(m.AppPath, std::filesystem::path(path).filename().string());
        if (core::fileExists(old) && MakeFilesFolder())
            core::copyFileIfMissing(old, path);
    }
}

} // namespace storage
