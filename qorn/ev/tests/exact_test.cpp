// The engine against the brute force (brute_force.h) on shoes of a dozen cards,
// where every deal order can be walked: each first deal's action values, and
// the return of the whole game, agree to 1e-12.
#include "brute_force.h"
#include "ev/engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ev::testing {
namespace {

house::Rules withLimits(house::Rules rules, int hand, int split, int dealer) {
    rules.handCardLimit = hand;
    rules.splitHandCardLimit = split;
    rules.dealerCardLimit = dealer;
    return rules;
}

house::Rules standsOnSoft17(house::Rules rules) {
    rules.soft17 = house::Soft17::Stand;
    return rules;
}

struct TinyShoe {
    const char* name;
    house::Rules rules;
    const char* cards; // tens are all tens, so that two of them are a pair
};

// Each shoe holds aces (soft hands, naturals, split aces, the dealer's soft 17),
// totals of 9 to 11 and pairs, and enough high cards that no line of play, however
// foolish, runs it dry.
const TinyShoe kShoes[] = {
    {"machine", house::kMachine, "A A 2 3 6 7 8 9 10 10 10 10 10"},
    {"machine_pairs", house::kMachine, "A A 4 4 5 5 6 8 10 10 10 10 10"},
    {"common", house::commonGame(), "A A 2 3 6 7 8 9 10 10 10 10 10"},
    {"common_pairs", house::commonGame(), "A A 4 4 5 5 6 8 10 10 10 10 10"},
    {"stands_on_soft_17", standsOnSoft17(house::kMachine), "A A 2 3 6 7 8 9 10 10 10 10 10"},
    // Small cards: split hands that reach five cards.
    {"machine_small_cards", house::kMachine, "A A 2 2 2 3 3 4 5 6 10 10 10 10 10 10 10"},
    // Tables a player meets elsewhere, on the machine's table of places: one deck
    // doubling on 10 and 11 only; six decks standing on a soft 17 with doubles
    // after a split; a blackjack paid 6 to 5.
    // (The tiny shoes count ten-cards as tens, and a deck holds four tens.)
    {"single_deck", house::presetById("single-deck")->rules, "A A 2 3 6 7 8 9 10 10 10 10"},
    {"single_deck_pairs", house::presetById("single-deck")->rules, "A A 4 4 5 5 6 8 10 10 10 10"},
    {"six_deck_pairs", house::presetById("six-deck")->rules, "A A 4 4 5 5 6 8 10 10 10 10 10"},
    {"six_to_five", house::presetById("six-to-five")->rules, "A A 2 3 6 7 8 9 10 10 10 10 10"},
    // Hands and the dealer stopped by a third card: the limits at work.
    {"three_card_limits", withLimits(house::commonGame(), 3, 3, 3),
     "A A 2 3 3 4 5 6 10 10 10 10 10"},
};

Pile pileOf(const std::string& text) {
    Pile pile{};
    const auto ranks = parseRanks(text);
    EXPECT_TRUE(ranks.has_value()) << text;
    for (int rank : *ranks)
        ++pile[std::size_t(valueOfRank(rank))];
    return pile;
}

RankCounts ranksOf(const Pile& pile) {
    RankCounts r;
    for (int v = 1; v <= kValues; ++v)
        r.n[std::size_t(v)] = pile[std::size_t(v)];
    return r;
}

class AgainstBruteForce : public ::testing::TestWithParam<TinyShoe> {};

TEST_P(AgainstBruteForce, EveryFirstDealHasTheSameActionValues) {
    const TinyShoe& c = GetParam();
    const Pile shoe = pileOf(c.cards);
    BruteForce brute(c.rules);
    Engine engine(c.rules);
    // What the shoe put to the test: every kind of decision must have come up.
    int naturals = 0, doubles = 0, splits = 0;
    for (int first = 1; first <= kValues; ++first)
        for (int up = 1; up <= kValues; ++up)
            for (int second = 1; second <= kValues; ++second) {
                Pile rest = shoe;
                if (--rest[std::size_t(first)] < 0 || --rest[std::size_t(up)] < 0 ||
                    --rest[std::size_t(second)] < 0)
                    continue;
                const DealValues want = brute.deal(shoe, first, up, second);
                const Answer got = engine.evaluate({ranksOf(rest), {first, second}, up, false});
                const std::string deal =
                    valueName(first) + valueName(second) + " against " + valueName(up);
                ASSERT_EQ(got.natural, want.natural) << deal;
                naturals += want.natural;
                doubles += want.legal[std::size_t(Action::Double)];
                splits += want.legal[std::size_t(Action::Split)];
                if (want.natural) {
                    EXPECT_NEAR(got.naturalValue, want.naturalValue, 1e-12) << deal;
                    continue;
                }
                for (Action a : kAllActions) {
                    const auto i = std::size_t(a);
                    ASSERT_EQ(got.actions.isLegal(a), want.legal[i])
                        << deal << " " << actionName(a);
                    if (want.legal[i]) {
                        EXPECT_NEAR(got.actions.value(a), want.ev[i], 1e-12)
                            << deal << " " << actionName(a);
                    }
                }
            }
    EXPECT_TRUE(naturals > 0 && doubles > 0 && splits > 0);
}

TEST_P(AgainstBruteForce, TheGameReturnsTheSame) {
    const TinyShoe& c = GetParam();
    const Pile shoe = pileOf(c.cards);
    BruteForce brute(c.rules);
    Engine engine(c.rules);
    EXPECT_NEAR(engine.bestReturn(ranksOf(shoe)).value, brute.gameReturn(shoe), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(TinyShoes, AgainstBruteForce, ::testing::ValuesIn(kShoes),
                         [](const auto& shoe) { return std::string(shoe.param.name); });

} // namespace
} // namespace ev::testing
