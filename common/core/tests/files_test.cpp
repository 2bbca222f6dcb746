#include "ui/files.h"

#include "as_nobody.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

class Files : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ui-files-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    std::string path(const char* name) { return (dir / name).string(); }
    std::vector<std::string> contents() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static struct stat Stat(const std::string& p) {
        struct stat st {};
        ::lstat(p.c_str(), &st);
        return st;
    }
    fs::path dir;
};

TEST_F(Files, WriteAtOffsetKeepsTheRest) {
    std::string p = path("data.bin");
    ASSERT_TRUE(ui::writeBytes(p, 0, {'a', 'b', 'c', 'd', 'e'}));
    ASSERT_TRUE(ui::writeBytes(p, 2, {'X', 'Y'}));
    EXPECT_EQ(*ui::readFile(p), (ui::Bytes{'a', 'b', 'X', 'Y', 'e'}));
    EXPECT_EQ(*ui::readBytes(p, 3, 10), (ui::Bytes{'Y', 'e'}));
    EXPECT_EQ(*ui::fileLength(p), 5);
    EXPECT_TRUE(ui::deleteFile(p));
    EXPECT_FALSE(ui::fileExists(p));
    EXPECT_FALSE(ui::readFile(p).has_value());
}

TEST_F(Files, ReadingMoreThanTheFileHoldsGivesWhatIsThere) {
    std::string p = path("short.bin");
    ASSERT_TRUE(ui::writeBytes(p, 0, {'1', '2', '3'}));
    EXPECT_EQ(*ui::readBytes(p, 1, std::int64_t(1) << 60), (ui::Bytes{'2', '3'}));
    EXPECT_EQ(*ui::readBytes(p, 7, 190), ui::Bytes{});
}

TEST_F(Files, ReplaceIsAllOrNothing) {
    std::string p = path("game.sav");
    ASSERT_TRUE(ui::replaceFile(p, {'o', 'l', 'd'}));
    ASSERT_TRUE(ui::replaceFile(p, {'n', 'e', 'w', '!'}));
    EXPECT_EQ(*ui::readFile(p), (ui::Bytes{'n', 'e', 'w', '!'}));
    EXPECT_EQ(contents(), std::vector<std::string>{"game.sav"});
}

// Whatever refuses the new file, the old one stays as it was and nothing is left beside it.
TEST_F(Files, ReadOnlyFolderOrFileIsRefusedAndKept) {
    if (RunAsNobodyInstead())
        return;
    struct Case {
        const char* row;
        fs::perms folder;
        fs::perms file;
    } cases[] = {
        {"read-only folder", fs::perms::owner_read | fs::perms::owner_exec,
         fs::perms::owner_read | fs::perms::owner_write},
        {"read-only file", fs::perms::owner_all,
         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
    };
    const std::string p = path("game.sav");
    for (const auto& c : cases) {
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove(p);
        ASSERT_TRUE(ui::replaceFile(p, {'o', 'l', 'd'}));
        fs::permissions(p, c.file);
        fs::permissions(dir, c.folder);
        EXPECT_FALSE(ui::replaceFile(p, {'x'})) << c.row;
        EXPECT_EQ(*ui::readFile(p), (ui::Bytes{'o', 'l', 'd'})) << c.row;
        EXPECT_EQ(fs::status(p).permissions(), c.file) << c.row;
        EXPECT_EQ(contents(), std::vector<std::string>{"game.sav"}) << c.row;
    }
}

TEST_F(Files, ReplacedFileKeepsItsModeOwnerAndGroup) {
    const std::string p = path("game.sav");
    ASSERT_TRUE(ui::replaceFile(p, {'o', 'l', 'd'}));
    ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
    // Root can give the file to another owner and group; any other user keeps its own.
    if (const passwd* nobody = ::getpwnam("nobody"); nobody && ::geteuid() == 0) {
        ASSERT_EQ(::chown(p.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    const struct stat before = Stat(p);
    ASSERT_TRUE(ui::replaceFile(p, {'n', 'e', 'w'}));
    const struct stat after = Stat(p);
    EXPECT_NE(after.st_ino, before.st_ino) << "a new file took the old one's place";
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
}

// A link is followed to the file it names, which is replaced; the link stays a link.
TEST_F(Files, ReplaceWritesThroughSymbolicLinks) {
    struct Case {
        const char* row;
        bool targetExists;
    } cases[] = {{"link to a link to a file", true}, {"link to a file not made yet", false}};
    for (const auto& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir / "real");
        const std::string target = path("real/game.sav");
        if (c.targetExists) {
            ASSERT_TRUE(ui::replaceFile(target, {'o', 'l', 'd'}));
        }
        fs::create_symlink("real/game.sav", dir / "middle.sav");
        fs::create_symlink("middle.sav", dir / "game.sav");
        ASSERT_TRUE(ui::replaceFile(path("game.sav"), {'n', 'e', 'w'})) << c.row;
        EXPECT_TRUE(fs::is_symlink(dir / "game.sav")) << c.row;
        std::error_code ec;
        EXPECT_EQ(fs::read_symlink(dir / "game.sav", ec), "middle.sav") << c.row;
        EXPECT_TRUE(fs::is_symlink(dir / "middle.sav")) << c.row;
        EXPECT_EQ(*ui::readFile(target), (ui::Bytes{'n', 'e', 'w'})) << c.row;
        EXPECT_EQ(contents(), (std::vector<std::string>{"game.sav", "middle.sav", "real"}))
            << c.row;
    }
}

// A change killed midway leaves its unfinished file; the next change removes it (and
// the fixed-name leftover of earlier versions), and a folder of that old name does
// not stop it. Other files are not touched.
TEST_F(Files, LeftoversOfAnInterruptedReplaceAreRemoved) {
    const std::string p = path("game.sav");
    ASSERT_TRUE(ui::replaceFile(p, {'o', 'l', 'd'}));
    for (const char* name : {"game.sav.new", "game.sav.Ab3dE9.new", "game.sav.zzzzzz.new",
                             "game.sav.bak", "game.sav.notmine.new", "other.sav.Ab3dE9.new"})
        std::ofstream(path(name)) << "leftover";
    ASSERT_TRUE(ui::replaceFile(p, {'n', 'e', 'w'}));
    EXPECT_EQ(*ui::readFile(p), (ui::Bytes{'n', 'e', 'w'}));
    EXPECT_EQ(contents(),
              (std::vector<std::string>{"game.sav", "game.sav.bak", "game.sav.notmine.new",
                                        "other.sav.Ab3dE9.new"}));
    fs::create_directory(path("game.sav.new"));
    EXPECT_TRUE(ui::replaceFile(p, {'a', 'g', 'a', 'i', 'n'}));
    EXPECT_EQ(*ui::readFile(p), (ui::Bytes{'a', 'g', 'a', 'i', 'n'}));
    EXPECT_TRUE(fs::is_directory(path("game.sav.new")));
}

// The change sees the file's first bytes and its length; what follows them is kept.
TEST_F(Files, RewriteChangesOnlyTheStart) {
    struct Case {
        const char* row;
        std::optional<std::string> before;
        std::string after;
    } cases[] = {
        {"no file yet", std::nullopt, "!"},
        {"file shorter than the start", "ab", "AB!"},
        {"file longer than the start", "abcdefgh", "ABCD!efgh"},
    };
    const std::string p = path("game.sav");
    for (const auto& c : cases) {
        fs::remove(p);
        if (c.before)
            std::ofstream(p) << *c.before;
        ui::FileStart seen;
        const auto error = ui::rewriteFileStart(p, 4, [&](const ui::FileStart& start) {
            seen = start;
            ui::Bytes changed;
            for (auto b : start.bytes)
                changed.push_back(std::uint8_t(std::toupper(b)));
            changed.push_back('!');
            return changed;
        });
        ASSERT_EQ(error, ui::FileError::None) << c.row;
        const auto file = *ui::readFile(p);
        EXPECT_EQ(std::string(file.begin(), file.end()), c.after) << c.row;
        EXPECT_EQ(seen.existed, c.before.has_value()) << c.row;
        EXPECT_EQ(seen.length, std::int64_t(c.before.value_or("").size())) << c.row;
    }
}

TEST_F(Files, AFolderIsNotAReadableFile) {
    EXPECT_FALSE(ui::readFile(dir.string()).has_value());
    EXPECT_FALSE(ui::readBytes(dir.string(), 0, 10).has_value());
    EXPECT_FALSE(ui::replaceFile(dir.string(), {'x'}));
    EXPECT_TRUE(fs::is_directory(dir));
}

TEST_F(Files, PathsAndProgramFolder) {
    EXPECT_EQ(ui::pathIn("/opt/games", "KELTO.SAV"), "/opt/games/KELTO.SAV");
    EXPECT_EQ(ui::pathIn("/", "KELTO.SAV"), "/KELTO.SAV");
    std::string real = ui::programFolder();
    EXPECT_FALSE(real.empty());
    EXPECT_NE(real.back(), '/');
    ui::setProgramFolder(dir.string() + "/");
    EXPECT_EQ(ui::programFolder(), dir.string());
    ui::setProgramFolder("");
    EXPECT_EQ(ui::programFolder(), real);
}
