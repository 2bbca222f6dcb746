// The high/low game's deck shuffle.
#include "cards/codes.h"

#include "core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace cards::test {
namespace {

// Swaps in a scripted random source for one test and puts the shared one back.
class ShuffleTest : public testing::Test {
  protected:
    void SetUp() override { core::setRng(&random_); }
    void TearDown() override { core::setRng(nullptr); }

    std::vector<int> cards() const {
        std::vector<int> v;
        for (int i = 1; i <= 52; ++i)
            v.push_back(deck_(i));
        return v;
    }
    static bool isPermutation(std::vector<int> v) {
        std::sort(v.begin(), v.end());
        for (int i = 0; i < 52; ++i)
            if (v[std::size_t(i)] != i + 1)
                return false;
        return true;
    }

    core::ScriptedRandom random_;
    CardDeck deck_;
};

TEST_F(ShuffleTest, ReseedsOnceAndDrawsTwentyPassesOfFiftyTwo) {
    shuffleDeck(deck_);
    EXPECT_EQ(random_.reseeds(), 1);
    EXPECT_EQ(random_.drawn(), 20 * 52);
}

// Every draw 0 swaps card j with the top card: one pass rotates the deck down by
// one place, twenty passes by twenty.
TEST_F(ShuffleTest, AllZeroDrawsRotateTheDeckByTwenty) {
    random_.setFallback(0.0);
    shuffleDeck(deck_);
    for (int i = 1; i <= 52; ++i)
        EXPECT_EQ(deck_(i), (i - 21 + 52) % 52 + 1) << "index " << i;
}

TEST_F(ShuffleTest, RefillsTheDeckBeforeShuffling) {
    for (int i = 1; i <= 52; ++i)
        deck_(i) = 7;
    random_.setFallback(0.5);
    shuffleDeck(deck_);
    EXPECT_TRUE(isPermutation(cards()));
}

// A source returning exactly 1 would name card 53; held at 52, every draw swaps card j
// with the bottom card, which again rotates the deck by one place a pass.
TEST_F(ShuffleTest, DrawOfOneStaysInsideTheDeck) {
    random_.setFallback(1.0);
    shuffleDeck(deck_);
    for (int i = 1; i <= 52; ++i)
        EXPECT_EQ(deck_(i), (i - 21 + 52) % 52 + 1) << "index " << i;
}

TEST_F(ShuffleTest, VariedDrawsGiveAPermutation) {
    for (int i = 0; i < 20 * 52; ++i)
        random_.push(double((i * 37) % 101) / 101.0);
    shuffleDeck(deck_);
    EXPECT_TRUE(isPermutation(cards()));
    EXPECT_NE(cards(), [] {
        std::vector<int> v(52);
        for (int i = 0; i < 52; ++i)
            v[std::size_t(i)] = i + 1;
        return v;
    }());
}

TEST(Shuffle, TheSharedGeneratorGivesAPermutation) {
    CardDeck deck;
    shuffleDeck(deck);
    std::vector<int> v;
    for (int i = 1; i <= 52; ++i)
        v.push_back(deck(i));
    std::sort(v.begin(), v.end());
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(v[std::size_t(i)], i + 1);
}

} // namespace
} // namespace cards::test
