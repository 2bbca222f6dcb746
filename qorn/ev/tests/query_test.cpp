// One hand asked of the engine: which actions the machine offers it, and the
// rules that no tiny shoe reaches (insurance, a split hand's 21, refusals).
#include "ev/engine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ev {
namespace {

Query queryOf(const std::string& hand, const std::string& up, bool splitHand = false) {
    Query q;
    q.unseen = RankCounts::decks(2);
    q.player = *parseRanks(hand);
    q.up = *parseRank(up);
    for (int rank : q.player)
        q.unseen.remove(rank);
    q.unseen.remove(q.up);
    q.splitHand = splitHand;
    return q;
}

std::string offered(const ActionValues& v) {
    std::string s;
    for (Action a : kAllActions)
        if (v.isLegal(a))
            s += actionLetter(a);
    return s;
}

struct OfferCase {
    const char* hand;
    bool splitHand;
    const char* machine; // actions offered on this machine
    const char* common;  // and in the common game
};

const OfferCase kOffers[] = {
    {"5S 4D", false, "SHD", "SHD"},  // 9: a double on both
    {"8S 4D", false, "SH", "SHD"},   // 12: only on any two cards
    {"AS 8D", false, "SH", "SHD"},   // soft 19 counts 19, not 9
    {"AS AD", false, "SHP", "SHDP"}, // soft 12, a pair
    {"KS KD", false, "SHP", "SHDP"}, // two kings are a pair
    {"KS QD", false, "SH", "SHD"},   // a king and a queen are not
    {"5S 3D 2C", false, "SH", "SH"}, // three cards: no double
    {"8S 3D", true, "SH", "SHD"},    // after a split: a double only in the common game
    {"AS 9D", true, "S", "S"},       // a split ace takes one card
    {"8S 8D", true, "SH", "SHD"},    // no second split
};

TEST(Offer, IsWhatTheMachineOffers) {
    Engine machine(house::kMachine);
    Engine common(house::commonGame());
    for (const OfferCase& c : kOffers) {
        const Query q = queryOf(c.hand, "6C", c.splitHand);
        EXPECT_EQ(offered(machine.evaluate(q).actions), c.machine) << c.hand;
        EXPECT_EQ(offered(common.evaluate(q).actions), c.common) << c.hand;
    }
}

TEST(Naturals, PushAgainstTheDealers21AndPayTwoToOne) {
    Engine engine(house::kMachine);
    const Answer a = engine.evaluate(queryOf("AS KD", "AC"));
    ASSERT_TRUE(a.natural);
    // 31 tens among the 101 unseen cards give the dealer 21.
    EXPECT_DOUBLE_EQ(a.dealer21, 31.0 / 101);
    EXPECT_DOUBLE_EQ(a.naturalValue, 2 * (1 - 31.0 / 101));
}

TEST(Naturals, ASplitHandsAceAndTenIsNoBlackjack) {
    Engine engine(house::kMachine);
    const Answer a = engine.evaluate(queryOf("KS AD", "7C", true));
    EXPECT_FALSE(a.natural);
    // 21 wins even money unless the dealer makes 21 too.
    EXPECT_GT(a.actions.value(Action::Stand), 0.85);
    EXPECT_LT(a.actions.value(Action::Stand), 1.0);
}

TEST(Insurance, PaysTwoToOneOnTheTensLeft) {
    Engine engine(house::kMachine);
    // Off the top: 32 tens among 101 cards lose 4.95 cents a coin.
    EXPECT_NEAR(*engine.evaluate(queryOf("5S 6D", "AC")).insurance, 3 * 32.0 / 101 - 1, 1e-15);
    EXPECT_FALSE(engine.evaluate(queryOf("5S 6D", "9C")).insurance.has_value());
    // With twenty small cards gone the tens make it a good bet.
    Query rich = queryOf("5S 6D", "AC");
    for (int rank : {2, 3, 4, 5, 6})
        for (int i = 0; i < 4; ++i)
            rich.unseen.remove(rank);
    EXPECT_GT(*engine.evaluate(rich).insurance, 0.1);
}

TEST(Refusal, OfWhatIsNoHand) {
    Engine engine(house::kMachine);
    EXPECT_THROW(engine.evaluate(queryOf("KS", "6C")), std::invalid_argument);
    EXPECT_THROW(engine.evaluate(queryOf("KS QD 5C", "6C")), std::invalid_argument);
    Query tooMany = queryOf("KS QD", "6C");
    tooMany.unseen.n[1] = 9;
    EXPECT_THROW(engine.evaluate(tooMany), std::invalid_argument);
}

} // namespace
} // namespace ev
