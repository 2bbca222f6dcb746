/*
 * Reruns the current Google Test test in a child process as the user `nobody` when the suite runs
 * as root. runAsNobodyInstead makes a scratch folder under /tmp and gives it, with its tmp and
 * runtime subfolders, to that user. runChild copies the test program into it, limits the copy to
 * the running test with a filter, and starts it through setpriv with a rewritten environment. The
 * child, now not root, creates the marker file named in its environment and runs the test itself.
 * The parent then checks the exit status and the marker and removes the scratch folder.
 */
#include "as_nobody.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The process environment, which childEnvironment copies one entry at a time.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// The child touches this file when it reaches the test, so a filter that matches
// nothing cannot pass for a passing test.
constexpr const char* kMarkVariable = "CASINO_AS_NOBODY_MARK";

// Succeeds when the folder exists or can be made, then belongs to `user` with mode 0700. The chmod
// follows mkdir because the umask may have narrowed the mode mkdir was given.
bool makeFolderFor(const fs::path& folder, const passwd& user) {
    return (fs::exists(folder) || ::mkdir(folder.c_str(), 0700) == 0) &&
           ::chown(folder.c_str(), user.pw_uid, user.pw_gid) == 0 &&
           ::chmod(folder.c_str(), 0700) == 0;
}

// This environment with the scratch folders in place of the caller's.
std::vector<std::string> childEnvironment(const fs::path& scratch, const fs::path& mark) {
    // Each prefix includes its '=', so only the exact variable is dropped; for example, "HOME="
    // does not match "HOMEPAGE=...".
    const std::string replaced[] = {
        "TMPDIR=", "HOME=", "XDG_RUNTIME_DIR=", std::string(kMarkVariable) + "="};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool drop = false;
        for (const auto& prefix : replaced)
            drop = drop || entry.rfind(prefix, 0) == 0;
        if (!drop)
            env.push_back(entry);
    }
    env.push_back("TMPDIR=" + (scratch / "tmp").string());
    env.push_back("HOME=" + scratch.string());
    env.push_back("XDG_RUNTIME_DIR=" + (scratch / "runtime").string());
    env.push_back(std::string(kMarkVariable) + "=" + mark.string());
    return env;
}

// The pointers point into `strings`, which must outlive them and must not be resized. The final
// nullptr ends the array, as posix_spawn expects for argv and envp.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// A copy of this test program that `user` can run: the build tree may lie in a
// folder that user cannot enter (a clone under root's home folder).
std::string programCopy(const fs::path& scratch) {
    const fs::path copy = scratch / "test-program";
    std::error_code ec;
    fs::copy_file(fs::read_symlink("/proc/self/exe"), copy, fs::copy_options::overwrite_existing,
                  ec);
    if (ec || ::chmod(copy.c_str(), 0755) != 0)
        return {};
    return copy.string();
}

// Runs the current test as `user` in `scratch`; the exit status, or -1.
int runChild(const passwd& user, const fs::path& scratch, const fs::path& mark) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // An empty path means the copy or its chmod failed.
    const std::string program = programCopy(scratch);
    if (program.empty())
        return -1;
    // setpriv sets the real and effective uid and gid and clears supplementary groups before
    // running the copy. The filter limits the child to the test running now.
    std::vector<std::string> args = {"setpriv",
                                     "--reuid=" + std::to_string(user.pw_uid),
                                     "--regid=" + std::to_string(user.pw_gid),
                                     "--clear-groups",
                                     "--",
                                     program,
                                     std::string("--gtest_filter=") + test->test_suite_name() +
                                         "." + test->name()};
    std::vector<std::string> env = childEnvironment(scratch, mark);
    auto argv = pointers(args);
    auto envp = pointers(env);
    // The child starts in the scratch folder: the caller's may be closed to it.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addchdir_np(&actions, scratch.c_str());
    pid_t pid = 0;
    const int spawned =
        ::posix_spawnp(&pid, "setpriv", &actions, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp reports failure through its return value, and no child exists to wait for.
    if (spawned != 0)
        return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    // A child ended by a signal also counts as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

bool runAsNobodyInstead() {
    // Any non-root run takes this branch, including the child. When the marker variable is set,
    // creating the empty file tells the parent that the test was reached.
    if (::geteuid() != 0) {
        if (const char* mark = std::getenv(kMarkVariable))
            std::ofstream{mark};
        return false;
    }
    const passwd* found = ::getpwnam("nobody");
    if (!found) {
        ADD_FAILURE() << "this test must run unprivileged, and there is no user `nobody`";
        return true;
    }
    // Copied because getpwnam returns static storage that later calls may overwrite.
    const passwd user = *found;
    // mkdtemp replaces the X's in place, so `pattern` then holds the path of the folder it
    // created.
    char pattern[] = "/tmp/casino-as-nobody-XXXXXX";
    if (!::mkdtemp(pattern)) {
        ADD_FAILURE() << "no scratch folder under /tmp";
        return true;
    }
    const fs::path scratch = pattern;
    const fs::path mark = scratch / "reached";
    if (makeFolderFor(scratch, user) && makeFolderFor(scratch / "tmp", user) &&
        makeFolderFor(scratch / "runtime", user)) {
        const int status = runChild(user, scratch, mark);
        EXPECT_EQ(status, 0)
            << "the test failed as `nobody` (output above), or setpriv could not start it";
        EXPECT_TRUE(fs::exists(mark)) << "the test did not run as `nobody`";
    } else {
        ADD_FAILURE() << "could not give " << scratch << " to `nobody`";
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);
    // Returns true even after a failure. The failure is already recorded, and the caller must not
    // also run the test as root.
    return true;
}
