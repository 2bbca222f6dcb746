// Where KELTO.SAV and KELTO.BAN live: the files folder, made on first use, and the
// files an earlier run left in the program folder.
#include "core/files.h"
#include "engine/game.h"
#include "engine/machine_state.h"
#include "storage/banner_file.h"
#include "storage/files_folder.h"
#include "storage/saved_games.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using engine::machineState;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>; // name -> content

// Each test starts from a reset machine and a fresh temporary root, with the program folder
// "games" and the player's folder under home/.local/share/kelto. Only the program folder is
// created here. The player's folder is left missing so that tests can check what makes it.
class FilesFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::resetMachine();
        engine::SetProgramInfo();
        char pattern[] = "/tmp/kelto_files_folder_XXXXXX";
        root_ = ::mkdtemp(pattern);
        program_ = root_ / "games";
        player_ = root_ / "home/.local/share/kelto";
        fs::create_directories(program_);
        machineState().AppPath = program_.string();
        machineState().filesPath = player_.string();
    }
    // Removes the whole temporary tree, including any player folder a test caused to be made.
    void TearDown() override { fs::remove_all(root_); }

    static void put(const fs::path& folder, const Files& files) {
        // The folder is made only when there are files to put. An empty case then leaves the
        // player's folder missing, which the exists check in the copy test relies on.
        if (!files.empty())
            fs::create_directories(folder);
        for (const auto& [name, content] : files)
            std::ofstream(folder / name, std::ios::binary) << content;
    }
    static Files in(const fs::path& folder) {
        Files files;
        std::error_code ec;
        // Because the error_code overload is used, a missing folder reads as no files instead of
        // throwing.
        for (const auto& e : fs::directory_iterator(folder, ec)) {
            std::ifstream file(e.path(), std::ios::binary);
            files[e.path().filename().string()] =
                std::string(std::istreambuf_iterator<char>(file), {});
        }
        return files;
    }
    static unsigned modeOf(const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        // Keeps only the permission and special bits; masking with 07777 drops the file-type bits
        // from st_mode.
        return st.st_mode & 07777;
    }

    fs::path root_, program_, player_;
};

TEST_F(FilesFolder, NamesTheFilesInThePlayersFolder) {
    EXPECT_EQ(storage::filesFolder(), player_.string());
    EXPECT_EQ(storage::saveFileName(), (player_ / "KELTO.SAV").string());
    EXPECT_EQ(storage::bannerFilePath(), (player_ / "KELTO.BAN").string());
    // Once filesPath is cleared, the save file falls back to the program folder.
    machineState().filesPath.clear();
    EXPECT_EQ(storage::saveFileName(), (program_ / "KELTO.SAV").string()) << "no choice made yet";
}

// A first run of an installed program takes over what an earlier run left beside the
// program, file by file, and never replaces or removes anything.
TEST_F(FilesFolder, OldFilesAreCopiedButNeverReplaced) {
    // 1900 bytes is the size of a full ten-slot save file.
    const std::string save(1900, 's');
    struct Case {
        const char* row;
        Files old, mine, after;
        bool folderMade;
    } cases[] = {
        {"both in the old place",
         {{"KELTO.SAV", save}, {"KELTO.BAN", "Hi"}},
         {},
         {{"KELTO.SAV", save}, {"KELTO.BAN", "Hi"}},
         true},
        {"a save of the player's own",
         {{"KELTO.SAV", save}, {"KELTO.BAN", "Hi"}},
         {{"KELTO.SAV", "mine"}},
         {{"KELTO.SAV", "mine"}, {"KELTO.BAN", "Hi"}},
         true},
        {"only a banner in the old place", {{"KELTO.BAN", "Hi"}}, {}, {{"KELTO.BAN", "Hi"}}, true},
        {"nothing in the old place", {}, {}, {}, false},
    };
    for (const auto& c : cases) {
        // Each case starts with no player folder and a program folder holding only that case's old
        // files.
        fs::remove_all(root_ / "home");
        fs::remove_all(program_);
        fs::create_directories(program_);
        put(program_, c.old);
        put(player_, c.mine);
        storage::copyOldFiles();
        EXPECT_EQ(in(player_), c.after) << c.row;
        EXPECT_EQ(in(program_), c.old) << c.row << ": the old files stay";
        // The player's folder may exist only if copying made it or the case put the player's own
        // files there.
        EXPECT_EQ(fs::exists(player_), c.folderMade || !c.mine.empty()) << c.row;
        if (c.folderMade && c.mine.empty()) {
            // A folder that copying made must be private, mode 0700.
            EXPECT_EQ(modeOf(player_), 0700u) << c.row;
        }
    }
}

TEST_F(FilesFolder, ARunFromTheProgramFolderCopiesNothing) {
    put(program_, {{"KELTO.SAV", "old"}});
    // An empty filesPath and one equal to the program folder both mean the files already live
    // beside the program, so nothing is copied.
    for (const std::string& files : {std::string(), program_.string()}) {
        machineState().filesPath = files;
        storage::copyOldFiles();
        EXPECT_EQ(in(program_), (Files{{"KELTO.SAV", "old"}}));
    }
    EXPECT_FALSE(fs::exists(root_ / "home"));
}

TEST_F(FilesFolder, TheFirstWriteMakesThePrivateFolder) {
    // A 022 umask would give an ordinary new folder mode 0755. The test sets it so that the 0700
    // checks below show every made level gets 0700 whatever the umask is.
    const mode_t oldMask = ::umask(022);
    const bool written = storage::writeBannerFile("Hello");
    ::umask(oldMask);
    ASSERT_TRUE(written);
    EXPECT_EQ(in(player_), (Files{{"KELTO.BAN", "Hello"}}));
    for (const fs::path& p :
         {root_ / "home", root_ / "home/.local", root_ / "home/.local/share", player_})
        EXPECT_EQ(modeOf(p), 0700u) << p;
    EXPECT_TRUE(in(program_).empty());
}

// filesPath points at a missing program folder. makeFilesFolder reports success because it does
// not create that folder, the write then fails, and the folder stays missing.
TEST_F(FilesFolder, TheProgramFolderIsNeverMade) {
    machineState().AppPath = (root_ / "gone").string();
    machineState().filesPath = machineState().AppPath;
    EXPECT_TRUE(storage::makeFilesFolder());
    EXPECT_FALSE(storage::writeBannerFile("Hello"));
    EXPECT_FALSE(fs::exists(root_ / "gone"));
}

} // namespace
