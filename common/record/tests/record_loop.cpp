// A second program for the tests that need more than one process on a record.
//
//   casino_record_loop <path> <tag> <from> <count>
//       adds `count` sessions, the n-th named "<tag> <n>" with n from `from` on, which
//       began at second n and had n plays; says "ready" before the first, then
//       "last <n> failed <f>"
//
// The exit status is 0 when every session was recorded.
#include "record/record_file.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <path> <tag> <from> <count>\n", argv[0]);
        return 2;
    }
    const record::RecordFile file(argv[1], "kelto");
    const std::string tag = argv[2];
    const long from = std::atol(argv[3]);
    const long count = std::atol(argv[4]);
    std::printf("ready\n");
    std::fflush(stdout);
    long last = 0, failed = 0;
    for (long n = from; n < from + count; ++n) {
        record::Session s;
        s.name = tag + " " + std::to_string(n);
        s.began = n;
        s.plays = n;
        if (const auto added = file.add(s); added.done) {
            last = n;
        } else {
            ++failed;
            std::fprintf(stderr, "%s\n", added.message.c_str());
        }
    }
    std::printf("last %ld failed %ld\n", last, failed);
    return failed == 0 ? 0 : 1;
}
