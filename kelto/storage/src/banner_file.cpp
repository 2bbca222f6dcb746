#include "storage/banner_file.h"

#include "core/files.h"
#include "core/text.h"
#include "engine/machine_state.h"
#include "storage/files_folder.h"

#include <filesystem>

namespace storage {

std::string BannerFilePath() {
    auto& m = engine::Machine();
    return core::pathIn(FilesFolder(), core::trimTrailingBlanks(m.ProgramInfo.FilePrefix) + ".BAN");
}

std::string DefaultBannerText() {
    return std::string(15, ' ') + "Welcome to " +
           core::trimTrailingBlanks(engine::Machine().ProgramInfo.Title) +
           "!  Line up three stars for the top prize, collect the watermelon, apples and grapes "
           "for three "
           "FREE spins, and hit three lightning bolts to win the Bonus Pool.  Good luck!";
}

bool LoadBannerText() {
    auto& m = engine::Machine();
    const std::string path = BannerFilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) {
        m.BannerText = DefaultBannerText();
        return true;
    }
    // A folder of that name fails here too, as does a file without read permission.
    auto bytes = core::readBytes(path, 0, std::int64_t(kMaxBannerChars));
    if (!bytes) {
        if (m.BannerText.empty())
            m.BannerText = DefaultBannerText();
        return false;
    }
    m.BannerText.assign(bytes->begin(), bytes->end());
    return true;
}

bool SaveBannerText() {
    return WriteBannerFile(engine::Machine().BannerText);
}

bool WriteBannerFile(const std::string& bytes) {
    MakeFilesFolder(); // a folder that cannot be made fails the write below
    return core::replaceFile(BannerFilePath(), core::Bytes(bytes.begin(), bytes.end()));
}

bool StoreBannerText(const std::string& source) {
    auto& m = engine::Machine();
    const bool written = WriteBannerFile(source);
    if (written) {
        m.BannerSource = source;
        m.BannerText = m.BannerSource;
    }
    m.BannerFlag = 0;
    return written;
}

} // namespace storage
