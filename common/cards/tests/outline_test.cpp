// The card's shape: the store pictures, and what the masked laying leaves of the
// table and of the cards below at both sizes.
#include "cards/cards.h"
#include "picture_match.h"

#include <functional>

namespace cards::test {
namespace {

struct StoreSize {
    const char* name;
    std::function<const raster::Picture&(const CardDosk&)> picture;
    int w, h;
};
void PrintTo(const StoreSize& v, std::ostream* os) {
    *os << v.name;
}

class StorePicture : public testing::TestWithParam<StoreSize> {};

TEST_P(StorePicture, HasTheSizeTheLayoutNeeds) {
    const raster::Picture& p = GetParam().picture(cardDosk());
    ASSERT_FALSE(p.isNull()) << "picture not loaded";
    EXPECT_EQ(p.width(), GetParam().w);
    EXPECT_EQ(p.height(), GetParam().h);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, StorePicture,
    testing::Values(
        StoreSize{"Blank", [](const CardDosk& d) -> const raster::Picture& { return d.Blank; }, 73,
                  98},
        StoreSize{"WorkSurface",
                  [](const CardDosk& d) -> const raster::Picture& { return d.CardPic[0]; }, 73, 98},
        StoreSize{"Mask", [](const CardDosk& d) -> const raster::Picture& { return d.CardPic[1]; },
                  73, 98},
        StoreSize{"Back", [](const CardDosk& d) -> const raster::Picture& { return d.CardPic[3]; },
                  73, 98},
        StoreSize{"Pips", [](const CardDosk& d) -> const raster::Picture& { return d.Suits[0]; },
                  60, 30},
        StoreSize{"PipMasks",
                  [](const CardDosk& d) -> const raster::Picture& { return d.Suits[1]; }, 60, 30},
        StoreSize{"SmallSuits",
                  [](const CardDosk& d) -> const raster::Picture& { return d.SuitsSM; }, 44, 22},
        StoreSize{"BlackIndices",
                  [](const CardDosk& d) -> const raster::Picture& { return d.Digits[0]; }, 117, 28},
        StoreSize{"RedIndices",
                  [](const CardDosk& d) -> const raster::Picture& { return d.Digits[1]; }, 117, 28},
        StoreSize{"CourtFigures",
                  [](const CardDosk& d) -> const raster::Picture& { return d.Face; }, 141, 148},
        StoreSize{"LargeMask",
                  [](const CardDosk& d) -> const raster::Picture& { return d.CardBig[0]; }, 146,
                  196},
        StoreSize{"LargeWorkSurface",
                  [](const CardDosk& d) -> const raster::Picture& { return d.CardBig[1]; }, 146,
                  196}),
    [](const testing::TestParamInfo<StoreSize>& row) { return std::string(row.param.name); });

bool onOutline(int x, int y) {
    return onCard(x, y) &&
           (!onCard(x - 1, y) || !onCard(x + 1, y) || !onCard(x, y - 1) || !onCard(x, y + 1));
}

// Row by row, so a failure names the row whose corner is wrong.
TEST(CardOutline, MaskIsBlackExactlyOnTheCard) {
    const raster::Picture& mask = cardDosk().CardPic[1];
    for (int y = 0; y < 98; ++y)
        for (int x = 0; x < 73; ++x)
            ASSERT_EQ(mask.pixel(x, y), onCard(x, y) ? kBlack : kWhite)
                << "row " << y << " column " << x;
}

TEST(CardOutline, BlankIsWhiteInsideABlackOutline) {
    const raster::Picture& blank = cardDosk().Blank;
    for (int y = 0; y < 98; ++y)
        for (int x = 0; x < 73; ++x) {
            const raster::Rgb want = onCard(x, y) && !onOutline(x, y) ? kWhite : kBlack;
            ASSERT_EQ(blank.pixel(x, y), want) << "row " << y << " column " << x;
        }
}

TEST(CardOutline, BackIsBlackOutsideAndOnTheOutlineAndDrawnInside) {
    const raster::Picture& back = cardDosk().CardPic[3];
    for (int y = 0; y < 98; ++y)
        for (int x = 0; x < 73; ++x) {
            if (!onCard(x, y) || onOutline(x, y))
                ASSERT_EQ(back.pixel(x, y), kBlack) << "row " << y << " column " << x;
            else
                ASSERT_NE(back.pixel(x, y), kBlack)
                    << "the design would let the table show through at row " << y << " column "
                    << x;
        }
}

TEST(CardOutline, LargeMaskFollowsItsOwnSpans) {
    const raster::Picture& mask = cardDosk().CardBig[0];
    for (int y = 0; y < 196; ++y)
        for (int x = 0; x < 146; ++x)
            ASSERT_EQ(mask.pixel(x, y), onLargeCard(x, y) ? kBlack : kWhite)
                << "row " << y << " column " << x;
}

// A mask black where its pip is drawn keeps the marks of the court cards clean.
TEST(PipPictures, MaskCoversExactlyThePipPixels) {
    const CardDosk& d = cardDosk();
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            const raster::Rgb m = d.Suits[1].pixel(x, y);
            ASSERT_TRUE(m == kBlack || m == kWhite) << x << "," << y;
            ASSERT_EQ(m == kBlack, d.Suits[0].pixel(x, y) != kWhite) << x << "," << y;
        }
}

// Neighbouring pip cells share their edge column; a pip drawn there would be cut.
TEST(PipPictures, EdgeColumnsOfEveryCellStayWhite) {
    const raster::Picture& pips = cardDosk().Suits[0];
    for (int cell = 0; cell < 4; ++cell)
        for (int y = 0; y < 30; ++y) {
            EXPECT_EQ(pips.pixel(cell * 15, y), kWhite) << "suit " << cell << " row " << y;
            EXPECT_EQ(pips.pixel(cell * 15 + 14, y), kWhite) << "suit " << cell << " row " << y;
        }
}

// Lays `draw` onto felt at (x, y) and checks every pixel of the w x h cell:
// on the card it shows `face`, off it the felt.
void expectLaidThroughShape(const std::function<void(raster::Picture&, int, int)>& draw, int w,
                            int h, bool (*shape)(int, int), const raster::Picture& face) {
    raster::Picture table(w + 20, h + 20, kFelt);
    const int x0 = 7, y0 = 9;
    draw(table, x0, y0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const raster::Rgb want = shape(x, y) ? face.pixel(x, y) : kFelt;
            ASSERT_EQ(table.pixel(x0 + x, y0 + y), want) << "row " << y << " column " << x;
        }
}

TEST(CardLaying, BackShowsTheTableAtTheCorners) {
    expectLaidThroughShape(
        [](raster::Picture& p, int x, int y) { DrawCardBack(p, std::int16_t(x), std::int16_t(y)); },
        73, 98, onCard, cardDosk().CardPic[3]);
}

TEST(CardLaying, LargeBackIsTheBackDoubledInsideTheLargeShape) {
    const raster::Picture& back = cardDosk().CardPic[3];
    raster::Picture doubled(146, 196);
    raster::stretchDouble(doubled, 0, 0, back, 0, 0, 73, 98);
    expectLaidThroughShape([](raster::Picture& p, int x,
                              int y) { DrawCardBackLarge(p, std::int16_t(x), std::int16_t(y)); },
                           146, 196, onLargeCard, doubled);
}

TEST(CardLaying, LargeKingIsTheComposedFaceDoubledPixelForPixel) {
    raster::Picture table(166, 216, kFelt);
    DrawCardLarge(table, 7, 9, 13);
    const raster::Picture& face = cardDosk().CardPic[0];
    for (int y = 0; y < 196; ++y)
        for (int x = 0; x < 146; ++x) {
            const raster::Rgb want = onLargeCard(x, y) ? face.pixel(x / 2, y / 2) : kFelt;
            ASSERT_EQ(table.pixel(7 + x, 9 + y), want) << "row " << y << " column " << x;
        }
    EXPECT_EQ(CardRank, 13);
}

struct Overlap {
    const char* name;
    bool large;
    int dx, dy; // where the second card lies relative to the first
};
void PrintTo(const Overlap& v, std::ostream* os) {
    *os << v.name;
}

class CardOverlap : public testing::TestWithParam<Overlap> {};

// The high/low game fans its cards 40 pixels apart: the later card must cover the
// earlier only inside its outline.
TEST_P(CardOverlap, EarlierCardShowsAtTheRoundedCorners) {
    const Overlap o = GetParam();
    const int w = o.large ? 146 : 73, h = o.large ? 196 : 98;
    bool (*shape)(int, int) = o.large ? onLargeCard : onCard;
    raster::Picture table(2 * w + 40, 2 * h + 40, kFelt);
    const int x0 = 10, y0 = 10;
    DrawTableCard(table, x0, y0, 1, o.large ? 1 : 0);
    const raster::Picture before = table;
    DrawTableCard(table, std::int16_t(x0 + o.dx), std::int16_t(y0 + o.dy), 14, o.large ? 1 : 0);
    const raster::Picture& face = o.large ? cardDosk().CardBig[1] : cardDosk().CardPic[0];

    int cornerPixelsOfFirstCard = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int tx = x0 + o.dx + x, ty = y0 + o.dy + y;
            const raster::Rgb want = shape(x, y) ? face.pixel(x, y) : before.pixel(tx, ty);
            ASSERT_EQ(table.pixel(tx, ty), want) << "row " << y << " column " << x;
            if (!shape(x, y) && before.pixel(tx, ty) != kFelt)
                ++cornerPixelsOfFirstCard;
        }
    EXPECT_GT(cornerPixelsOfFirstCard, 0)
        << "the second card's corners do not lie over the first card";
}

INSTANTIATE_TEST_SUITE_P(Cards, CardOverlap,
                         testing::Values(Overlap{"Normal40Apart", false, 40, 0},
                                         Overlap{"NormalDiagonal", false, 40, 20},
                                         Overlap{"Large60Apart", true, 60, 20}),
                         [](const testing::TestParamInfo<Overlap>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace cards::test
