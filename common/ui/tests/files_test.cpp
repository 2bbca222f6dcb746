/*
 * Exercises the ui file helpers on real files in a folder of their own under the system temporary
 * directory: writing at an offset, reading past the end, replacing a file whole, refusing folders,
 * and building paths and the program folder. SetUp makes the folder for each test; TearDown gives
 * the owner full permissions back before removing it, because ReplaceIsAllOrNothing leaves it
 * read-only.
 */
#include "ui/files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two runs of the test program apart; the tests of one run share the
        // folder but run one after another.
        dir = fs::temp_directory_path() / ("ui-files-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Without write permission on the folder, remove_all could not delete the files in it.
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    std::string path(const char* name) { return (dir / name).string(); }
    fs::path dir;
};

TEST_F(Files, WriteAtOffsetKeepsTheRest) {
    std::string p = path("data.bin");
    ASSERT_TRUE(ui::writeBytes(p, 0, {'a', 'b', 'c', 'd', 'e'}));
    // Two bytes at offset 2 of "abcde" overwrite c and d; the length stays 5.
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
    // A count of 2^60 is cut to the two bytes left after offset 1; an offset past the end gives an
    // empty result, not a missing one.
    EXPECT_EQ(*ui::readBytes(p, 1, std::int64_t(1) << 60), (ui::Bytes{'2', '3'}));
    EXPECT_EQ(*ui::readBytes(p, 7, 190), ui::Bytes{});
}

TEST_F(Files, ReplaceIsAllOrNothing) {
    std::string p = path("game.sav");
    ASSERT_TRUE(ui::replaceFile(p, {'o', 'l', 'd'}));
    ASSERT_TRUE(ui::replaceFile(p, {'n', 'e', 'w', '!'}));
    EXPECT_EQ(*ui::readFile(p), (ui::Bytes{'n', 'e', 'w', '!'}));
    EXPECT_FALSE(ui::fileExists(p + ".new"));
    if (::geteuid() != 0) { // root ignores directory permissions
        // With only read and search permission, no new entry can be made in the folder, so the
        // replacement must fail and leave "new!" as it was.
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(ui::replaceFile(p, {'x'}));
        EXPECT_EQ(*ui::readFile(p), (ui::Bytes{'n', 'e', 'w', '!'}));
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
    // The trailing slash is dropped, and an empty folder brings back the real one.
    ui::setProgramFolder(dir.string() + "/");
    EXPECT_EQ(ui::programFolder(), dir.string());
    ui::setProgramFolder("");
    EXPECT_EQ(ui::programFolder(), real);
}
