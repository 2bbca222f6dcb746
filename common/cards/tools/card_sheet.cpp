// card-sheet OUT.png: every face, the backs, overlaps and the double size on one
// green table, for looking at the card artwork the way the games show it.
#include "cards/cards.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: card-sheet OUT.png\n");
        return 2;
    }
    ui::Picture sheet(1060, 750, ui::rgb(0, 128, 0));

    for (int s = 0; s <= 3; ++s)
        for (int r = 1; r <= 13; ++r)
            cards::DrawCard(sheet, std::int16_t(10 + 80 * (r - 1)), std::int16_t(10 + 105 * s),
                            std::int16_t(13 * s + r));
    cards::DrawCardBack(sheet, 10, 430);
    cards::DrawCard(sheet, 90, 430, 53);
    cards::DrawCard(sheet, 170, 430, 104);
    cards::DrawCard(sheet, 250, 430, 1);
    cards::DrawCard(sheet, 290, 430, 14);

    cards::DrawCardLarge(sheet, 10, 540, 13);
    cards::DrawCardLarge(sheet, 166, 540, 66);
    cards::DrawCardBackLarge(sheet, 322, 540);
    cards::DrawCardLarge(sheet, 478, 540, 25);
    cards::DrawCardLarge(sheet, 538, 560, 40);

    if (!sheet.image().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "card-sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
