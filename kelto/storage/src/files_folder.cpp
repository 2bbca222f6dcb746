#include "storage/files_folder.h"

#include "core/files.h"
#include "engine/game.h"
#include "engine/machine_state.h"
#include "storage/banner_file.h"
#include "storage/saved_games.h"

#include <filesystem>

namespace storage {

using engine::machineState;

std::string filesFolder() {
    const auto& m = machineState();
    return m.filesPath.empty() ? m.AppPath : m.filesPath;
}

bool makeFilesFolder() {
    const auto& m = machineState();
    if (m.filesPath.empty() || m.filesPath == m.AppPath)
        return true;
    return core::makePrivateFolder(m.filesPath);
}

void copyOldFiles() {
    const auto& m = machineState();
    if (filesFolder() == m.AppPath)
        return;
    // The names come from the program's identity, which the first New Game sets; the
    // files must be in place before that game reads the banner.
    engine::SetProgramInfo();
    for (const std::string& path : {saveFileName(), bannerFilePath()}) {
        const std::string old =
            core::pathIn(m.AppPath, std::filesystem::path(path).filename().string());
        if (core::fileExists(old) && makeFilesFolder())
            core::copyFileIfMissing(old, path);
    }
}

} // namespace storage
