// The best play for the cards left in the shoe: hands whose exact play for a
// shoe rich in tens or in small cards is not the hint's, in shoes of 1 to 8
// decks; the cards a count has not seen; one engine kept per rules.
#include "coach/coach.h"

#include "rules/shoe.h"
#include "stacked_shoe.h"

#include <gtest/gtest.h>

#include <sstream>

namespace coach {
namespace {

using ev::Action;
using rules::testing::cardOf;
using rules::testing::cardsOf;

rules::TableState tableOf(const std::string& hand, const std::string& up) {
    rules::TableState t;
    t.HandActive = 1;
    t.CoinsIn = 2;
    t.DealerCards[1] = cardOf(up);
    t.DealerCards[2] = cardOf("9H"); // face down: among the cards left
    const std::vector<std::int16_t> played = cardsOf(hand);
    for (std::size_t i = 0; i < played.size(); ++i)
        t.PlayerCards[i + 1] = played[i];
    t.PlayerCardCount = std::int16_t(played.size());
    return t;
}

house::Rules rulesOf(int decks) {
    house::Rules r = house::kMachine;
    r.decks = decks;
    return r;
}

// `decks` decks less the hand, the up card and `gone`: "2x6 5x3" takes six twos
// and three fives away.
ev::RankCounts shoeOf(int decks, const std::string& gone, const rules::TableState& t) {
    ev::RankCounts shoe = ev::RankCounts::decks(decks);
    std::istringstream words(gone);
    for (std::string word; words >> word;) {
        const std::size_t x = word.find('x');
        const int rank = *ev::parseRank(word.substr(0, x));
        for (int n = std::stoi(word.substr(x + 1)); n > 0; --n)
            EXPECT_TRUE(shoe.remove(rank)) << word;
    }
    for (int slot = 1; slot <= rules::kHandSlots; ++slot)
        if (t.PlayerCards[std::size_t(slot)] != 0)
            shoe.remove(rules::RankOf(t.PlayerCards[std::size_t(slot)]));
    shoe.remove(rules::RankOf(t.DealerCards[1]));
    return shoe;
}

struct Case {
    const char* name;
    int decks;
    const char* gone; // cards seen before this hand
    const char* hand;
    const char* up;
    Offered offered;
    Action hint, cardsLeft;
};

class ShoePlays : public ::testing::TestWithParam<Case> {};

TEST_P(ShoePlays, TheCardsLeftChangeThePlay) {
    const Case& c = GetParam();
    const rules::TableState t = tableOf(c.hand, c.up);
    Coach coach;
    const std::optional<HandAdvice> hint = coach.advise(t, c.offered);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->best, c.hint);
    const std::optional<ShoePlay> play =
        coach.adviseForShoe(t, c.offered, shoeOf(c.decks, c.gone, t), rulesOf(c.decks));
    ASSERT_TRUE(play);
    EXPECT_EQ(play->best, c.cardsLeft);
    EXPECT_EQ(play->differs, c.hint != c.cardsLeft);
}

constexpr Offered kHitStand{true, false, false};
constexpr Offered kDouble{true, true, false};
constexpr Offered kSplit{true, false, true};

INSTANTIATE_TEST_SUITE_P(
    Coach, ShoePlays,
    ::testing::Values(
        // 16 against a ten: stand once the small cards are gone.
        Case{"SixteenRichInTensOneDeck", 1, "2x3 3x3 4x3 5x3 6x3", "TS 6H", "TD", kHitStand,
             Action::Hit, Action::Stand},
        Case{"SixteenRichInTensEightDecks", 8, "2x20 3x20 4x20 5x20 6x20", "TS 6H", "TD", kHitStand,
             Action::Hit, Action::Stand},
        Case{"SixteenFreshShoeAgrees", 6, "", "TS 6H", "TD", kHitStand, Action::Hit, Action::Hit},
        // The small cards left make hitting 16 safer still.
        Case{"SixteenRichInSmallCardsTwoDecks", 2, "Tx6 Jx6 Qx6 Kx6", "TS 6H", "TD", kHitStand,
             Action::Hit, Action::Hit},
        // 12 against a four: stand once the small cards are gone.
        Case{"TwelveRichInTensTwoDecks", 2, "2x6 3x6 4x6 5x6 6x6", "TS 2H", "4D", kHitStand,
             Action::Hit, Action::Stand},
        Case{"TwelveRichInTensSixDecks", 6, "2x18 3x18 4x18 5x18 6x18", "TS 2H", "4D", kHitStand,
             Action::Hit, Action::Stand},
        // 9 against a two: no double once the tens are gone.
        Case{"NineRichInSmallCardsTwoDecks", 2, "Tx6 Jx6 Qx6 Kx6", "5S 4H", "2D", kDouble,
             Action::Double, Action::Hit},
        // Tens against a six: split when nearly every card left is a ten.
        Case{"TensRichInTensOneDeck", 1, "2x4 3x4 4x4 5x4 6x3 7x4 8x4 9x3", "TS TH", "6D", kSplit,
             Action::Stand, Action::Split}),
    [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

TEST(ShoePlay, Words) {
    auto play = [](Action best, bool differs) {
        ShoePlay p;
        p.best = best;
        p.differs = differs;
        return shoePlayText(p);
    };
    EXPECT_EQ(play(Action::Stand, true), "The cards left say: stand.");
    EXPECT_EQ(play(Action::Hit, false), "The cards left agree: hit.");
    EXPECT_EQ(play(Action::Double, true), "The cards left say: double down.");
}

TEST(ShoePlay, TheCardsACountHasNotSeen) {
    ShoeCount count;
    for (std::int16_t card : cardsOf("AS 5H 5D KC"))
        count.see(card);
    count.see(std::int16_t(52 + 5)); // the five of clubs of the second deck
    const ev::RankCounts unseen = unseenOf(count, 2 * 52);
    ev::RankCounts expected = ev::RankCounts::decks(2);
    for (int rank : {1, 5, 5, 13, 5})
        expected.remove(rank);
    EXPECT_EQ(unseen.n, expected.n);
    EXPECT_EQ(unseenOf(ShoeCount{}, 8 * 52).n, ev::RankCounts::decks(8).n);
}

TEST(ShoePlay, NoPlayWhenTheCardsLeftDoNotFitTheShoe) {
    const rules::TableState t = tableOf("TS 6H", "TD");
    Coach coach;
    // Eight decks' cards for a table of two: not a shoe this table deals.
    EXPECT_FALSE(coach.adviseForShoe(t, kHitStand, ev::RankCounts::decks(8), rulesOf(2)));
    rules::TableState none = t;
    none.HandActive = 0;
    EXPECT_FALSE(coach.adviseForShoe(none, kHitStand, ev::RankCounts::decks(2), rulesOf(2)));
}

} // namespace
} // namespace coach
