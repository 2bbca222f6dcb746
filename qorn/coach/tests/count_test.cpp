// The Hi-Lo count of runs of cards, a shoe's count as the table follows it,
// the true count at several depths of 1- to 8-deck shoes, and the count drill
// played with a scripted deck.
#include "coach/count.h"
#include "coach/count_drill.h"

#include "core/random.h"
#include "stacked_shoe.h"

#include <gtest/gtest.h>

namespace coach {
namespace {

using rules::testing::cardsOf;

// Every rank's tag, written out rather than worked out: A 2 3 4 5 6 7 8 9 T J Q K.
constexpr int kTagOfRank[14] = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1, -1, -1, -1};

// Card codes run over eight decks, so each rank appears 32 times. Five ranks tag +1 and five tag
// -1, which is why the whole shoe sums to zero.
TEST(HiLo, EveryCardOfAnEightDeckShoeTagsByItsRank) {
    int sum = 0;
    for (std::int16_t card = 1; card <= 8 * 52; ++card) {
        // Code 1 is an ace, 13 a king, and 14 the ace that follows.
        const int rank = (card - 1) % 13 + 1;
        EXPECT_EQ(hiLoTag(card), kTagOfRank[rank]) << "card " << card;
        sum += hiLoTag(card);
    }
    EXPECT_EQ(sum, 0) << "a whole shoe counts to zero";
}

struct Run {
    const char* cards;
    int running;
};

class CardRuns : public ::testing::TestWithParam<Run> {};

TEST_P(CardRuns, RunningCountOfTheRun) {
    ShoeCount count;
    // Each card of the run goes through see(), so a repeated code would be counted once.
    for (std::int16_t card : cardsOf(GetParam().cards))
        count.see(card);
    EXPECT_EQ(count.running(), GetParam().running) << GetParam().cards;
}

// Example: "5C 9D 2H QS 3C 8D 4H" tags +1, 0, +1, -1, +1, 0, +1, which adds up to +3.
INSTANTIATE_TEST_SUITE_P(Count, CardRuns,
                         ::testing::Values(Run{"", 0}, Run{"2C 3D 4H 5S 6C", 5},
                                           Run{"TC JD QH KS AC", -5}, Run{"7C 8D 9H", 0},
                                           Run{"2C KD", 0}, Run{"6H 6D 6S 7C AS", 2},
                                           Run{"AC AD AH AS TC", -5},
                                           Run{"5C 9D 2H QS 3C 8D 4H", 3}));

TEST(ShoeCount, ACardIsCountedOnceThoughDrawnAgain) {
    ShoeCount count;
    // 5C counts once, 5H counts, and KD counts once: +1 +1 -1 = 1 over three cards.
    for (std::int16_t card : cardsOf("5C 5C 5H KD KD"))
        count.see(card);
    EXPECT_EQ(count.running(), 1);
    EXPECT_EQ(count.cardsSeen(), 3);
    // The same rank of another deck is another card.
    count.see(std::int16_t(5 + 52));
    EXPECT_EQ(count.running(), 2);
}

TEST(ShoeCount, ForgetsWhenTheShoeIsDealtFromTheTopAgain) {
    ShoeCount count;
    // Positions 3 and then 7 move forward, so the count is kept.
    count.follow(3);
    count.see(2);
    count.follow(7);
    count.see(3);
    EXPECT_EQ(count.running(), 2) << "dealing on keeps the count";
    EXPECT_FALSE(count.follow(7));
    EXPECT_EQ(count.running(), 2) << "the same place keeps it too";
    // follow() returns true only when the position goes back.
    EXPECT_TRUE(count.follow(1));
    EXPECT_EQ(count.running(), 0) << "a lower place: shuffled";
    // The reshuffle also clears the flags, so old cards are not seen any more.
    EXPECT_FALSE(count.seen(2));
    count.see(2);
    EXPECT_EQ(count.running(), 1) << "a card of the old shoe counts again in the new one";
}

TEST(ShoeCount, IgnoresWhatIsNoCard) {
    ShoeCount count;
    // Code 0, a negative code and one past eight decks all fall outside the valid codes.
    for (std::int16_t card : {std::int16_t(0), std::int16_t(-3), std::int16_t(8 * 52 + 1)})
        count.see(card);
    EXPECT_EQ(count.cardsSeen(), 0);
}

struct Depth {
    int decks;
    int cardsSeen;
    int running;
    double trueCount;
};

class TrueCounts : public ::testing::TestWithParam<Depth> {};

// Per deck left in the shoe, to one decimal; near the end per quarter deck.
TEST_P(TrueCounts, RunningCountPerDeckLeft) {
    const Depth& d = GetParam();
    // Cards left is the shoe's size minus the cards seen.
    const int left = d.decks * 52 - d.cardsSeen;
    EXPECT_DOUBLE_EQ(trueCount(d.running, left), d.trueCount)
        << d.decks << " decks, " << d.cardsSeen << " seen";
}

// Example: two decks with 13 seen leaves 91 cards, or 1.75 decks, and 5 / 1.75 = 2.857 shows as
// 2.9. Six decks with 20 seen leaves 292 cards, or 5.615 decks, and -9 divided by that gives -1.6.
// One deck fully seen uses the quarter-deck floor.
INSTANTIATE_TEST_SUITE_P(
    Count, TrueCounts,
    ::testing::Values(Depth{1, 0, 0, 0.0}, Depth{1, 26, 3, 6.0}, Depth{1, 39, -2, -8.0},
                      Depth{1, 50, 2, 8.0}, // two cards left: per quarter deck
                      Depth{1, 52, 1, 4.0}, Depth{2, 0, 0, 0.0}, Depth{2, 52, 4, 4.0},
                      Depth{2, 78, -5, -10.0}, Depth{2, 13, 5, 2.9}, Depth{6, 0, 0, 0.0},
                      Depth{6, 104, 6, 1.5}, Depth{6, 260, 7, 7.0}, Depth{6, 20, -9, -1.6},
                      Depth{8, 0, 0, 0.0}, Depth{8, 52, 7, 1.0}, Depth{8, 312, 10, 5.0},
                      Depth{8, 100, 3, 0.5}, Depth{8, 100, -3, -0.5}));

TEST(CountWords, TableLineAndSpokenLine) {
    struct Case {
        int running, left;
        const char *line, *spoken;
    };
    // 104 cards is 2 decks, so +3 gives +1.5. 260 cards is 5 decks, so -2 gives -0.4. 400 cards is
    // 7.69 decks, which prints 7.7, and +1 / 7.69 shows as +0.1.
    for (const Case& c :
         {Case{3, 104, "Count +3  True +1.5", "Running count +3, true count +1.5, 2.0 decks left."},
          Case{0, 52, "Count 0  True 0.0", "Running count 0, true count 0.0, 1.0 decks left."},
          Case{-2, 260, "Count -2  True -0.4",
               "Running count -2, true count -0.4, 5.0 decks left."},
          Case{1, 400, "Count +1  True +0.1",
               "Running count +1, true count +0.1, 7.7 decks left."}}) {
        EXPECT_EQ(countLine(c.running, c.left), c.line);
        EXPECT_EQ(countSpoken(c.running, c.left), c.spoken);
    }
}

TEST(CountDrill, AnswersAsTyped) {
    struct Case {
        const char* typed;
        std::optional<int> count;
    };
    // The sign is optional and "-0" is plain 0. Empty input, a lone sign, a trailing sign, a
    // double sign, a letter, a leading space and four digits are all refused.
    for (const Case& c : {Case{"-3", -3}, Case{"+2", 2}, Case{"0", 0}, Case{"12", 12},
                          Case{"-0", 0}, Case{"", {}}, Case{"-", {}}, Case{"3-", {}},
                          Case{"1a", {}}, Case{"--1", {}}, Case{"1000", {}}, Case{" 2", {}}})
        EXPECT_EQ(parseCount(c.typed), c.count) << '"' << c.typed << '"';
}

// Restores the thread's own random source when a test is done with its script.
struct ScriptedDeck {
    core::ScriptedRandom random;
    explicit ScriptedDeck(double every) {
        // Every draw with nothing scripted returns this one value.
        random.setFallback(every);
        core::setRng(&random);
    }
    ~ScriptedDeck() { core::setRng(nullptr); }
};

TEST(CountDrill, ShowsTheRunInGroupsThenAsks) {
    // Draws of 0 leave the deck in order and draw the fewest cards: the clubs
    // from the ace to the ten, which count +3.
    ScriptedDeck deck(0.0);
    CountDrill drill;
    // Ten cards in groups of three should come out as 3, 3, 3 and 1.
    drill.setGroupSize(3);
    drill.start();
    ASSERT_EQ(drill.cardsInQuestion(), kLeastDrillCards);
    std::vector<std::size_t> groups;
    // The loop ends only after nextGroup() returns the empty group that switches the drill to
    // Asking. That empty group is not recorded.
    while (drill.stage() == CountDrill::Stage::Showing) {
        const std::vector<std::int16_t> group = drill.nextGroup();
        if (!group.empty())
            groups.push_back(group.size());
    }
    EXPECT_EQ(groups, (std::vector<std::size_t>{3, 3, 3, 1}));
    EXPECT_EQ(drill.shown(), cardsOf("AC 2C 3C 4C 5C 6C 7C 8C 9C TC"));
    EXPECT_EQ(drill.stage(), CountDrill::Stage::Asking);
    // The ace tags -1, 2 to 6 add +5, 7 to 9 add nothing and the ten tags -1, for +3.
    EXPECT_EQ(drill.running(), 3);
}

TEST(CountDrill, ScoresEachAnswerOnce) {
    // Draws of 0.999 make every run as long as it can be.
    ScriptedDeck deck(0.999);
    CountDrill drill;
    // An answer before any start returns false and is not counted as a question.
    EXPECT_FALSE(drill.answer(0)) << "nothing asked yet";
    EXPECT_EQ(drill.questions(), 0);
    for (const bool rightOne : {true, false, true}) {
        // Restarting does not clear the tallies, so three runs give three questions.
        drill.start();
        EXPECT_EQ(drill.cardsInQuestion(), kMostDrillCards);
        while (drill.stage() == CountDrill::Stage::Showing)
            drill.nextGroup();
        int sum = 0;
        for (std::int16_t card : drill.shown())
            sum += kTagOfRank[(card - 1) % 13 + 1];
        EXPECT_EQ(drill.answer(rightOne ? sum : sum + 1), rightOne);
        // After scoring, the drill is in Told, so even a right answer is refused.
        EXPECT_FALSE(drill.answer(sum)) << "a second answer is not taken";
    }
    EXPECT_EQ(drill.questions(), 3);
    EXPECT_EQ(drill.right(), 2);
}

TEST(CountDrill, PaceAndGroupsStayInTheirRange) {
    CountDrill drill;
    // Twenty steps each way go past both ends of the pace table, so the clamp must hold at either
    // end.
    for (int i = 0; i < 20; ++i)
        drill.faster();
    EXPECT_EQ(drill.paceMs(), kDrillPaces[kDrillPaceCount - 1]);
    for (int i = 0; i < 20; ++i)
        drill.slower();
    EXPECT_EQ(drill.paceMs(), kDrillPaces[0]);
    drill.setGroupSize(5);
    EXPECT_EQ(drill.groupSize(), 3);
    drill.setGroupSize(0);
    EXPECT_EQ(drill.groupSize(), 1);
}

TEST(CountDrill, Verdicts) {
    EXPECT_EQ(verdict(4, 4), "Right: the count is +4.");
    EXPECT_EQ(verdict(2, -1), "Not quite: you said +2, the count is -1.");
}

} // namespace
} // namespace coach
