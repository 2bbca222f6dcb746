// The rules of Double or Nothing, played against a fake window and a fake machine
// that log what they are told.
#include "rules_fixtures.h"

#include "cardgame/high_low.h"
#include "core/random.h"

#include <algorithm>
#include <array>
#include <functional>

namespace cardgame::test {
namespace {

// A fresh game with $5 at stake, and a random source that always draws 0.
class HighLowTest : public testing::Test {
  protected:
    HighLowTest() {
        core::setRng(&random_);
        setCardGameView(&view_);
    }
    ~HighLowTest() override {
        setCardGameView(nullptr);
        core::setRng(nullptr);
    }
    // Loads and deals, then puts `cards` at deck positions 7, 8, ... (still face down).
    void startWith(const std::vector<std::string_view>& cards) {
        game_.load();
        game_.Deal();
        stackDeck(game_.deck(), kFirstPlayPosition, cards);
        log_.clear();
    }

    std::vector<std::string> log_;
    core::ScriptedRandom random_;
    FakeView view_{log_};
    FakeMachine machine_{log_};
    HighLowGame game_{machine_};
};

struct GuessCase {
    const char* name;
    const char* card;
    Guess guess;
    bool wins;
};

void PrintTo(const GuessCase& c, std::ostream* os) {
    *os << c.name;
}

class GuessTest : public HighLowTest, public testing::WithParamInterface<GuessCase> {};

TEST_P(GuessTest, JudgesTheCardAgainstSeven) {
    const GuessCase& c = GetParam();
    startWith({c.card});
    game_.makeGuess(c.guess);
    EXPECT_EQ(view_.result, c.wins ? "You Won!" : "You Lost");
    EXPECT_EQ(machine_.amount, c.wins ? 10.0 : 0.0);
    EXPECT_EQ(view_.winnings, c.wins ? "$10.00" : "$0.00");
}

INSTANTIATE_TEST_SUITE_P(Ranks, GuessTest,
                         testing::Values(GuessCase{"SevenLosesHigher", "7C", Guess::Higher, false},
                                         GuessCase{"SevenLosesLower", "7H", Guess::Lower, false},
                                         GuessCase{"AceIsLowForLower", "AS", Guess::Lower, true},
                                         GuessCase{"AceIsLowForHigher", "AD", Guess::Higher, false},
                                         GuessCase{"SixWinsLower", "6C", Guess::Lower, true},
                                         GuessCase{"SixLosesHigher", "6H", Guess::Higher, false},
                                         GuessCase{"EightWinsHigher", "8D", Guess::Higher, true},
                                         GuessCase{"EightLosesLower", "8S", Guess::Lower, false},
                                         GuessCase{"KingWinsHigher", "KC", Guess::Higher, true},
                                         GuessCase{"KingLosesLower", "KH", Guess::Lower, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(HighLowTest, LoadShowsTheStakeAndThenBooksIt) {
    game_.load();
    EXPECT_EQ(log_, (std::vector<std::string>{"winnings $5.00", "book"}));
    EXPECT_EQ(game_.CardCount(), 0);
    EXPECT_FALSE(game_.guessAwaited());
}

TEST_F(HighLowTest, ThreeWinsOnFiveDollarsTakeForty) {
    startWith({"KC", "2H", "9D"});
    game_.makeGuess(Guess::Higher);
    game_.doubleUp();
    game_.makeGuess(Guess::Lower);
    game_.doubleUp();
    game_.makeGuess(Guess::Higher);
    EXPECT_EQ(view_.winnings, "$40.00");
    game_.take();
    EXPECT_EQ(machine_.taken, 40.0);
    EXPECT_EQ(log_.back(), "close");
    EXPECT_TRUE(game_.taken());
}

TEST_F(HighLowTest, FirstLossLeavesOnlyOkAndTakesNothing) {
    startWith({"7S"});
    game_.makeGuess(Guess::Higher);
    EXPECT_EQ(view_.visibleButtons(), "Take");
    EXPECT_EQ(view_.takeCaption, "&OK");
    game_.doubleUp(); // nothing to double after a loss
    EXPECT_EQ(game_.CardCount(), 7);
    game_.take();
    EXPECT_EQ(machine_.taken, 0.0);
}

// Take before a guess, a second Take and a guess after Take are refused.
TEST_F(HighLowTest, TakeCountsOnceAndOnlyAfterAGuess) {
    startWith({"KC"});
    game_.take();
    EXPECT_EQ(machine_.taken, -1.0);
    game_.makeGuess(Guess::Higher);
    game_.take();
    game_.take();
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "take"), 1);
}

// Positions 1 to 6 are only history: stack them (and 8) so that any card but
// position 7 would lose the Higher guess.
TEST_F(HighLowTest, FirstCardGuessedIsDeckPositionSeven) {
    game_.load();
    game_.Deal();
    EXPECT_EQ(game_.CardCount(), 7);
    stackDeck(game_.deck(), 1, {"2C", "3C", "4C", "5C", "6C", "7C", "KH", "2D"});
    game_.makeGuess(Guess::Higher);
    EXPECT_EQ(view_.result, "You Won!");
    EXPECT_EQ(view_.table.at(7), card("KH"));
}

TEST_F(HighLowTest, DealLaysSixHistoryCardsFaceUpAndTheFirstCardFaceDown) {
    game_.load();
    log_.clear();
    game_.Deal();
    std::vector<std::string> expected;
    for (int i = 1; i <= 6; ++i)
        expected.push_back("up " + std::to_string(i) + " " + text(game_.deck()(i)));
    for (const char* step : {"back 7", "cards", "enable guesses"})
        expected.push_back(step);
    EXPECT_EQ(log_, expected);
    game_.Deal(); // the timer deals once
    EXPECT_EQ(log_.size(), expected.size());
}

// The order the player sees: the card turns, the cue plays to its end, and only then
// does the amount change and Take appear.
TEST_F(HighLowTest, GuessPlaysItsCueBeforeTheAmountChanges) {
    struct Case {
        const char* card;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"QD",
         {"up 7 QD", "cards", "hide Higher", "hide Lower", "result You Won!", "double",
          "show Double", "win cue 1", "winnings $10.00", "show Take"}},
        {"4D",
         {"up 7 4D", "cards", "hide Higher", "hide Lower", "result You Lost", "lose",
          "take caption &OK", "lose cue", "winnings $0.00", "show Take"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        FakeMachine machine{log_};
        HighLowGame game{machine};
        game.load();
        game.Deal();
        stackDeck(game.deck(), 7, {c.card});
        log_.clear();
        game.makeGuess(Guess::Higher);
        EXPECT_EQ(log_, c.steps);
    }
}

TEST_F(HighLowTest, WinSoundIsChosenByADrawAfterTheReseed) {
    startWith({"KC"});
    const int reseeds = random_.reseeds();
    random_.push(0.7); // floor(0.7 * 3) + 1 = 3
    game_.makeGuess(Guess::Higher);
    EXPECT_EQ(random_.reseeds(), reseeds + 1);
    EXPECT_NE(std::find(log_.begin(), log_.end(), "win cue 3"), log_.end());
}

TEST_F(HighLowTest, DoubleTurnsUpNothingAndTicks) {
    startWith({"KC", "QC"});
    game_.makeGuess(Guess::Higher);
    log_.clear();
    game_.doubleUp();
    EXPECT_EQ(log_, (std::vector<std::string>{"result ", "hide Double", "hide Take", "show Higher",
                                              "show Lower", "back 8", "cards", "tick"}));
    EXPECT_EQ(game_.CardCount(), 8);
    EXPECT_TRUE(game_.guessAwaited());
    EXPECT_EQ(view_.table.at(7), card("KC"));
}

// Deck positions 7 to 52 are the only cards to guess: after the 46th correct guess
// there is nothing to double on, so only Take remains.
TEST_F(HighLowTest, AfterTheLastCardOnlyTakeIsOffered) {
    game_.load();
    game_.Deal();
    // The four sevens and two more cards are history; the 46 others can all be won.
    stackWholeDeck(game_.deck(), {"7C", "7H", "7D", "7S", "AC", "KC"});

    for (int position = 7; position <= 52; ++position) {
        ASSERT_EQ(game_.CardCount(), position);
        game_.makeGuess(rightGuess(cards::RankOf(game_.deck()(position))));
        ASSERT_EQ(view_.result, "You Won!") << "position " << position;
        if (position < 52) {
            ASSERT_EQ(view_.visibleButtons(), "Double Take") << "position " << position;
            game_.doubleUp();
        }
    }
    EXPECT_EQ(view_.visibleButtons(), "Take");
    EXPECT_EQ(view_.takeCaption, "Take");
    game_.doubleUp(); // refused: there is no 53rd card
    EXPECT_EQ(game_.CardCount(), 52);
    EXPECT_FALSE(game_.guessAwaited());
    game_.take();
    EXPECT_EQ(machine_.taken, 5.0 * double(std::int64_t(1) << 46));
}

// A repaint starts from a blank surface; laying the cards again from the state, each
// over the one before, must leave the very table the game built step by step.
TEST_F(HighLowTest, PaintRebuildsThePlayRowFromTheState) {
    startWith({"KC", "2H", "9D"});
    struct Step {
        const char* name;
        std::function<void()> act;
        bool currentFaceUp;
    };
    const Step steps[] = {
        {"after the deal", [] {}, false},
        {"after a guess", [&] { game_.makeGuess(Guess::Higher); }, true},
        {"after a Double", [&] { game_.doubleUp(); }, false},
        {"after a second guess", [&] { game_.makeGuess(Guess::Lower); }, true},
        {"after a second Double", [&] { game_.doubleUp(); }, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        const auto built = view_.table;
        view_.table.clear();
        log_.clear();
        game_.paint();
        EXPECT_EQ(view_.table, built);
        const int n = game_.CardCount();
        EXPECT_EQ(view_.table.at(n), s.currentFaceUp ? game_.deck()(n) : 0);
        // Positions in ascending order, each laid once, then shown.
        std::vector<std::string> expected;
        for (const auto& [position, card] : built)
            expected.push_back(card ? "up " + std::to_string(position) + " " + text(card)
                                    : "back " + std::to_string(position));
        expected.push_back("cards");
        EXPECT_EQ(log_, expected);
    }
}

TEST_F(HighLowTest, PaintBeforeTheDealLaysNoCard) {
    game_.load();
    log_.clear();
    game_.paint();
    EXPECT_TRUE(log_.empty());
}

// Each game deals from a deck of its own: a second game's shuffle leaves the cards
// of the first where they were.
TEST_F(HighLowTest, EachGameKeepsItsOwnDeck) {
    startWith({"KC"});
    const cards::CardDeck before = game_.deck();
    random_.setFallback(0.5);
    FakeMachine otherMachine{log_};
    HighLowGame other{otherMachine};
    other.load();
    other.Deal();
    for (int p = 1; p <= 52; ++p)
        ASSERT_EQ(game_.deck()(p), before(p)) << "position " << p;
    game_.makeGuess(Guess::Higher);
    EXPECT_EQ(view_.result, "You Won!");
}

// A source that gives the same draws from the same seed and ignores the clock.
class SeededRandom final : public core::RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : inner_(seed) {}
    double next() override { return inner_.next(); }
    void reseedFromClock() override {}

  private:
    core::MixingRandom inner_;
};

// A seeded game deals the very cards it dealt before the game had a deck of its own:
// the load's shuffle, then the deal's, each twenty passes over the 52 positions.
TEST(SeededGame, DealsTheRecordedCards) {
    struct Case {
        std::uint64_t seed;
        std::array<std::int16_t, 52> deck;
    };
    const Case cases[] = {
        {1, {15, 46, 19, 6,  45, 39, 29, 11, 18, 49, 42, 10, 43, 37, 17, 36, 41, 35,
             23, 31, 26, 25, 4,  1,  13, 14, 48, 3,  16, 51, 21, 12, 28, 33, 20, 47,
             40, 24, 34, 22, 2,  7,  8,  9,  50, 27, 52, 30, 32, 44, 38, 5}},
        {2026, {11, 47, 10, 13, 40, 25, 20, 30, 50, 41, 33, 28, 6,  38, 18, 3,  2,  31,
                48, 16, 27, 51, 1,  5,  9,  39, 43, 14, 35, 24, 23, 12, 44, 37, 21, 22,
                45, 17, 4,  15, 29, 26, 32, 52, 42, 36, 46, 7,  34, 49, 8,  19}},
    };
    for (const Case& c : cases) {
        SeededRandom random(c.seed);
        core::setRng(&random);
        std::vector<std::string> log;
        FakeMachine machine{log};
        HighLowGame game{machine};
        game.load();
        game.Deal();
        core::setRng(nullptr);
        for (int p = 1; p <= 52; ++p)
            EXPECT_EQ(game.deck()(p), c.deck[std::size_t(p - 1)])
                << "seed " << c.seed << ", position " << p;
    }
}

TEST(CoachOdds, EachGuessesChanceCountsTheCardsNotYetSeen) {
    cards::CardDeck deck;
    stackWholeDeck(deck, {"2C", "3C", "4C", "5C", "6C", "7C", "KH", "8D", "7H"});
    struct Case {
        int seen;
        int higher, lower, left; // winning cards among those left
    } cases[] = {
        {0, 24, 24, 52},
        {6, 24, 19, 46}, // five low cards and a 7 gone
        {7, 23, 19, 45}, // and the king that won Higher
        {9, 22, 19, 43}, // an 8 and a 7 more
    };
    for (const auto& c : cases) {
        const GuessOdds odds = oddsAfterSeeing(deck, c.seen);
        EXPECT_DOUBLE_EQ(odds.higher, double(c.higher) / c.left) << c.seen;
        EXPECT_DOUBLE_EQ(odds.lower, double(c.lower) / c.left) << c.seen;
    }
    // Double on $10 after the king: 23 of 45 cards win Higher, paying $20.
    EXPECT_DOUBLE_EQ(doubleWorth(deck, 10, 7), 20.0 * 23 / 45);
    const GuessOdds none = oddsAfterSeeing(deck, 52);
    EXPECT_EQ(none.higher + none.lower, 0.0) << "no card left to guess";
}

} // namespace
} // namespace cardgame::test
