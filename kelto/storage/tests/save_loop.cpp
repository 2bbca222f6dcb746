// A second program for the tests that need more than one process on KELTO.SAV.
//
//   kelto_save_loop [--data-limit MB] save <path> <slot> <count>
//       saves `count` times into `slot`, the n-th save named "Slot <slot> save <n>";
//       says "ready" before the first, then "last <n> failed <f>"
//   kelto_save_loop [--data-limit MB] names <path>
//       prints the ten slot names, one a line
//
// --data-limit caps the memory the program may allocate (RLIMIT_DATA).
// The exit status is 0 when every step succeeded.
#include "storage/save_file.h"
#include "storage/saved_game.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>

using namespace storage;

namespace {

int save(const std::string& path, int slot, int count) {
    std::printf("ready\n");
    std::fflush(stdout);
    int last = 0, failed = 0;
    for (int n = 1; n <= count; ++n) {
        SavedGame game;
        game.SlotName = "Slot " + std::to_string(slot) + " save " + std::to_string(n);
        game.SpinCount = n;
        if (saveSlotAt(path, slot, *encodeRecord(game).record).error == core::FileError::None)
            last = n;
        else
            ++failed;
    }
    std::printf("last %d failed %d\n", last, failed);
    return failed == 0 ? 0 : 1;
}

int names(const std::string& path) {
    const SlotNames read = readSlotNamesAt(path);
    if (read.error != core::FileError::None)
        return 1;
    for (const auto& name : read.names)
        std::printf("%s\n", name.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int i = 1;
    if (argc > 2 && std::strcmp(argv[1], "--data-limit") == 0) {
        const rlim_t bytes = rlim_t(std::atoll(argv[2])) << 20;
        const rlimit limit{bytes, bytes};
        if (setrlimit(RLIMIT_DATA, &limit) != 0)
            return 3;
        i = 3;
    }
    if (argc == i + 4 && std::strcmp(argv[i], "save") == 0)
        return save(argv[i + 1], std::atoi(argv[i + 2]), std::atoi(argv[i + 3]));
    if (argc == i + 2 && std::strcmp(argv[i], "names") == 0)
        return names(argv[i + 1]);
    std::fprintf(stderr, "usage: %s [--data-limit MB] save <path> <slot> <count> | names <path>\n",
                 argv[0]);
    return 2;
}
