// card-sheet OUT.png: every face, the backs, overlaps and the double size on one
// green table, for looking at the card artwork the way the games show it.
#include "sheet.h"

#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: card-sheet OUT.png\n");
        return 2;
    }
    if (!cards::CardSheet().image().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "card-sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
