/*
 * Tests core's file helpers: offset reads and writes, whole-file replacement, rewrites of a file's
 * start and whole-file changes, and the choice of program, data, user and private folders. Each
 * Files test works in a folder under the system temporary folder named after the process id; SetUp
 * creates it and TearDown removes it. Tests that depend on permissions first call
 * runAsNobodyInstead, because root ignores them. Most tests loop over a table of cases, reset the
 * folder state for each case, and stream the case label into every expectation. Environment
 * restores any variables a case changed when it goes out of scope.
 */
#include "core/files.h"

#include "as_nobody.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// dir_ depends only on the process id, so the tests of one run use the same path in turn. TearDown
// clears it between tests.
class Files : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ui-files-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Owner rights come back first, because a test may leave the folder read-only and
        // remove_all could not then delete its entries.
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    std::string path(const char* name) { return (dir_ / name).string(); }
    // Sorted names of the entries directly in dir_. Tests compare them to a list to show that no
    // temporary or leftover file remains beside the target.
    std::vector<std::string> contents() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Uses lstat, so for a link the link itself is described and not its target.
    static struct stat stat(const std::string& p) {
        struct stat st {};
        ::lstat(p.c_str(), &st);
        return st;
    }
    fs::path dir_;
};

// Writing two bytes at offset 2 overwrites only 'c' and 'd'. Reading 10 bytes from offset 3 then
// yields the 2 bytes that remain.
TEST_F(Files, WriteAtOffsetKeepsTheRest) {
    std::string p = path("data.bin");
    ASSERT_TRUE(core::writeBytes(p, 0, {'a', 'b', 'c', 'd', 'e'}));
    ASSERT_TRUE(core::writeBytes(p, 2, {'X', 'Y'}));
    EXPECT_EQ(*core::readFile(p), (core::Bytes{'a', 'b', 'X', 'Y', 'e'}));
    EXPECT_EQ(*core::readBytes(p, 3, 10), (core::Bytes{'Y', 'e'}));
    EXPECT_EQ(*core::fileLength(p), 5);
    EXPECT_TRUE(core::deleteFile(p));
    EXPECT_FALSE(core::fileExists(p));
    EXPECT_FALSE(core::readFile(p).has_value());
}

TEST_F(Files, ReadingMoreThanTheFileHoldsGivesWhatIsThere) {
    std::string p = path("short.bin");
    ASSERT_TRUE(core::writeBytes(p, 0, {'1', '2', '3'}));
    // A count of 2^60 must not fail; the read stops at the end of the file. Starting at offset 7,
    // past the end of the 3-byte file, gives an empty result rather than no value.
    EXPECT_EQ(*core::readBytes(p, 1, std::int64_t(1) << 60), (core::Bytes{'2', '3'}));
    EXPECT_EQ(*core::readBytes(p, 7, 190), core::Bytes{});
}

TEST_F(Files, ReplaceIsAllOrNothing) {
    std::string p = path("game.sav");
    ASSERT_TRUE(core::replaceFile(p, {'o', 'l', 'd'}));
    ASSERT_TRUE(core::replaceFile(p, {'n', 'e', 'w', '!'}));
    EXPECT_EQ(*core::readFile(p), (core::Bytes{'n', 'e', 'w', '!'}));
    // Only the target remains, so replacing leaves no extra file in the folder.
    EXPECT_EQ(contents(), std::vector<std::string>{"game.sav"});
}

// Whatever refuses the new file, the old one stays as it was and nothing is left beside it.
TEST_F(Files, ReadOnlyFolderOrFileIsRefusedAndKept) {
    if (runAsNobodyInstead())
        return;
    // In the first row the folder lacks write permission, so nothing can be created beside the old
    // file. In the second the folder is writable but the file is read-only, and the replacement
    // must still be refused.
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
        // Each row first restores the folder's rights and recreates the file as "old", then
        // removes rights as the row says.
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove(p);
        ASSERT_TRUE(core::replaceFile(p, {'o', 'l', 'd'}));
        fs::permissions(p, c.file);
        fs::permissions(dir_, c.folder);
        EXPECT_FALSE(core::replaceFile(p, {'x'})) << c.row;
        EXPECT_EQ(*core::readFile(p), (core::Bytes{'o', 'l', 'd'})) << c.row;
        // The file's own mode must also be unchanged after the refusal.
        EXPECT_EQ(fs::status(p).permissions(), c.file) << c.row;
        EXPECT_EQ(contents(), std::vector<std::string>{"game.sav"}) << c.row;
    }
}

TEST_F(Files, ReplacedFileKeepsItsModeOwnerAndGroup) {
    const std::string p = path("game.sav");
    ASSERT_TRUE(core::replaceFile(p, {'o', 'l', 'd'}));
    // Mode 0640 differs from what a usual umask gives, so a replacement that did not carry the
    // mode over would show up here.
    ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
    // Root can give the file to another owner and group; any other user keeps its own.
    if (const passwd* nobody = ::getpwnam("nobody"); nobody && ::geteuid() == 0) {
        ASSERT_EQ(::chown(p.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    const struct stat before = stat(p);
    ASSERT_TRUE(core::replaceFile(p, {'n', 'e', 'w'}));
    const struct stat after = stat(p);
    // A new inode shows the content went into a new file that took the old one's place. Mode,
    // owner and group therefore had to be carried over, which the next checks confirm.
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
        // Removes dir_ itself; create_directories on the next line makes it again together with
        // real/.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "real");
        const std::string target = path("real/game.sav");
        if (c.targetExists) {
            ASSERT_TRUE(core::replaceFile(target, {'o', 'l', 'd'}));
        }
        // The chain is game.sav to middle.sav to real/game.sav. Relative link targets resolve
        // against the link's own folder, so middle.sav points to dir_/real/game.sav.
        fs::create_symlink("real/game.sav", dir_ / "middle.sav");
        fs::create_symlink("middle.sav", dir_ / "game.sav");
        // In the second row the final file does not exist yet, so replacing must create it by
        // following both links.
        ASSERT_TRUE(core::replaceFile(path("game.sav"), {'n', 'e', 'w'})) << c.row;
        EXPECT_TRUE(fs::is_symlink(dir_ / "game.sav")) << c.row;
        std::error_code ec;
        EXPECT_EQ(fs::read_symlink(dir_ / "game.sav", ec), "middle.sav") << c.row;
        EXPECT_TRUE(fs::is_symlink(dir_ / "middle.sav")) << c.row;
        EXPECT_EQ(*core::readFile(target), (core::Bytes{'n', 'e', 'w'})) << c.row;
        // Only the two links and real/ remain in dir_.
        EXPECT_EQ(contents(), (std::vector<std::string>{"game.sav", "middle.sav", "real"}))
            << c.row;
    }
}

// A change killed midway leaves its unfinished file; the next change removes it (and
// the fixed-name leftover of earlier versions), and a folder of that old name does
// not stop it. Other files are not touched.
TEST_F(Files, LeftoversOfAnInterruptedReplaceAreRemoved) {
    const std::string p = path("game.sav");
    ASSERT_TRUE(core::replaceFile(p, {'o', 'l', 'd'}));
    // The test expects game.sav.new, game.sav.Ab3dE9.new and game.sav.zzzzzz.new to be removed and
    // the other three kept. game.sav.notmine.new shows that not every name of the form
    // game.sav.*.new counts as a leftover.
    for (const char* name : {"game.sav.new", "game.sav.Ab3dE9.new", "game.sav.zzzzzz.new",
                             "game.sav.bak", "game.sav.notmine.new", "other.sav.Ab3dE9.new"})
        std::ofstream(path(name)) << "leftover";
    ASSERT_TRUE(core::replaceFile(p, {'n', 'e', 'w'}));
    EXPECT_EQ(*core::readFile(p), (core::Bytes{'n', 'e', 'w'}));
    EXPECT_EQ(contents(),
              (std::vector<std::string>{"game.sav", "game.sav.bak", "game.sav.notmine.new",
                                        "other.sav.Ab3dE9.new"}));
    // A folder with the old fixed leftover name must stay, and it must not make the replacement
    // fail.
    fs::create_directory(path("game.sav.new"));
    EXPECT_TRUE(core::replaceFile(p, {'a', 'g', 'a', 'i', 'n'}));
    EXPECT_EQ(*core::readFile(p), (core::Bytes{'a', 'g', 'a', 'i', 'n'}));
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
        core::FileStart seen;
        // The change receives at most 4 leading bytes. For "abcdefgh" it sees "abcd" and returns
        // "ABCD!", which takes the place of those 4 bytes ahead of "efgh", giving "ABCD!efgh". For
        // "ab" the new start is longer than the whole old file.
        const auto error = core::rewriteFileStart(p, 4, [&](const core::FileStart& start) {
            seen = start;
            core::Bytes changed;
            for (auto b : start.bytes)
                changed.push_back(std::uint8_t(std::toupper(b)));
            changed.push_back('!');
            return changed;
        });
        ASSERT_EQ(error, core::FileError::None) << c.row;
        const auto file = *core::readFile(p);
        EXPECT_EQ(std::string(file.begin(), file.end()), c.after) << c.row;
        // existed and length describe the file before the change. length is the full size, for
        // example 8 for "abcdefgh", not the 4 bytes handed over.
        EXPECT_EQ(seen.existed, c.before.has_value()) << c.row;
        EXPECT_EQ(seen.length, std::int64_t(c.before.value_or("").size())) << c.row;
    }
}

// A whole-file change reads no more than it is allowed, and what it did not read is
// gone afterwards; a change that declines leaves the file, or its absence, as it was.
TEST_F(Files, ChangeFileReplacesTheWholeFileOrLeavesItAlone) {
    struct Case {
        const char* row;
        std::optional<std::string> before;
        bool decline;
        std::optional<std::string> after;
    } cases[] = {
        {"no file yet", std::nullopt, false, "[]"},
        {"no file yet, declined", std::nullopt, true, std::nullopt},
        {"file shorter than the read", "ab", false, "[ab]"},
        {"file longer than the read", "abcdefgh", false, "[abcd]"},
        {"file longer than the read, declined", "abcdefgh", true, "abcdefgh"},
    };
    const std::string p = path("record");
    for (const auto& c : cases) {
        fs::remove(p);
        if (c.before)
            std::ofstream(p) << *c.before;
        // Starts at -1 so that a change that was never called fails the length check, even in the
        // row whose expected length is 0.
        std::int64_t seenLength = -1;
        const auto error =
            core::changeFile(p, 4, [&](const core::FileStart& start) -> std::optional<core::Bytes> {
                seenLength = start.length;
                if (c.decline)
                    return std::nullopt;
                core::Bytes changed{'['};
                changed.insert(changed.end(), start.bytes.begin(), start.bytes.end());
                changed.push_back(']');
                return changed;
            });
        ASSERT_EQ(error, core::FileError::None) << c.row;
        EXPECT_EQ(seenLength, std::int64_t(c.before.value_or("").size())) << c.row;
        const auto file = core::readFile(p);
        // A declined change on a missing file must not create the file, not even an empty one.
        ASSERT_EQ(file.has_value(), c.after.has_value()) << c.row;
        if (file) {
            EXPECT_EQ(std::string(file->begin(), file->end()), *c.after) << c.row;
        }
        // In each row the folder may hold only the record itself, or nothing at all.
        EXPECT_EQ(contents(),
                  c.after ? std::vector<std::string>{"record"} : std::vector<std::string>{})
            << c.row;
    }
}

// dir_ itself is passed as a file path. Replacing it must fail and leave the folder where it is.
TEST_F(Files, AFolderIsNotAReadableFile) {
    EXPECT_FALSE(core::readFile(dir_.string()).has_value());
    EXPECT_FALSE(core::readBytes(dir_.string(), 0, 10).has_value());
    EXPECT_FALSE(core::replaceFile(dir_.string(), {'x'}));
    EXPECT_TRUE(fs::is_directory(dir_));
}

TEST_F(Files, PathsAndProgramFolder) {
    // pathIn does not double the separator after the root folder.
    EXPECT_EQ(core::pathIn("/opt/games", "KELTO.SAV"), "/opt/games/KELTO.SAV");
    EXPECT_EQ(core::pathIn("/", "KELTO.SAV"), "/KELTO.SAV");
    std::string real = core::programFolder();
    EXPECT_FALSE(real.empty());
    // The detected folder has no trailing separator. setProgramFolder drops one when given, and an
    // empty string brings back the detected folder.
    EXPECT_NE(real.back(), '/');
    core::setProgramFolder(dir_.string() + "/");
    EXPECT_EQ(core::programFolder(), dir_.string());
    core::setProgramFolder("");
    EXPECT_EQ(core::programFolder(), real);
}

// Sets environment variables for one test and puts the old values back.
class Environment {
  public:
    // Saves only a variable's first value, so setting it twice in one test still restores what it
    // was before the test. A null value unsets the variable.
    void set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Restoring in the destructor undoes each case's changes at the end of its loop pass, even
    // when an ASSERT returns early.
    ~Environment() {
        for (const auto& [name, value] : saved_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(FolderNames, LoseBlanksAndATrailingSeparatorButARootKeepsIt) {
    // Blanks go first, then one trailing '/' or '\', unless the folder is the root '/'. So "C:\"
    // becomes "C:", while "/" stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"  /usr/games  ", "/usr/games"},
        {"/usr/games/", "/usr/games"},
        {"/", "/"},
        {"C:\\Games\\", "C:\\Games"},
        {"C:\\", "C:"},
        {" ", ""},
    };
    for (const auto& [folder, trimmed] : cases)
        EXPECT_EQ(core::trimFolder(folder), trimmed) << "\"" << folder << "\"";
}

// A program finds its data beside itself in a build folder and in share/games/<name>
// when installed, from wherever the installation was put.
TEST_F(Files, DataFolderBesideTheProgramOrInstalled) {
    const fs::path games = dir_ / "usr/games";
    // With the default layout, checked at the end, this leads from usr/games to
    // usr/share/games/kelto. lexically_normal removes any '.' and '..' parts so that the strings
    // compare equal.
    const fs::path installed =
        (games / CASINO_DATA_FROM_PROGRAM / "kelto").lexically_normal(); // share/games/kelto
    struct Case {
        const char* row;
        bool markerBeside, markerInstalled;
        fs::path path;
        bool isInstalled, found;
    } cases[] = {
        {"build folder", true, false, games, false, true},
        {"installed", false, true, installed, true, true},
        {"both: the copy beside the program wins", true, true, games, false, true},
        {"neither", false, false, games, false, false},
    };
    // Each row rebuilds usr/ with both candidate folders present, so only where KELTO.html is
    // found decides the result. With the marker in neither folder, the path falls back to the
    // program folder and found is false.
    for (const auto& c : cases) {
        fs::remove_all(dir_ / "usr");
        fs::create_directories(games);
        fs::create_directories(installed);
        if (c.markerBeside)
            std::ofstream(games / "KELTO.html") << "help";
        if (c.markerInstalled)
            std::ofstream(installed / "KELTO.html") << "help";
        core::setProgramFolder(games.string() + "/");
        const core::DataFolder data = core::findDataFolder("kelto", "KELTO.html");
        EXPECT_EQ(data.path, c.path.string()) << c.row;
        EXPECT_EQ(data.installed, c.isInstalled) << c.row;
        EXPECT_EQ(data.found, c.found) << c.row;
        // The installed folder is the same in every row, whatever the markers say.
        EXPECT_EQ(core::installedDataFolder("kelto"), installed.string()) << c.row;
    }
    core::setProgramFolder("");
    EXPECT_EQ(installed, (dir_ / "usr/share/games/kelto"))
        << "the default layout: <prefix>/games and <prefix>/share/games";
}

TEST(UserFolder, FollowsTheXdgRules) {
    // The home folder from the user database is the expected fallback when HOME is missing or
    // relative.
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    const std::string databaseHome = user->pw_dir;
    struct Case {
        const char* row;
        const char* xdgDataHome;
        const char* home;
        std::string folder;
    } cases[] = {
        {"XDG_DATA_HOME set", "/srv/data", "/home/p", "/srv/data/kelto"},
        {"XDG_DATA_HOME with a trailing separator", "/srv/data/", "/home/p", "/srv/data/kelto"},
        {"XDG_DATA_HOME unset", nullptr, "/home/p", "/home/p/.local/share/kelto"},
        {"XDG_DATA_HOME empty", "", "/home/p", "/home/p/.local/share/kelto"},
        {"XDG_DATA_HOME relative, so ignored", "data", "/home/p", "/home/p/.local/share/kelto"},
        {"no HOME either: the user database's", nullptr, nullptr,
         databaseHome + "/.local/share/kelto"},
        {"a relative HOME is no home", nullptr, "p", databaseHome + "/.local/share/kelto"},
    };
    // Each Environment lasts one pass, so every row starts from the test's real environment.
    for (const auto& c : cases) {
        Environment env;
        env.set("XDG_DATA_HOME", c.xdgDataHome);
        env.set("HOME", c.home);
        EXPECT_EQ(core::userDataFolder("kelto"), c.folder) << c.row;
    }
}

// Run from a folder it may write, the program keeps its files there as it always did;
// otherwise, and always when installed, in the player's own folder. Root may write
// anywhere, so this runs as `nobody`.
TEST_F(Files, FilesFolderIsTheProgramsOnlyWhenItMayWriteThere) {
    if (runAsNobodyInstead())
        return;
    const fs::path program = dir_ / "program";
    const std::string xdg = (dir_ / "xdg").string();
    struct Case {
        const char* row;
        fs::perms mode;
        bool installed;
        const char* xdgDataHome;
        std::string folder;
    } cases[] = {
        {"writable build folder", fs::perms::owner_all, false, xdg.c_str(), program.string()},
        {"read-only folder", fs::perms::owner_read | fs::perms::owner_exec, false, xdg.c_str(),
         xdg + "/kelto"},
        {"installed, even where it may write", fs::perms::owner_all, true, xdg.c_str(),
         xdg + "/kelto"},
        {"read-only, XDG_DATA_HOME unset", fs::perms::owner_read | fs::perms::owner_exec, false,
         nullptr, (dir_ / ".local/share/kelto").string()},
    };
    // Each row sets its own mode on the program folder and restores full rights after the check.
    for (const auto& c : cases) {
        Environment env;
        env.set("XDG_DATA_HOME", c.xdgDataHome);
        env.set("HOME", dir_.c_str());
        fs::create_directories(program);
        fs::permissions(program, c.mode);
        // The DataFolder is built by hand with the row's installed flag rather than through
        // findDataFolder. In the installed row that flag alone moves the files away from a
        // writable program folder.
        const core::DataFolder data{program.string(), c.installed, true};
        EXPECT_EQ(core::filesFolder(data, "kelto"), c.folder) << c.row;
        fs::permissions(program, fs::perms::owner_all);
        EXPECT_FALSE(fs::exists(dir_ / "xdg")) << c.row << ": choosing makes nothing";
    }
}

TEST_F(Files, PrivateFolderIsMadeWithItsParentsForThisUserAlone) {
    // A umask of 0277 would give mkdir at most 0500. A mode of 0700 at every level shows that
    // makePrivateFolder sets the mode itself. The old mask is restored before any assertion can
    // return.
    const mode_t oldMask = ::umask(0277); // a umask that would leave the owner no write
    const fs::path folder = dir_ / "home/.local/share/kelto";
    const bool made = core::makePrivateFolder(folder.string());
    ::umask(oldMask);
    ASSERT_TRUE(made);
    for (const fs::path& p :
         {dir_ / "home", dir_ / "home/.local", dir_ / "home/.local/share", folder})
        EXPECT_EQ(stat(p.string()).st_mode & 07777, 0700u) << p;

    // One that is there is used as it is.
    ASSERT_EQ(::chmod(folder.c_str(), 0750), 0);
    // A trailing separator is accepted, and an existing folder keeps its 0750 mode rather than
    // being tightened.
    EXPECT_TRUE(core::makePrivateFolder(folder.string() + "/"));
    EXPECT_EQ(stat(folder.string()).st_mode & 07777, 0750u);
}

TEST_F(Files, PrivateFolderIsNeverMadeThroughALinkOrOverAFile) {
    const fs::path elsewhere = dir_ / "elsewhere";
    struct Case {
        const char* row;
        std::function<void(const fs::path&)> put;
        bool usable;
    } cases[] = {
        {"a dangling link", [&](const fs::path& p) { fs::create_symlink(elsewhere, p); }, false},
        {"a file", [](const fs::path& p) { std::ofstream(p) << "x"; }, false},
        {"a link to a folder the player made",
         [&](const fs::path& p) {
             fs::create_directory(elsewhere);
             fs::create_directory_symlink(elsewhere, p);
         },
         true},
    };
    // A dangling link or a file at the folder's path makes that folder and its subfolder unusable.
    // A link to a folder that already exists is accepted, along with a subfolder made through it.
    for (const auto& c : cases) {
        const fs::path folder = dir_ / "kelto";
        fs::remove_all(folder);
        fs::remove_all(elsewhere);
        c.put(folder);
        EXPECT_EQ(core::makePrivateFolder(folder.string()), c.usable) << c.row;
        EXPECT_EQ(core::makePrivateFolder((folder / "sub").string()), c.usable) << c.row;
        // For the dangling link, "elsewhere" must not come into being by following it.
        EXPECT_EQ(fs::exists(elsewhere), c.usable) << c.row << ": nothing made at the link's end";
    }
}

TEST_F(Files, CopyIfMissingNeverReplacesAnything) {
    const std::string from = path("old.sav");
    // 1900 bytes of 'o', so a real copy differs from "mine" and from an empty file in both content
    // and length.
    std::ofstream(from, std::ios::binary) << std::string(1900, 'o');
    const fs::path to = dir_ / "new";
    fs::create_directory(to);
    struct Case {
        const char* row;
        std::function<void(const std::string&)> put; // what is at the target first
        bool copied;
    } cases[] = {
        {"nothing there", [](const std::string&) {}, true},
        {"a file there", [](const std::string& p) { std::ofstream(p) << "mine"; }, false},
        {"a dangling link there",
         [this](const std::string& p) { fs::create_symlink(dir_ / "elsewhere", p); }, false},
    };
    for (const auto& c : cases) {
        const std::string target = (to / "KELTO.SAV").string();
        fs::remove(target);
        c.put(target);
        // The link row skips reading, because readFile would follow the dangling link. In the
        // other rows the content read here must survive the call.
        const auto before =
            fs::is_symlink(fs::symlink_status(target)) ? std::nullopt : core::readFile(target);
        EXPECT_EQ(core::copyFileIfMissing(from, target), c.copied) << c.row;
        if (c.copied) {
            EXPECT_EQ(*core::readFile(target), *core::readFile(from)) << c.row;
        } else if (before) {
            EXPECT_EQ(core::readFile(target), before) << c.row;
        }
        // The dangling link's target must not be created by following it.
        EXPECT_FALSE(fs::exists(dir_ / "elsewhere")) << c.row;
        EXPECT_EQ(*core::fileLength(from), 1900) << c.row << ": the old file stays";
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(to))
            names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"KELTO.SAV"}) << c.row << ": nothing left over";
    }
    // Nothing to copy: a missing file or a folder.
    EXPECT_FALSE(core::copyFileIfMissing(path("missing"), (to / "A").string()));
    // A folder as the source counts as nothing to copy.
    EXPECT_FALSE(core::copyFileIfMissing(to.string(), (to / "B").string()));
    EXPECT_FALSE(fs::exists(to / "A") || fs::exists(to / "B"));
}
