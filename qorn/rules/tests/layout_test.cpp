/*
 * Checks where cards and the hit/stand buttons are drawn in three card layouts: the start layout,
 * the layout after switching to large cards, and the layout after switching back to small. A
 * looped test checks the spacing rules every layout must keep. A parameterized suite pins the
 * exact coordinates slot by slot. The last tests go through tableCards, which turns a TableState's
 * dealer and player slots into placed cards, each face up or face down.
 */
#include "rules/layout.h"
#include "rules/state.h"

#include <gtest/gtest.h>
#include <ostream>

namespace rules {
namespace {

// These are built once at static initialization. kSmallAgain is not the same layout as kStart: the
// rows below show it overlaps cards by 16 pixels from slot 4 on, where the start layout overlaps
// by 25.
const CardLayout kStart = startLayout();
const CardLayout kLarge = layoutAfterSwitch(CardMode::Large);
const CardLayout kSmallAgain = layoutAfterSwitch(CardMode::Small);

// In every layout the cards of a full hand run left to right, the dealer's row ends
// above the player's, and after a split the first hand's last card ends left of
// the second hand, at the layout's card size.
TEST(CardLayout, HandsNeverCoverEachOther) {
    // Each row gives the card size itself rather than reading it from the layout, so sizeOf can be
    // checked against it; 146 by 196 is exactly twice 73 by 98.
    const struct {
        const char* name;
        const CardLayout* layout;
        int width, height; // of a card at the layout's size
    } layouts[] = {{"start", &kStart, 73, 98},
                   {"small again", &kSmallAgain, 73, 98},
                   {"large", &kLarge, 146, 196}};
    for (const auto& l : layouts) {
        // A width of 73 marks the normal size; every other row expects the doubled size.
        EXPECT_EQ(sizeOf(*l.layout), l.width == 73 ? CardSize::Normal : CardSize::Double) << l.name;
        for (int slot = 2; slot <= 10; ++slot) {
            EXPECT_GT(dealerCardPlace(*l.layout, slot).x, dealerCardPlace(*l.layout, slot - 1).x)
                << l.name << " dealer " << slot;
            EXPECT_GT(playerCardPlace(*l.layout, slot, 0).x,
                      playerCardPlace(*l.layout, slot - 1, 0).x)
                << l.name << " player " << slot;
        }
        // In the start layout a dealer card at y 45 with height 98 ends at 143, above the player
        // row at 210; in the large layout 45 + 196 = 241, above 310.
        EXPECT_LE(dealerCardPlace(*l.layout, 1).y + l.height, playerCardPlace(*l.layout, 1, 0).y)
            << l.name;
        // Passing 1 as the third argument places split hands: slots 1 to 5 belong to the first
        // hand and slots 6 onward to the second. In the start layout slot 5 sits at 150, and 150 +
        // 73 = 223 ends left of the column at 250.
        EXPECT_LE(playerCardPlace(*l.layout, 5, 1).x + l.width, playerCardPlace(*l.layout, 6, 1).x)
            << l.name << " split";
        EXPECT_EQ(playerCardPlace(*l.layout, 6, 1).x, secondHandColumn(*l.layout)) << l.name;
    }
}

struct PlaceRow {
    const char* name;
    friend void PrintTo(const PlaceRow& row, std::ostream* os) { *os << row.name; }
    const CardLayout* layout;
    // This chooses the call the test makes. Split passes 1 as the last argument for both split
    // hands, and the slot alone decides which hand a card belongs to.
    enum { Dealer, Player, Split } hand;
    int slot;
    Place expected;
};

class CardPlaces : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(CardPlaces, CardLandsAt) {
    const PlaceRow& r = GetParam();
    Place got = r.hand == PlaceRow::Dealer   ? dealerCardPlace(*r.layout, r.slot)
                : r.hand == PlaceRow::Player ? playerCardPlace(*r.layout, r.slot, 0)
                                             : playerCardPlace(*r.layout, r.slot, 1);
    EXPECT_EQ(got.x, r.expected.x);
    EXPECT_EQ(got.y, r.expected.y);
}

// In the start layout slots step 80 up to slot 3 and then 25, so slot 10 is 235 + 6 × 25 = 385.
// The small-again layout steps 16 (226 + 6 × 16 = 322). The large layout steps 150 and then 30,
// with the player row at y 310. Split hands step by the overlap from their own columns: 250 at the
// start size and 400 at the large size. Row names become test names, so they must keep to
// identifier characters.
INSTANTIATE_TEST_SUITE_P(
    BothModes, CardPlaces,
    ::testing::Values(
        PlaceRow{"start_dealer_1", &kStart, PlaceRow::Dealer, 1, {50, 45}},
        PlaceRow{"start_dealer_2", &kStart, PlaceRow::Dealer, 2, {130, 45}},
        PlaceRow{"start_dealer_3", &kStart, PlaceRow::Dealer, 3, {210, 45}},
        PlaceRow{"start_dealer_4_overlaps_25", &kStart, PlaceRow::Dealer, 4, {235, 45}},
        PlaceRow{"start_player_3_full_step", &kStart, PlaceRow::Player, 3, {210, 210}},
        PlaceRow{"start_player_4", &kStart, PlaceRow::Player, 4, {235, 210}},
        PlaceRow{"start_player_10", &kStart, PlaceRow::Player, 10, {385, 210}},
        PlaceRow{"small_again_player_4_overlaps_16", &kSmallAgain, PlaceRow::Player, 4, {226, 210}},
        PlaceRow{"small_again_player_10", &kSmallAgain, PlaceRow::Player, 10, {322, 210}},
        PlaceRow{"small_again_dealer_5", &kSmallAgain, PlaceRow::Dealer, 5, {242, 45}},
        PlaceRow{"large_dealer_2", &kLarge, PlaceRow::Dealer, 2, {200, 45}},
        PlaceRow{"large_dealer_4", &kLarge, PlaceRow::Dealer, 4, {380, 45}},
        PlaceRow{"large_player_1", &kLarge, PlaceRow::Player, 1, {50, 310}},
        PlaceRow{"large_player_3", &kLarge, PlaceRow::Player, 3, {350, 310}},
        PlaceRow{"large_player_5", &kLarge, PlaceRow::Player, 5, {410, 310}},
        PlaceRow{"start_split_first_1", &kStart, PlaceRow::Split, 1, {50, 210}},
        PlaceRow{"start_split_first_2", &kStart, PlaceRow::Split, 2, {75, 210}},
        PlaceRow{"start_split_first_5", &kStart, PlaceRow::Split, 5, {150, 210}},
        PlaceRow{"start_split_second_6", &kStart, PlaceRow::Split, 6, {250, 210}},
        PlaceRow{"start_split_second_10", &kStart, PlaceRow::Split, 10, {350, 210}},
        PlaceRow{"small_again_split_second_7", &kSmallAgain, PlaceRow::Split, 7, {266, 210}},
        PlaceRow{"large_split_first_2", &kLarge, PlaceRow::Split, 2, {80, 310}},
        PlaceRow{"large_split_second_6", &kLarge, PlaceRow::Split, 6, {400, 310}},
        PlaceRow{"large_split_second_8", &kLarge, PlaceRow::Split, 8, {460, 310}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HitStandPlace, StartHomeAndUnderTheSecondHand) {
    EXPECT_EQ(hitStandPlace(kStart, ActionPlace::WindowStart), (HitStandX{80, 128}));
    EXPECT_EQ(hitStandPlace(kLarge, ActionPlace::Home), (HitStandX{80, 120}));
    // The position under the second hand is the same in the start and small-again layouts. With
    // large cards it moves to 400, which is the second hand's column there.
    EXPECT_EQ(hitStandPlace(kStart, ActionPlace::UnderSecondHand), (HitStandX{280, 320}));
    EXPECT_EQ(hitStandPlace(kSmallAgain, ActionPlace::UnderSecondHand), (HitStandX{280, 320}));
    EXPECT_EQ(hitStandPlace(kLarge, ActionPlace::UnderSecondHand), (HitStandX{400, 440}));
}

TEST(TableCards, HoleCardDownOnlyWhileTheHandIsActive) {
    TableState t;
    t.DealerCards[1] = 13;
    t.DealerCards[2] = 37;
    t.PlayerCards[1] = 14;
    t.PlayerCards[2] = 50;
    t.HandActive = 1;
    // tableCards lists slots in order, with the dealer's card before the player's within each
    // slot; these places are the start layout's.
    const std::vector<TableCard> active = {{{50, 45}, 13, CardFace::Up},
                                           {{50, 210}, 14, CardFace::Up},
                                           {{130, 45}, 37, CardFace::Down},
                                           {{130, 210}, 50, CardFace::Up}};
    EXPECT_EQ(tableCards(t), active);
    // Once the hand is no longer active, the dealer's second card (index 2) turns face up.
    t.HandActive = 0;
    EXPECT_EQ(tableCards(t)[2].face, CardFace::Up);
}

TEST(TableCards, SplitHandsRedrawnAtTheirColumnsAtTheNewSize) {
    TableState t;
    t.layout = kLarge;
    t.SplitMode = 1;
    t.PlayerCards[1] = 8;
    t.PlayerCards[2] = 3;
    t.PlayerCards[6] = 21;
    t.PlayerCards[7] = 5;
    std::vector<Place> places;
    for (const TableCard& c : tableCards(t))
        places.push_back(c.place);
    // Slots 1 and 2 land at 50 and 80, a large-size step of 30. Slot 6 starts the second hand at
    // the large column of 400.
    EXPECT_EQ(places, (std::vector<Place>{{50, 310}, {80, 310}, {400, 310}, {430, 310}}));
}

} // namespace
} // namespace rules
