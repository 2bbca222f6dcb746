// Face composition: which store picture lands where on the work surface, and the
// card numbers' rank, suit and colour.
#include "cards/cards.h"
#include "core/random.h"
#include "picture_match.h"

namespace cards::test {
namespace {

struct Decoding {
    const char* name;
    int card;
    int rank, suit, colour;
};
void PrintTo(const Decoding& v, std::ostream* os) {
    *os << v.name;
}

class CardDecoding : public testing::TestWithParam<Decoding> {};

TEST_P(CardDecoding, DrawCardSetsRankSuitAndColour) {
    const Decoding c = GetParam();
    raster::Picture table(80, 100, kFelt);
    CardRank = CardSuit = CardColour = -1;
    DrawCard(table, 0, 0, std::int16_t(c.card));
    EXPECT_EQ(CardRank, c.rank);
    EXPECT_EQ(CardSuit, c.suit);
    EXPECT_EQ(CardColour, c.colour);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, CardDecoding,
    testing::Values(Decoding{"AceOfClubs", 1, 1, 0, 0}, Decoding{"KingOfClubs", 13, 13, 0, 0},
                    Decoding{"AceOfHearts", 14, 1, 1, 1}, Decoding{"QueenOfHearts", 25, 12, 1, 1},
                    Decoding{"KingOfHearts", 26, 13, 1, 1}, Decoding{"AceOfDiamonds", 27, 1, 2, 1},
                    Decoding{"KingOfDiamonds", 39, 13, 2, 1}, Decoding{"AceOfSpades", 40, 1, 3, 0},
                    Decoding{"KingOfSpades", 52, 13, 3, 0},
                    Decoding{"SecondDeckAceOfClubs", 53, 1, 0, 0},
                    Decoding{"SecondDeckAceOfHearts", 66, 1, 1, 1},
                    Decoding{"SecondDeckKingOfSpades", 104, 13, 3, 0}),
    [](const testing::TestParamInfo<Decoding>& row) { return std::string(row.param.name); });

// Draws `card` at the top left of a felt table and returns the work surface.
const raster::Picture& composed(int card) {
    static raster::Picture table(73, 98, kFelt);
    DrawCard(table, 0, 0, std::int16_t(card));
    return cardDosk().CardPic[0];
}

// Marks which pixels of the face a check has explained; the rest must be blank.
class FaceRegions {
  public:
    void claim(int x, int y, int w, int h) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (i >= 0 && i < 73 && j >= 0 && j < 98)
                    claimed_[j][i] = true;
    }
    testing::AssertionResult restIsBlank(const raster::Picture& face) const {
        return restMatches(face, cardDosk().Blank);
    }
    testing::AssertionResult restMatches(const raster::Picture& face,
                                         const raster::Picture& ref) const {
        for (int y = 0; y < 98; ++y)
            for (int x = 0; x < 73; ++x)
                if (!claimed_[y][x] && face.pixel(x, y) != ref.pixel(x, y))
                    return testing::AssertionFailure()
                           << "unexpected pixel at (" << x << ", " << y << ")";
        return testing::AssertionSuccess();
    }

  private:
    bool claimed_[98][73] = {};
};

TEST(FaceLayout, AceOfClubsHasOnePipAndFourCornerMarks) {
    const CardDosk& d = cardDosk();
    const raster::Picture& face = composed(1);
    FaceRegions seen;
    EXPECT_TRUE(sameBlock(face, 29, 42, d.Suits[0], 0, 0, 15, 15)) << "upright club in the middle";
    seen.claim(29, 42, 15, 15);
    EXPECT_TRUE(sameBlock(face, 3, 4, d.Digits[0], 0, 0, 9, 14)) << "black A";
    seen.claim(3, 4, 9, 14);
    EXPECT_TRUE(sameBlock(face, 61, 81, d.Digits[0], 0, 14, 9, 14)) << "turned black A";
    seen.claim(61, 81, 9, 14);
    EXPECT_TRUE(sameBlock(face, 2, 19, d.SuitsSM, 0, 0, 11, 12)) << "small club";
    seen.claim(2, 19, 11, 12);
    // Only ten rows of the turned small club exist in the picture.
    EXPECT_TRUE(sameBlock(face, 60, 70, d.SuitsSM, 0, 12, 11, 10)) << "turned small club";
    seen.claim(60, 70, 11, 10);
    EXPECT_TRUE(seen.restIsBlank(face));
}

TEST(FaceLayout, TheTurnedSmallSuitLeavesItsTwoClippedRowsAlone) {
    const raster::Picture& face = composed(1);
    for (int x = 60; x <= 70; ++x) {
        if (x >= 61 && x <= 69)
            continue; // row 81 there belongs to the turned index
        EXPECT_EQ(face.pixel(x, 81), cardDosk().Blank.pixel(x, 81)) << "column " << x;
    }
    for (int x = 60; x <= 70; ++x)
        EXPECT_EQ(face.pixel(x, 80), cardDosk().Blank.pixel(x, 80)) << "column " << x;
}

TEST(FaceLayout, TenHasItsCentrePipsUprightAboveAndTurnedBelow) {
    const CardDosk& d = cardDosk();
    const raster::Picture& face = composed(10);
    EXPECT_TRUE(sameBlock(face, 29, 23, d.Suits[0], 0, 0, 15, 15));
    EXPECT_TRUE(sameBlock(face, 29, 60, d.Suits[0], 0, 15, 15, 15));
    // Nothing else in the centre column between them.
    for (int y = 38; y < 60; ++y)
        for (int x = 30; x < 43; ++x)
            ASSERT_EQ(face.pixel(x, y), kWhite) << x << "," << y;
}

TEST(FaceLayout, EveryPipOfTheTenIsWhereTheGridPutsIt) {
    const CardDosk& d = cardDosk();
    const raster::Picture& face = composed(23); // ten of hearts
    struct Place {
        int x, y;
        bool turned;
    };
    // Pip cells keep white edge columns, so the ones drawn later cut nothing off.
    const Place places[] = {{15, 15, false}, {43, 15, false}, {15, 68, true}, {43, 68, true},
                            {15, 33, false}, {43, 33, false}, {15, 50, true}, {43, 50, true},
                            {29, 23, false}, {29, 60, true}};
    for (const Place& p : places)
        EXPECT_TRUE(sameBlock(face, p.x, p.y, d.Suits[0], 15, p.turned ? 15 : 0, 15, 15))
            << "pip at (" << p.x << ", " << p.y << ")";
}

// The mark rule: the figure is ANDed with the pip, then the mask ORs everything
// but the pip back to white.
raster::Picture expectedMark(const raster::Picture& figure, int fx, int fy, int suit, bool turned) {
    const CardDosk& d = cardDosk();
    raster::Picture m(15, 15);
    raster::blit(m, 0, 0, 15, 15, figure, fx, fy);
    raster::blit(m, 0, 0, 15, 15, d.Suits[0], suit * 15, turned ? 15 : 0, raster::Rop::And);
    raster::blit(m, 0, 0, 15, 15, d.Suits[1], suit * 15, turned ? 15 : 0, raster::Rop::Or);
    return m;
}

struct Court {
    const char* name;
    int card;
    int cellX, cellY;           // figure cell in Face
    int upX, upY, downX, downY; // upright and turned mark
    int digits;
};
void PrintTo(const Court& v, std::ostream* os) {
    *os << v.name;
}

class CourtLayout : public testing::TestWithParam<Court> {};

TEST_P(CourtLayout, FigureCellMarksAndIndices) {
    const Court c = GetParam();
    const CardDosk& d = cardDosk();
    const raster::Picture& face = composed(c.card);
    const DecodedCard dc = decodeCard(std::int16_t(c.card));
    const int suit = dc.suit, rank = dc.rank;

    // The figure as it lies on the card before the marks.
    raster::Picture figure(73, 98);
    raster::blit(figure, 0, 0, 73, 98, d.Blank, 0, 0);
    raster::blit(figure, 13, 12, 47, 74, d.Face, c.cellX, c.cellY);

    EXPECT_TRUE(sameBlock(face, c.upX, c.upY, expectedMark(figure, c.upX, c.upY, suit, false), 0, 0,
                          15, 15))
        << "upright mark";
    EXPECT_TRUE(sameBlock(face, c.downX, c.downY,
                          expectedMark(figure, c.downX, c.downY, suit, true), 0, 0, 15, 15))
        << "turned mark";
    EXPECT_TRUE(sameBlock(face, 3, 4, d.Digits[std::size_t(c.digits)], (rank - 1) * 9, 0, 9, 14));
    EXPECT_TRUE(
        sameBlock(face, 61, 81, d.Digits[std::size_t(c.digits)], (rank - 1) * 9, 14, 9, 14));

    FaceRegions seen;
    seen.claim(c.upX, c.upY, 15, 15);
    seen.claim(c.downX, c.downY, 15, 15);
    seen.claim(3, 4, 9, 14);
    seen.claim(61, 81, 9, 14);
    seen.claim(2, 19, 11, 12);
    seen.claim(60, 70, 11, 10);
    EXPECT_TRUE(seen.restMatches(face, figure)) << "the figure cell elsewhere";
}

INSTANTIATE_TEST_SUITE_P(Cards, CourtLayout,
                         testing::Values(Court{"KingOfClubs", 13, 0, 0, 15, 14, 44, 69, 0},
                                         Court{"KingOfHearts", 26, 0, 74, 15, 14, 44, 69, 1},
                                         Court{"KingOfDiamonds", 39, 0, 74, 15, 14, 44, 69, 1},
                                         Court{"QueenOfHearts", 25, 47, 74, 44, 14, 15, 69, 1},
                                         Court{"QueenOfSpades", 51, 47, 0, 44, 14, 15, 69, 0},
                                         Court{"JackOfDiamonds", 37, 94, 74, 44, 14, 15, 69, 1},
                                         Court{"JackOfClubs", 11, 94, 0, 44, 14, 15, 69, 0}),
                         [](const testing::TestParamInfo<Court>& row) {
                             return std::string(row.param.name);
                         });

// The artwork leaves the mark corners of the figures white, so a mark shows as a
// clean pip in the suit's colour.
TEST(CourtLayout, QueenOfHeartsMarkIsAPureRedHeart) {
    const CardDosk& d = cardDosk();
    const raster::Picture& face = composed(25);
    EXPECT_TRUE(sameBlock(face, 44, 14, d.Suits[0], 15, 0, 15, 15));
    EXPECT_TRUE(sameBlock(face, 15, 69, d.Suits[0], 15, 15, 15, 15));
}

struct SecondDeck {
    const char* name;
    bool large;
};
void PrintTo(const SecondDeck& v, std::ostream* os) {
    *os << v.name;
}

class SecondDeckCard : public testing::TestWithParam<SecondDeck> {};

TEST_P(SecondDeckCard, SixtySixLooksExactlyLikeFourteen) {
    const bool large = GetParam().large;
    raster::Picture first(160, 210, kFelt), second(160, 210, kFelt);
    DrawTableCard(first, 5, 6, 14, large ? 1 : 0);
    DrawTableCard(second, 5, 6, 66, large ? 1 : 0);
    EXPECT_TRUE(samePicture(first, second));
    EXPECT_EQ(CardRank, 1);
    EXPECT_EQ(CardSuit, 1);
    EXPECT_EQ(CardColour, 1);
}

INSTANTIATE_TEST_SUITE_P(Cards, SecondDeckCard,
                         testing::Values(SecondDeck{"Normal", false}, SecondDeck{"Large", true}),
                         [](const testing::TestParamInfo<SecondDeck>& row) {
                             return std::string(row.param.name);
                         });

TEST(TableCard, LargeModePicksTheSize) {
    raster::Picture viaFlag(160, 210, kFelt), direct(160, 210, kFelt);
    DrawTableCard(viaFlag, 3, 4, 30, 1);
    DrawCardLarge(direct, 3, 4, 30);
    EXPECT_TRUE(samePicture(viaFlag, direct)) << "large";

    raster::Picture small(160, 210, kFelt), smallDirect(160, 210, kFelt);
    DrawTableCard(small, 3, 4, 30, 0);
    DrawCard(smallDirect, 3, 4, 30);
    EXPECT_TRUE(samePicture(small, smallDirect)) << "normal";

    raster::Picture back(160, 210, kFelt), backDirect(160, 210, kFelt);
    DrawTableCardBack(back, 3, 4, 1);
    DrawCardBackLarge(backDirect, 3, 4);
    EXPECT_TRUE(samePicture(back, backDirect)) << "large back";
    DrawTableCardBack(back, 3, 4, 0);
    DrawCardBack(backDirect, 3, 4);
    EXPECT_TRUE(samePicture(back, backDirect)) << "normal back";
}

// Numbers outside both decks must not reach past the pip table or the pictures.
TEST(TableCard, NumbersOutsideTheDecksDrawWithoutFault) {
    raster::Picture table(160, 210, kFelt);
    for (int card : {0, -1, -5, -13, -14, -52, 105, 200, 32767, -32768}) {
        DrawCard(table, 2, 2, std::int16_t(card));
        DrawCardLarge(table, 2, 2, std::int16_t(card));
    }
    EXPECT_EQ(table.pixel(0, 0), kFelt);
}

// A card drawn half off the table is clipped, not wrapped or refused.
TEST(TableCard, CardsPartlyOffTheSurfaceAreClipped) {
    raster::Picture table(100, 100, kFelt);
    DrawCard(table, -30, 50, 5);
    DrawCardLarge(table, 60, -100, 5);
    EXPECT_EQ(table.pixel(0, 0), kFelt);
    EXPECT_EQ(table.pixel(20, 60), kWhite);
}

} // namespace
} // namespace cards::test

// The renderer's own deck deals as the shuffle of card numbers does, draw for draw.
TEST(ShuffleCards, FillsTheRenderersDeckAsTheDeckShuffleDoes) {
    core::ScriptedRandom random;
    for (int shuffle = 0; shuffle < 2; ++shuffle) // the same draws for each
        for (int i = 0; i < 20 * 52; ++i)
            random.push(double((i * 37) % 101) / 101.0);
    core::setRng(&random);
    cards::ShuffleCards();
    cards::CardDeck expected;
    cards::shuffleDeck(expected);
    core::setRng(nullptr);
    for (int i = 1; i <= 52; ++i)
        EXPECT_EQ(cards::CardGameCards(i), expected(i)) << "position " << i;
}
