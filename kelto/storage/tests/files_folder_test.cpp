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

using engine::Machine;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>; // name -> content

class FilesFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::ResetMachine();
        engine::SetProgramInfo();
        char pattern[] = "/tmp/kelto_files_folder_XXXXXX";
        root = ::mkdtemp(pattern);
        program = root / "games";
        player = root / "home/.local/share/kelto";
        fs::create_directories(program);
        Machine().AppPath = program.string();
        Machine().FilesPath = player.string();
    }
    void TearDown() override { fs::remove_all(root); }

    static void put(const fs::path& folder, const Files& files) {
        if (!files.empty())
            fs::create_directories(folder);
        for (const auto& [name, content] : files)
            std::ofstream(folder / name, std::ios::binary) << content;
    }
    static Files in(const fs::path& folder) {
        Files files;
        std::error_code ec;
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
        return st.st_mode & 07777;
    }

    fs::path root, program, player;
};

TEST_F(FilesFolder, NamesTheFilesInThePlayersFolder) {
    EXPECT_EQ(storage::FilesFolder(), player.string());
    EXPECT_EQ(storage::SaveFileName(), (player / "KELTO.SAV").string());
    EXPECT_EQ(storage::BannerFilePath(), (player / "KELTO.BAN").string());
    Machine().FilesPath.clear();
    EXPECT_EQ(storage::SaveFileName(), (program / "KELTO.SAV").string()) << "no choice made yet";
}

// A first run of an installed program takes over what an earlier run left beside the
// program, file by file, and never replaces or removes anything.
TEST_F(FilesFolder, OldFilesAreCopiedButNeverReplaced) {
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
        fs::remove_all(root / "home");
        fs::remove_all(program);
        fs::create_directories(program);
        put(program, c.old);
        put(player, c.mine);
        storage::CopyOldFiles();
        EXPECT_EQ(in(player), c.after) << c.row;
        EXPECT_EQ(in(program), c.old) << c.row << ": the old files stay";
        EXPECT_EQ(fs::exists(player), c.folderMade || !c.mine.empty()) << c.row;
        if (c.folderMade && c.mine.empty()) {
            EXPECT_EQ(modeOf(player), 0700u) << c.row;
        }
    }
}

TEST_F(FilesFolder, ARunFromTheProgramFolderCopiesNothing) {
    put(program, {{"KELTO.SAV", "old"}});
    for (const std::string& files : {std::string(), program.string()}) {
        Machine().FilesPath = files;
        storage::CopyOldFiles();
        EXPECT_EQ(in(program), (Files{{"KELTO.SAV", "old"}}));
    }
    EXPECT_FALSE(fs::exists(root / "home"));
}

TEST_F(FilesFolder, TheFirstWriteMakesThePrivateFolder) {
    const mode_t oldMask = ::umask(022);
    const bool written = storage::WriteBannerFile("Hello");
    ::umask(oldMask);
    ASSERT_TRUE(written);
    EXPECT_EQ(in(player), (Files{{"KELTO.BAN", "Hello"}}));
    for (const fs::path& p :
         {root / "home", root / "home/.local", root / "home/.local/share", player})
        EXPECT_EQ(modeOf(p), 0700u) << p;
    EXPECT_TRUE(in(program).empty());
}

TEST_F(FilesFolder, TheProgramFolderIsNeverMade) {
    Machine().AppPath = (root / "gone").string();
    Machine().FilesPath = Machine().AppPath;
    EXPECT_TRUE(storage::MakeFilesFolder());
    EXPECT_FALSE(storage::WriteBannerFile("Hello"));
    EXPECT_FALSE(fs::exists(root / "gone"));
}

} // namespace
