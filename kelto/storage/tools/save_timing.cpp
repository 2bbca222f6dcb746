// Measures listing the slot names and saving one slot of a KELTO.SAV that is far
// longer than its ten slots, as a hostile or damaged file can be.
//
//   kelto-save-timing <megabytes> sparse|dense names|save
//
// The file (ten fresh slots, then zeros up to the length; "sparse" leaves the zeros
// as a hole) is made in a scratch folder under $TMPDIR, which is removed afterwards.
// Prints the wall time of the step and the peak memory of the whole run.
//
// The command line is read here in plain C++, as the other tools' read it (--help,
// --version, a mistake refused with one line and exit 2), so that the tool loads no
// Qt at all, like the saved-game code it measures.
#include "storage/save_file.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kName = "kelto-save-timing";

[[noreturn]] void refuse(const std::string& problem) {
    std::fprintf(stderr, "%s: %s (see %s --help)\n", kName, problem.c_str(), kName);
    std::exit(2);
}

void showHelp() {
    std::printf("Usage: %s [options] megabytes sparse|dense names|save\n"
                "Times listing the slot names (names) or saving one slot (save) of a KELTO.SAV\n"
                "that is ten fresh slots followed by zeros up to the given length, as a hole\n"
                "(sparse) or written out (dense), and prints the peak memory of the run.\n\n"
                "Options:\n"
                "  -h, --help     Displays help on commandline options.\n"
                "  -v, --version  Displays version information.\n\n"
                "Arguments:\n"
                "  megabytes      Length of the file, 0 to 1000000 (millions of bytes).\n"
                "  sparse|dense   Leave the zeros as a hole or write them.\n"
                "  names|save     The step to time.\n",
                kName);
    std::exit(0);
}

// The three arguments, after --help and --version are answered.
std::vector<std::string> arguments(int argc, char** argv) {
    std::vector<std::string> given;
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (!optionsEnd && a == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && (a == "-h" || a == "-?" || a == "--help")) {
            showHelp();
        } else if (!optionsEnd && (a == "-v" || a == "--version")) {
            std::printf("%s %s\n", kName, PROJECT_VERSION);
            std::exit(0);
        } else if (!optionsEnd && a.size() > 1 && a[0] == '-') {
            refuse("Unknown option '" + a.substr(a.find_first_not_of('-')) + "'");
        } else {
            given.push_back(a);
        }
    }
    if (given.size() != 3) {
        std::string problem = "expects 3 arguments, not " + std::to_string(given.size());
        for (std::size_t i = 0; i < given.size(); ++i)
            problem += (i == 0 ? ": " : " ") + given[i];
        refuse(problem);
    }
    return given;
}

std::int64_t wholeIn(const std::string& what, const std::string& text, std::int64_t low,
                     std::int64_t high) {
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < low || v > high)
        refuse(what + " must be a whole number from " + std::to_string(low) + " to " +
               std::to_string(high) + ", not \"" + text + "\"");
    return v;
}

const std::string& oneOf(const std::string& what, const std::string& text, const char* first,
                         const char* second) {
    if (text != first && text != second)
        refuse(what + " must be " + first + " or " + second + ", not \"" + text + "\"");
    return text;
}

bool makeFile(const std::string& path, std::int64_t length, bool sparse) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const core::Bytes fresh = storage::freshSaveFile();
    bool ok = ::write(fd, fresh.data(), fresh.size()) == ssize_t(fresh.size());
    if (sparse) {
        ok = ok && ::ftruncate(fd, length) == 0;
    } else {
        static char zeros[1 << 20];
        for (std::int64_t left = length - std::int64_t(fresh.size()); ok && left > 0;) {
            const auto n =
                ::write(fd, zeros, std::size_t(std::min<std::int64_t>(left, sizeof zeros)));
            ok = n > 0;
            left -= n;
        }
    }
    return ::close(fd) == 0 && ok;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> given = arguments(argc, argv);
    const std::int64_t length = wholeIn("megabytes", given[0], 0, 1000000) * 1000 * 1000;
    const std::string& layout = oneOf("the layout", given[1], "sparse", "dense");
    const std::string& step = oneOf("the step", given[2], "names", "save");
    const bool sparse = layout == "sparse";
    const bool save = step == "save";

    const fs::path folder =
        fs::temp_directory_path() / ("kelto-save-timing-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "KELTO.SAV").string();
    if (!makeFile(path, length, sparse)) {
        std::fprintf(stderr, "could not make %s\n", path.c_str());
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    bool ok;
    if (save)
        ok = storage::saveSlotAt(path, 3, storage::freshRecord(3)).error == core::FileError::None;
    else
        ok = storage::readSlotNamesAt(path).error == core::FileError::None;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    const auto after = fs::file_size(path);
    fs::remove_all(folder);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "%s of a %s %lld-byte file: %s, %.1f ms, peak memory %.1f MB, file after %llu bytes\n",
        step.c_str(), layout.c_str(), static_cast<long long>(length), ok ? "done" : "FAILED",
        took.count() * 1000, usage.ru_maxrss / 1024.0, static_cast<unsigned long long>(after));
    return ok ? 0 : 1;
}
