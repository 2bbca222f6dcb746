// The record file on disk: loading, adding and forgetting; damaged, read-only and
// misplaced files; kills at any moment and two programs adding at once, through the
// casino_record_loop helper program.
#include "as_nobody.h"
#include "record/record_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace record;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// A running casino_record_loop with its standard output on a pipe.
class Helper {
  public:
    explicit Helper(std::vector<std::string> args) {
        args.insert(args.begin(), RECORD_LOOP);
        int out[2];
        if (::pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        output_ = ::fdopen(out[0], "r");
    }
    ~Helper() {
        if (pid_ > 0)
            kill();
        if (output_)
            std::fclose(output_);
    }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;
    bool started() const { return pid_ > 0 && output_; }

    // The next line it prints, without the line end; empty at its end.
    std::string line() {
        char buffer[512];
        if (!std::fgets(buffer, sizeof buffer, output_))
            return {};
        std::string s = buffer;
        if (!s.empty() && s.back() == '\n')
            s.pop_back();
        return s;
    }
    // Its exit status once it has ended; -1 when it did not exit by itself.
    int wait() {
        int status = 0;
        const bool ended = ::waitpid(pid_, &status, 0) == pid_;
        pid_ = -1;
        return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void kill() {
        ::kill(pid_, SIGKILL);
        wait();
    }

  private:
    pid_t pid_ = -1;
    std::FILE* output_ = nullptr;
};

Session played(std::int64_t began, std::string name) {
    Session s;
    s.began = began;
    s.seconds = 300;
    s.plays = 12;
    s.moneyIn = 1200;
    s.moneyOut = 950;
    s.biggestWin = 400;
    s.name = std::move(name);
    return s;
}

// A session line as the file holds it, with one field's value replaced.
std::string sessionLine(const std::string& field = {}, const std::string& value = {}) {
    std::string line = "session kind=play began=1796083207 seconds=600 plays=20 in=500 out=300 "
                       "net=-200 best=150 score=0 decisions=- mistakes=- cost=- name=x\n";
    if (!field.empty()) {
        const std::size_t at = line.find(" " + field + "=") + field.size() + 2;
        line.replace(at, line.find_first_of(" \n", at) - at, value);
    }
    return line;
}

class RecordFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static int made = 0;
        dir_ = fs::temp_directory_path() /
               ("record-file-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        fs::create_directories(dir_);
        path_ = (dir_ / "kelto.record").string();
    }
    void TearDown() override {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(dir_, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }
    void writeFile(const std::string& bytes) const {
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
    }
    // The file's first `limit` bytes.
    static std::string file(const std::string& path, std::size_t limit = 1 << 20) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes(limit, '\0');
        in.read(bytes.data(), std::streamsize(limit));
        bytes.resize(std::size_t(in.gcount()));
        return bytes;
    }
    std::string file() const { return file(path_); }
    std::vector<std::string> folderContents() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    RecordFile record() const { return RecordFile(path_, "kelto"); }

    fs::path dir_;
    std::string path_;
};

} // namespace

TEST(RecordPath, IsTheProgramsNameInItsFolder) {
    EXPECT_EQ(recordPath("/home/p/.local/share/qorn", "qorn"),
              "/home/p/.local/share/qorn/qorn.record");
    EXPECT_EQ(recordPath("build/bin", "kelto"), "build/bin/kelto.record");

    // Without a folder there is no record, and a session comes back.
    EXPECT_EQ(recordPath("", "qorn"), "");
    const RecordFile nowhere("", "qorn");
    EXPECT_EQ(nowhere.load().state, State::Unreadable);
    Session s;
    s.plays = 3;
    const Changed added = nowhere.add(s);
    EXPECT_FALSE(added.done);
    EXPECT_EQ(added.unsaved, s);
    EXPECT_EQ(added.message, "This session was not recorded: there is no folder to keep it in.");
    EXPECT_FALSE(nowhere.forget().done);
}

// No file is an empty record; sessions come back in the order they were added; the
// folder is made, private, when the first session needs it; forgetting empties it.
TEST_F(RecordFileTest, LoadAddAndForget) {
    const std::string deeper = (dir_ / "share" / "kelto").string();
    const RecordFile r(recordPath(deeper, "kelto"), "kelto");
    const Loaded none = r.load();
    EXPECT_EQ(none.state, State::Missing);
    EXPECT_EQ(none.record, Record{});
    EXPECT_EQ(none.message, "");

    const Session a = played(1796083207, "first"), b = played(1796090000, "");
    const Changed added = r.add(a);
    EXPECT_TRUE(added.done);
    EXPECT_EQ(added.message, "");
    EXPECT_FALSE(added.unsaved);
    EXPECT_TRUE(r.add(b).done);
    EXPECT_EQ(fs::status(deeper).permissions() & fs::perms::all, fs::perms::owner_all);

    const Loaded both = r.load();
    EXPECT_EQ(both.state, State::Fine);
    EXPECT_EQ(both.record.sessions, (std::vector<Session>{a, b}));
    EXPECT_EQ(file(r.path()).substr(0, 15), "kelto record 1\n");

    EXPECT_TRUE(r.forget().done);
    const Loaded forgotten = r.load();
    EXPECT_EQ(forgotten.state, State::Fine);
    EXPECT_EQ(forgotten.record, Record{});
}

// Whatever damaged a file, it is set aside whole under a new name beside it, the
// player is told in one line what happened and where it went, and a new record is
// begun: by reading, or by the next session added.
TEST_F(RecordFileTest, DamagedFilesAreSetAsideAndANewRecordBegun) {
    const std::string header = "kelto record 1\n";
    const std::int64_t huge = std::int64_t(100) << 20;
    struct Case {
        const char* row;
        std::string content;
        std::string reason;
        std::int64_t sparseLength = 0; // made that long with a hole after the content
    } cases[] = {
        {"line cut short", header + "session kind=play began=17960", "line 2 is cut short"},
        {"fields missing", header + "session kind=play began=1796083207 seconds=600\n",
         "line 2: the field plays is missing"},
        {"no header", sessionLine(), "first line is not a record's"},
        {"another program's", "qorn record 1\n", "the record of qorn, not of kelto"},
        {"a later format", "kelto record 2\n", "format version 2"},
        {"empty", "", "the file is empty"},
        {"garbage",
         "\x7f"
         "ELF\x02\x01\x01\x00\x00\x00\xff\xfe\n\n"s,
         "first line is not a record's"},
        {"unknown line", header + "spin 3\n", "line 2: it is neither a session"},
        {"negative count", header + sessionLine("plays", "-3"), "number of plays is out of range"},
        {"negative money", header + sessionLine("in", "-500"), "money put in is out of range"},
        {"overflowing number", header + sessionLine("out", "99999999999999999999999"),
         "the out number is out of range"},
        {"absurd money", header + sessionLine("out", "4000000000000000000"),
         "money paid out is out of range"},
        {"net disagrees", header + sessionLine("net", "200"), "the net is not"},
        {"more mistakes than decisions",
         header + "session kind=play began=1796083207 seconds=600 plays=20 in=500 out=300 "
                  "net=-200 best=150 score=0 decisions=3 mistakes=4 cost=0 name=x\n",
         "number of mistakes is out of range"},
        {"coach figures in part", header + sessionLine("decisions", "3"),
         "the coach's figures are incomplete"},
        {"bad name", header + sessionLine("name", "a\tb"), "the name is not written as a name"},
        {"blank line", header + "\n", "line 2: it is neither"},
        {"100 MB", header + sessionLine(), "longer than 8 MB", huge},
    };
    for (const bool byAdding : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.row) + (byAdding ? ", then a session added" : ", read"));
            fs::remove_all(dir_);
            fs::create_directories(dir_);
            writeFile(c.content);
            if (c.sparseLength)
                fs::resize_file(path_, std::uintmax_t(c.sparseLength));
            const std::int64_t length = std::int64_t(fs::file_size(path_));

            std::string aside, message;
            const Session s = played(1796083207, "after");
            if (byAdding) {
                const Changed added = record().add(s);
                EXPECT_TRUE(added.done);
                EXPECT_FALSE(added.unsaved);
                aside = added.setAside;
                message = added.message;
            } else {
                const Loaded loaded = record().load();
                EXPECT_EQ(loaded.state, State::Damaged);
                EXPECT_NE(loaded.reason.find(c.reason), std::string::npos) << loaded.reason;
                EXPECT_EQ(loaded.record, Record{});
                aside = loaded.setAside;
                message = loaded.message;
            }
            ASSERT_FALSE(aside.empty());
            EXPECT_EQ(fs::path(aside).parent_path(), dir_);
            EXPECT_EQ(std::int64_t(fs::file_size(aside)), length);
            EXPECT_EQ(file(aside).substr(0, c.content.size()), c.content);
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
            EXPECT_NE(message.find(aside), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;

            const Loaded now = record().load();
            EXPECT_EQ(now.state, State::Fine);
            EXPECT_EQ(now.record.sessions,
                      byAdding ? std::vector<Session>{s} : std::vector<Session>{});
            EXPECT_EQ(folderContents().size(), 2u);
        }
    }
    // A second damaged file in the same second gets a name of its own.
    writeFile("damaged again");
    const Loaded again = record().load();
    EXPECT_EQ(again.state, State::Damaged);
    EXPECT_EQ(folderContents().size(), 3u);
    EXPECT_EQ(file(again.setAside), "damaged again");
}

// A file this user may not change (or even read), or in a folder that refuses new
// files: the session is not recorded, comes back to the caller to try again, and the
// file keeps every byte. A damaged file that cannot be set aside stays as it is.
TEST_F(RecordFileTest, AFileThatMayNotBeChangedKeepsItsContentAndTheSession) {
    if (runAsNobodyInstead())
        return;
    const Session kept = played(1796083207, "kept");
    const Session late = played(1796090000, "late");
    struct Case {
        const char* row;
        bool damaged;
        fs::perms fileMode, folderMode;
        std::string said;
    } cases[] = {
        {"read-only file", false, fs::perms::owner_read, fs::perms::owner_all,
         "may not be written"},
        {"read-only folder", false, fs::perms::owner_read | fs::perms::owner_write,
         fs::perms::owner_read | fs::perms::owner_exec, "refused"},
        {"unreadable file", false, fs::perms::none, fs::perms::owner_all, "cannot be read"},
        {"damaged read-only file", true, fs::perms::owner_read, fs::perms::owner_all,
         "may not be written"},
        {"damaged file in a read-only folder", true, fs::perms::owner_read | fs::perms::owner_write,
         fs::perms::owner_read | fs::perms::owner_exec, "refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        if (c.damaged)
            writeFile("kelto record 1\nnot a line\n");
        else
            ASSERT_TRUE(record().add(kept).done);
        const std::string before = file();
        fs::permissions(path_, c.fileMode);
        fs::permissions(dir_, c.folderMode);

        const Changed added = record().add(late);
        EXPECT_FALSE(added.done);
        ASSERT_TRUE(added.unsaved);
        EXPECT_EQ(*added.unsaved, late);
        EXPECT_NE(added.message.find(c.said), std::string::npos) << added.message;
        EXPECT_NE(added.message.find("not recorded"), std::string::npos) << added.message;
        EXPECT_FALSE(record().forget().done);

        fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
        fs::permissions(dir_, fs::perms::owner_all);
        EXPECT_EQ(file(), before);
        EXPECT_EQ(folderContents(), std::vector<std::string>{"kelto.record"});
    }
    // Reading a damaged file that cannot be set aside says so and leaves it.
    fs::permissions(path_, fs::perms::owner_read);
    const Loaded loaded = record().load();
    EXPECT_EQ(loaded.state, State::Damaged);
    EXPECT_TRUE(loaded.setAside.empty());
    EXPECT_NE(loaded.message.find("left as it is"), std::string::npos) << loaded.message;
    EXPECT_EQ(folderContents(), std::vector<std::string>{"kelto.record"});
}

// A folder where the file should be is neither read, nor replaced, nor set aside.
TEST_F(RecordFileTest, AFolderInTheFilesPlaceIsLeftAlone) {
    fs::create_directory(path_);
    std::ofstream((fs::path(path_) / "inside").string()) << "x";
    const Loaded loaded = record().load();
    EXPECT_EQ(loaded.state, State::Unreadable);
    EXPECT_EQ(loaded.reason, "it is not a file");
    EXPECT_NE(loaded.message.find(path_), std::string::npos);
    const Session s = played(1796083207, "");
    const Changed added = record().add(s);
    EXPECT_FALSE(added.done);
    EXPECT_EQ(added.unsaved, s);
    EXPECT_NE(added.message.find("not a file"), std::string::npos) << added.message;
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_EQ(folderContents(), std::vector<std::string>{"kelto.record"});
    EXPECT_TRUE(fs::exists(fs::path(path_) / "inside"));
}

// A session that is not one (a figure out of range) is refused before the file is
// touched, and handed back.
TEST_F(RecordFileTest, ASessionOutOfRangeIsHandedBack) {
    Session s = played(1796083207, std::string(kMaxNameBytes + 1, 'n'));
    const Changed added = record().add(s);
    EXPECT_FALSE(added.done);
    EXPECT_EQ(added.unsaved, s);
    EXPECT_NE(added.message.find("name is longer"), std::string::npos) << added.message;
    EXPECT_FALSE(fs::exists(path_));
}

// Killed at any moment while adding sessions, a program leaves a record that reads
// fine and holds the sessions it added, in order, with none missing between them;
// the next add removes what the killed one left behind.
TEST_F(RecordFileTest, AddingKilledAtAnyMomentLeavesAWholeRecord) {
    std::mt19937 random(20261214);
    std::size_t held = 0;
    for (int kill = 0; kill < 40; ++kill) {
        Helper adder({path_, "k", std::to_string(held + 1), "100000"});
        ASSERT_TRUE(adder.started());
        ASSERT_EQ(adder.line(), "ready");
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 15000));
        adder.kill();
        const Loaded now = record().load();
        ASSERT_TRUE(now.state == State::Fine || (held == 0 && now.state == State::Missing))
            << "after kill " << kill << ": " << now.message;
        ASSERT_GE(now.record.sessions.size(), held) << "after kill " << kill;
        for (std::size_t i = 0; i < now.record.sessions.size(); ++i)
            ASSERT_EQ(now.record.sessions[i].name, "k " + std::to_string(i + 1))
                << "after kill " << kill;
        held = now.record.sessions.size();
    }
    EXPECT_GT(held, 0u);
    ASSERT_TRUE(record().add(played(1796083207, "last")).done);
    EXPECT_EQ(folderContents(), std::vector<std::string>{"kelto.record"});
    EXPECT_EQ(record().load().record.sessions.size(), held + 1);
}

// Two programs ending sessions at the same moments: every session of both is there,
// each program's in its order.
TEST_F(RecordFileTest, TwoProgramsAddingAtOnceBothGetIn) {
    const int count = 150;
    Helper a({path_, "a", "1", std::to_string(count)});
    Helper b({path_, "b", "1", std::to_string(count)});
    ASSERT_TRUE(a.started() && b.started());
    EXPECT_EQ(a.line(), "ready");
    EXPECT_EQ(b.line(), "ready");
    const std::string all = "last " + std::to_string(count) + " failed 0";
    EXPECT_EQ(a.line(), all);
    EXPECT_EQ(b.line(), all);
    EXPECT_EQ(a.wait(), 0);
    EXPECT_EQ(b.wait(), 0);

    const Loaded loaded = record().load();
    ASSERT_EQ(loaded.state, State::Fine) << loaded.message;
    ASSERT_EQ(loaded.record.sessions.size(), std::size_t(2 * count));
    int nextA = 1, nextB = 1;
    for (const auto& s : loaded.record.sessions) {
        if (s.name[0] == 'a')
            EXPECT_EQ(s.name, "a " + std::to_string(nextA++));
        else
            EXPECT_EQ(s.name, "b " + std::to_string(nextB++));
    }
    EXPECT_EQ(nextA, count + 1);
    EXPECT_EQ(nextB, count + 1);
    EXPECT_EQ(folderContents(), std::vector<std::string>{"kelto.record"});
}

// Two programs that find no record and begin it at the same moment: the one that
// comes second adds to the first one's file, and neither add is refused. Each round
// starts from a missing file, where the two race to place the first one.
TEST_F(RecordFileTest, TwoProgramsBeginningTheRecordAtOnceBothGetIn) {
    for (int round = 0; round < 25; ++round) {
        fs::remove(path_);
        Helper a({path_, "a", "1", "2"});
        Helper b({path_, "b", "1", "2"});
        ASSERT_TRUE(a.started() && b.started());
        EXPECT_EQ(a.line(), "ready");
        EXPECT_EQ(b.line(), "ready");
        EXPECT_EQ(a.line(), "last 2 failed 0") << "round " << round;
        EXPECT_EQ(b.line(), "last 2 failed 0") << "round " << round;
        EXPECT_EQ(a.wait(), 0);
        EXPECT_EQ(b.wait(), 0);
        const Loaded loaded = record().load();
        ASSERT_EQ(loaded.state, State::Fine) << loaded.message;
        ASSERT_EQ(loaded.record.sessions.size(), 4u) << "round " << round;
        ASSERT_EQ(folderContents(), std::vector<std::string>{"kelto.record"});
    }
}
