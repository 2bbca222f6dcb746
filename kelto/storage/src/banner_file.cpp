/*
 * Finds, reads and writes the banner file and keeps the machine state's BannerText in step with
 * it. The path is built from the files folder and the program's file prefix, so both must be set
 * before any call here. Loading falls back to the greeting. Saving and storing both go through
 * writeBannerFile, which makes the folder and then replaces the whole file.
 */
#include "storage/banner_file.h"

#include "core/files.h"
#include "core/text.h"
#include "engine/machine_state.h"
#include "storage/files_folder.h"

#include <filesystem>

namespace storage {

std::string bannerFilePath() {
    auto& m = engine::machineState();
    // Trailing blanks are cut from the fixed-width prefix before ".BAN" is added, so a prefix of
    // "KELTO" followed by blanks gives KELTO.BAN.
    return core::pathIn(filesFolder(), core::trimTrailingBlanks(m.ProgramInfo.FilePrefix) + ".BAN");
}

std::string defaultBannerText() {
    return std::string(15, ' ') + "Welcome to " +
           core::trimTrailingBlanks(engine::machineState().ProgramInfo.Title) +
           "!  Line up three stars for the top prize, collect the watermelon, apples and grapes "
           "for three "
           "FREE spins, and hit three lightning bolts to win the Bonus Pool.  Good luck!";
}

bool LoadBannerText() {
    auto& m = engine::machineState();
    const std::string path = bannerFilePath();
    std::error_code ec;
    // Only a clear "not there" gives the greeting. When the check itself fails (ec set), the read
    // below is tried and reports the failure instead.
    if (!std::filesystem::exists(path, ec) && !ec) {
        m.BannerText = defaultBannerText();
        return true;
    }
    // A folder of that name fails here too, as does a file without read permission.
    auto bytes = core::readBytes(path, 0, std::int64_t(kMaxBannerChars));
    if (!bytes) {
        if (m.BannerText.empty())
            m.BannerText = defaultBannerText();
        return false;
    }
    m.BannerText.assign(bytes->begin(), bytes->end());
    return true;
}

bool saveBannerText() {
    return writeBannerFile(engine::machineState().BannerText);
}

bool writeBannerFile(const std::string& bytes) {
    makeFilesFolder(); // a folder that cannot be made fails the write below
    return core::replaceFile(bannerFilePath(), core::Bytes(bytes.begin(), bytes.end()));
}

bool storeBannerText(const std::string& source) {
    auto& m = engine::machineState();
    const bool written = writeBannerFile(source);
    if (written) {
        m.BannerSource = source;
        // BannerText is taken from BannerSource, so the two are equal right after a store.
        m.BannerText = m.BannerSource;
    }
    m.BannerFlag = 0;
    return written;
}

} // namespace storage
