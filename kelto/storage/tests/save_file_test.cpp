// KELTO.SAV under several real processes, kills and files far longer than memory:
// the save_file module driven through the kelto_save_loop helper program.
#include "storage/save_file.h"
#include "storage/saved_game.h"

#include <gtest/gtest.h>

#include <atomic>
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

using namespace storage;
namespace fs = std::filesystem;

namespace {

std::string text(const core::Bytes& b) {
    return std::string(b.begin(), b.end());
}

// A running kelto_save_loop with its standard output on a pipe.
class Helper {
  public:
    explicit Helper(std::vector<std::string> args) {
        args.insert(args.begin(), KELTO_SAVE_LOOP);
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

class SaveFileProcesses : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kelto_save_file_XXXXXX";
        folder_ = ::mkdtemp(pattern);
        path_ = folder_ + "/KELTO.SAV";
    }
    void TearDown() override { fs::remove_all(folder_); }

    void writeFile(const std::string& bytes) const {
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    std::string file() const {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> folderContents() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The record a helper's n-th save into `slot` writes.
    static std::string savedRecord(int slot, int n) {
        SavedGame game;
        game.SlotName = "Slot " + std::to_string(slot) + " save " + std::to_string(n);
        game.SpinCount = n;
        const auto record = *encodeRecord(game).record;
        return std::string(record.begin(), record.end());
    }

    std::string folder_;
    std::string path_;
};

} // namespace

// Two copies of the program saving different slots as fast as they can: neither
// may undo the other's save, a reader may never see the file short, and a save
// that says it succeeded must be in the file.
TEST_F(SaveFileProcesses, TwoCopiesSavingAtOnceKeepEverySlot) {
    const std::string fresh = text(freshSaveFile());
    writeFile(fresh);
    const int count = 300;
    std::atomic<bool> done = false;
    int reads = 0, shortReads = 0;
    std::thread watcher([&] {
        while (!done) {
            const std::string seen = file();
            ++reads;
            if (seen.size() != fresh.size())
                ++shortReads;
        }
    });
    Helper a({"save", path_, "2", std::to_string(count)});
    Helper b({"save", path_, "7", std::to_string(count)});
    ASSERT_TRUE(a.started() && b.started());
    EXPECT_EQ(a.line(), "ready");
    EXPECT_EQ(b.line(), "ready");
    const std::string all = "last " + std::to_string(count) + " failed 0";
    EXPECT_EQ(a.line(), all) << "every save of copy A succeeds";
    EXPECT_EQ(b.line(), all) << "every save of copy B succeeds";
    EXPECT_EQ(a.wait(), 0);
    EXPECT_EQ(b.wait(), 0);
    done = true;
    watcher.join();
    EXPECT_EQ(shortReads, 0) << "of " << reads << " reads of the file while both saved";

    std::string expected = fresh;
    expected.replace(2 * kSlotSize, kRecordSize, savedRecord(2, count));
    expected.replace(7 * kSlotSize, kRecordSize, savedRecord(7, count));
    EXPECT_EQ(file(), expected) << "each slot holds its last save, the others are untouched";
    EXPECT_EQ(folderContents(), std::vector<std::string>{"KELTO.SAV"});
}

// A save killed at any point leaves the old or the new file whole, and its unfinished
// new file never has a fixed name that the next copy would write into; the next save
// removes what it left, and the leftover of an earlier version.
TEST_F(SaveFileProcesses, KilledSavesLeaveTheFileWholeAndTheNextSaveCleansUp) {
    const std::string fresh = text(freshSaveFile());
    writeFile(fresh);
    std::mt19937 random(12345);
    for (int kill = 0; kill < 30; ++kill) {
        Helper saver({"save", path_, "4", "100000"});
        ASSERT_TRUE(saver.started());
        ASSERT_EQ(saver.line(), "ready");
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        saver.kill();
        const std::string now = file();
        ASSERT_EQ(now.size(), fresh.size()) << "after kill " << kill;
        EXPECT_EQ(now.substr(0, 4 * kSlotSize), fresh.substr(0, 4 * kSlotSize))
            << "after kill " << kill;
        EXPECT_EQ(now.substr(4 * kSlotSize + kRecordSize),
                  fresh.substr(4 * kSlotSize + kRecordSize));
        EXPECT_TRUE(
            decodeRecord(core::Bytes(now.begin() + 4 * kSlotSize, now.begin() + 5 * kSlotSize))
                .game)
            << "after kill " << kill;
        EXPECT_FALSE(fs::exists(path_ + ".new")) << "after kill " << kill;
    }
    std::ofstream(path_ + ".new") << "left by an earlier version";
    ASSERT_EQ(saveSlotAt(path_, 4, freshRecord(4)).error, core::FileError::None);
    EXPECT_EQ(file(), fresh);
    EXPECT_EQ(folderContents(), std::vector<std::string>{"KELTO.SAV"});
}

// A file far longer than the memory the program may use: the names come from the
// slots' bytes only, and a save keeps every byte after the slots without reading
// them into memory.
TEST_F(SaveFileProcesses, FilesLongerThanMemoryAreListedAndSavedInto) {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves terabytes of address space for its shadow memory, which
    // no data limit of a helper process leaves room for.
    GTEST_SKIP() << "a data limit cannot hold AddressSanitizer's shadow memory";
#endif
    const std::string fresh = text(freshSaveFile());
    const std::string end = "the last bytes of a very long file";
    const std::int64_t length = std::int64_t(4) << 30; // a hole between the slots and `end`
    writeFile(fresh);
    {
        std::fstream f(path_, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(length - std::int64_t(end.size()));
        f << end;
    }
    ASSERT_EQ(fs::file_size(path_), std::uintmax_t(length));

    Helper names({"--data-limit", "128", "names", path_});
    ASSERT_TRUE(names.started());
    for (int slot = 0; slot < kSlotCount; ++slot)
        EXPECT_EQ(names.line(), freshSlotName(slot));
    EXPECT_EQ(names.wait(), 0);

    Helper saver({"--data-limit", "128", "save", path_, "9", "1"});
    ASSERT_TRUE(saver.started());
    EXPECT_EQ(saver.line(), "ready");
    EXPECT_EQ(saver.line(), "last 1 failed 0");
    EXPECT_EQ(saver.wait(), 0);

    ASSERT_EQ(fs::file_size(path_), std::uintmax_t(length));
    std::ifstream in(path_, std::ios::binary);
    std::string start(kSaveFileSize, '\0'), last(end.size(), '\0');
    in.read(start.data(), kSaveFileSize);
    in.seekg(length - std::int64_t(end.size()));
    in.read(last.data(), std::streamsize(end.size()));
    std::string expected = fresh;
    expected.replace(9 * kSlotSize, kRecordSize, savedRecord(9, 1));
    EXPECT_EQ(start, expected);
    EXPECT_EQ(last, end);
    struct stat st {};
    ASSERT_EQ(::stat(path_.c_str(), &st), 0);
    EXPECT_LT(st.st_blocks * 512, 1 << 20)
        << "the hole stays a hole, not gigabytes of zeros on disk";
}
