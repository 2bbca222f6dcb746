#include "cards/cards.h"

#include <string>

#include "core/numbers.h"

#include <span>

// The resource initialiser of a static library is dropped by the linker unless
// someone calls it by name, and Q_INIT_RESOURCE only works at global scope.
static void initCardResources() {
    Q_INIT_RESOURCE(casino_cards);
}

namespace cards {

std::int16_t CardRank = 0;
std::int16_t CardSuit = 0;
std::int16_t CardColour = 0;
CardDeck CardGameCards;

namespace {

using raster::Rop;

constexpr int kPipSize = 15;
constexpr int kIndexWidth = 9;
constexpr int kIndexHeight = 14;
constexpr int kSmallSuitWidth = 11;
constexpr int kSmallSuitHeight = 12;

raster::Picture loadPicture(const char* name) {
    return raster::Picture::load(std::string(":/cards/") + name);
}

CardDosk loadDosk() {
    initCardResources();
    CardDosk d;
    d.Blank = loadPicture("card_blank.png");
    d.CardPic[0] = raster::Picture(kCardWidth, kCardHeight);
    d.CardPic[1] = loadPicture("card_mask.png");
    d.CardPic[3] = loadPicture("card_back.png");
    d.Suits[0] = loadPicture("suits.png");
    d.Suits[1] = loadPicture("suits_mask.png");
    d.SuitsSM = loadPicture("suits_small.png");
    d.Digits[0] = loadPicture("digits_black.png");
    d.Digits[1] = loadPicture("digits_red.png");
    d.Face = loadPicture("court.png");
    d.CardBig[0] = loadPicture("card_mask_large.png");
    d.CardBig[1] = raster::Picture(kLargeCardWidth, kLargeCardHeight);
    return d;
}

// Pip grid anchors: left, centre and right columns; top, middle and bottom rows.
constexpr int kLeft = 15, kRight = 43, kCentre = (kLeft + kRight) / 2;
constexpr int kTop = 15, kBottom = 68;
const int kMiddle = int(core::roundHalfEven((kTop + kBottom) / 2.0)); // 41.5 -> 42

struct Pip {
    int x, y;
    bool turned;
};

// Pips of ranks 1..10 in drawing order; every pip in the lower half is turned.
std::span<const Pip> pipLayout(int rank) {
    static const Pip four[] = {{kLeft, kTop, false},
                               {kRight, kTop, false},
                               {kLeft, kBottom, true},
                               {kRight, kBottom, true}};
    static const Pip eight[] = {four[0],
                                four[1],
                                four[2],
                                four[3],
                                {kLeft, kTop + 18, false},
                                {kRight, kTop + 18, false},
                                {kLeft, kBottom - 18, true},
                                {kRight, kBottom - 18, true}};
    static const Pip layouts[10][10] = {
        {{kCentre, kMiddle, false}},
        {{kCentre, kTop, false}, {kCentre, kBottom, true}},
        {{kCentre, kTop, false}, {kCentre, kBottom, true}, {kCentre, kMiddle, false}},
        {four[0], four[1], four[2], four[3]},
        {four[0], four[1], four[2], four[3], {kCentre, kMiddle, false}},
        {four[0], four[1], four[2], four[3], {kLeft, kMiddle, false}, {kRight, kMiddle, false}},
        {four[0],
         four[1],
         four[2],
         four[3],
         {kLeft, kMiddle, false},
         {kRight, kMiddle, false},
         {kCentre, kTop + 15, false}},
        {eight[0], eight[1], eight[2], eight[3], eight[4], eight[5], eight[6], eight[7]},
        {eight[0],
         eight[1],
         eight[2],
         eight[3],
         eight[4],
         eight[5],
         eight[6],
         eight[7],
         {kCentre, kMiddle, false}},
        {eight[0],
         eight[1],
         eight[2],
         eight[3],
         eight[4],
         eight[5],
         eight[6],
         eight[7],
         {kCentre, kTop + 8, false},
         {kCentre, kBottom - 8, true}},
    };
    if (rank < 1 || rank > 10)
        return {}; // a card number outside the decks has no pips to draw
    return {layouts[rank - 1], std::size_t(rank)};
}

// A 15 x 15 mark: white square with the pip ANDed into the figure below it.
void drawCourtMark(CardDosk& d, int x, int y, int suit, bool turned) {
    const int sy = turned ? kPipSize : 0;
    raster::blit(d.CardPic[0], x, y, kPipSize, kPipSize, d.Suits[0], suit * kPipSize, sy, Rop::And);
    raster::blit(d.CardPic[0], x, y, kPipSize, kPipSize, d.Suits[1], suit * kPipSize, sy, Rop::Or);
}

// Composes the face of `card` on the work surface CardPic[0] and decodes it.
void composeFace(CardDosk& d, int card) {
    const int cw = int(core::roundHalfEven(d.Face.width() / 3.0));
    const int ch = int(core::roundHalfEven(d.Face.height() / 2.0));
    raster::Picture& work = d.CardPic[0];
    raster::blit(work, 0, 0, kCardWidth, kCardHeight, d.Blank, 0, 0);

    const DecodedCard dc = decodeCard(std::int16_t(card));
    CardRank = dc.rank;
    CardSuit = dc.suit;
    CardColour = dc.colour;

    if (CardRank <= 10) {
        for (const Pip& p : pipLayout(CardRank))
            raster::blit(work, p.x, p.y, kPipSize, kPipSize, d.Suits[0], CardSuit * kPipSize,
                         p.turned ? kPipSize : 0);
    } else {
        raster::blit(work, 13, 12, cw, ch, d.Face, (13 - CardRank) * cw, CardColour * ch);
        if (CardRank == 13) {
            drawCourtMark(d, 15, 14, CardSuit, false);
            drawCourtMark(d, cw - 3, ch - 5, CardSuit, true);
        } else {
            drawCourtMark(d, cw - 3, 14, CardSuit, false);
            drawCourtMark(d, 15, ch - 5, CardSuit, true);
        }
    }

    const raster::Picture& digits = d.Digits[std::size_t(CardColour)];
    const int ix = (CardRank - 1) * kIndexWidth;
    raster::blit(work, 3, 4, kIndexWidth, kIndexHeight, digits, ix, 0);
    raster::blit(work, cw + 14, ch + 7, kIndexWidth, kIndexHeight, digits, ix, kIndexHeight);
    const int sx = CardSuit * kSmallSuitWidth;
    raster::blit(work, 2, 19, kSmallSuitWidth, kSmallSuitHeight, d.SuitsSM, sx, 0);
    // Reads 12 rows from row 12 of a 22-row picture: the last two are clipped away.
    raster::blit(work, cw + 13, ch - 4, kSmallSuitWidth, kSmallSuitHeight, d.SuitsSM, sx,
                 kSmallSuitHeight);
}

// Masked laying: the mask clears the card's shape, the OR paints it in.
void layCard(raster::Picture& surface, int x, int y, int w, int h, const raster::Picture& mask,
             const raster::Picture& image) {
    raster::blit(surface, x, y, w, h, mask, 0, 0, Rop::And);
    raster::blit(surface, x, y, w, h, image, 0, 0, Rop::Or);
}

} // namespace

CardDosk& cardDosk() {
    static CardDosk dosk = loadDosk();
    return dosk;
}

void DrawCard(raster::Picture& surface, std::int16_t x, std::int16_t y, std::int16_t card) {
    CardDosk& d = cardDosk();
    composeFace(d, firstDeck(card));
    layCard(surface, x, y, kCardWidth, kCardHeight, d.CardPic[1], d.CardPic[0]);
}

void DrawCardBack(raster::Picture& surface, std::int16_t x, std::int16_t y) {
    CardDosk& d = cardDosk();
    layCard(surface, x, y, kCardWidth, kCardHeight, d.CardPic[1], d.CardPic[3]);
}

void DrawCardLarge(raster::Picture& surface, std::int16_t x, std::int16_t y, std::int16_t card) {
    CardDosk& d = cardDosk();
    composeFace(d, firstDeck(card));
    raster::stretchDouble(d.CardBig[1], 0, 0, d.CardPic[0], 0, 0, kCardWidth, kCardHeight);
    layCard(surface, x, y, kLargeCardWidth, kLargeCardHeight, d.CardBig[0], d.CardBig[1]);
}

void DrawCardBackLarge(raster::Picture& surface, std::int16_t x, std::int16_t y) {
    CardDosk& d = cardDosk();
    raster::stretchDouble(d.CardBig[1], 0, 0, d.CardPic[3], 0, 0, kCardWidth, kCardHeight);
    layCard(surface, x, y, kLargeCardWidth, kLargeCardHeight, d.CardBig[0], d.CardBig[1]);
}

void DrawTableCard(raster::Picture& surface, std::int16_t x, std::int16_t y, std::int16_t card,
                   std::int16_t largeMode) {
    if (largeMode == 1)
        DrawCardLarge(surface, x, y, card);
    else
        DrawCard(surface, x, y, card);
}

void DrawTableCardBack(raster::Picture& surface, std::int16_t x, std::int16_t y,
                       std::int16_t largeMode) {
    if (largeMode == 1)
        DrawCardBackLarge(surface, x, y);
    else
        DrawCardBack(surface, x, y);
}

void ShuffleCards() {
    shuffleDeck(CardGameCards);
}

} // namespace cards
