// The rules of Double or Nothing, played against a fake window that logs what it is told.
#include "card_fixtures.h"

#include "cardgame/high_low.h"
#include "engine/machine_state.h"
#include "ui/numbers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace cardgame::test {
namespace {

using engine::Machine;

class FakeView final : public CardGameView {
  public:
    explicit FakeView(std::vector<std::string>& log) : log_(log) {}
    ui::Picture& cardSurface() override { return surface; }
    void showCards() override { log_.push_back("cards"); }
    void showWinnings(const std::string& amount) override {
        winnings = amount;
        log_.push_back("winnings " + amount);
    }
    void showResult(const std::string& text) override {
        result = text;
        log_.push_back("result " + text);
    }
    void showButton(GameButton button, bool visible) override {
        shown[button] = visible;
        log_.push_back(std::string(visible ? "show " : "hide ") + Name(button));
    }
    void enableGuesses() override { log_.push_back("enable guesses"); }
    void setTakeCaption(const std::string& caption) override {
        takeCaption = caption;
        log_.push_back("take caption " + caption);
    }
    void closeGame() override { log_.push_back("close"); }

    // Buttons as the window would show them, by name: "Higher Lower" before a guess.
    std::string visibleButtons() const {
        std::string names;
        for (auto [button, on] : shown)
            if (on)
                names += (names.empty() ? "" : " ") + std::string(Name(button));
        return names;
    }
    static const char* Name(GameButton b) {
        const char* names[] = {"Higher", "Lower", "Double", "Take"};
        return names[int(b)];
    }

    ui::Picture surface{321, 350, ui::rgb(0, 255, 255)};
    std::string winnings, result, takeCaption = "Take";
    std::map<GameButton, bool> shown{{GameButton::Higher, true},
                                     {GameButton::Lower, true},
                                     {GameButton::Double, false},
                                     {GameButton::Take, false}};

  private:
    std::vector<std::string>& log_;
};

class HighLowTest : public CardGameFixture {
  protected:
    HighLowTest() { SetCardGameView(&view_); }
    ~HighLowTest() override { SetCardGameView(nullptr); }
    // Loads and deals, then puts `cards` at deck positions 7, 8, ... (still face down).
    void StartWith(const std::vector<std::string_view>& cards) {
        game_.Load();
        game_.Deal();
        StackDeck(kFirstPlayPosition, cards);
        log_.clear();
    }
    FakeView view_{log_};
    HighLowGame game_;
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
    StartWith({c.card});
    game_.MakeGuess(c.guess);
    EXPECT_EQ(view_.result, c.wins ? "You Won!" : "You Lost");
    EXPECT_EQ(Machine().SpinWin, c.wins ? 10.0f : 0.0f);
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

TEST_F(HighLowTest, LoadShowsTheStakeAndBooksItAsLost) {
    Machine().CardGameNet = 2;
    game_.Load();
    EXPECT_EQ(view_.winnings, "$5.00");
    EXPECT_EQ(Machine().CardGameNet, -3.0f);
    EXPECT_EQ(Machine().Credits, 1000.0f);
    EXPECT_EQ(game_.CardCount(), 0);
    EXPECT_FALSE(game_.GuessAwaited());
}

TEST_F(HighLowTest, ThreeWinsOnFiveDollarsTakeFortyAndNetThirtyFive) {
    StartWith({"KC", "2H", "9D"});
    game_.MakeGuess(Guess::Higher);
    game_.Double();
    game_.MakeGuess(Guess::Lower);
    game_.Double();
    game_.MakeGuess(Guess::Higher);
    EXPECT_EQ(view_.winnings, "$40.00");
    game_.Take();
    EXPECT_EQ(Machine().Credits, 1040.0f);
    EXPECT_EQ(Machine().CardGameNet, 35.0f);
    EXPECT_EQ(log_.back(), "close");
}

TEST_F(HighLowTest, FirstLossLeavesOnlyOkAndBooksTheWholeStake) {
    StartWith({"7S"});
    game_.MakeGuess(Guess::Higher);
    EXPECT_EQ(view_.visibleButtons(), "Take");
    EXPECT_EQ(view_.takeCaption, "&OK");
    game_.Double(); // nothing to double after a loss
    EXPECT_EQ(game_.CardCount(), 7);
    game_.Take();
    EXPECT_EQ(Machine().Credits, 1000.0f);
    EXPECT_EQ(Machine().CardGameNet, -5.0f);
}

// Positions 1 to 6 are only history: stack them (and 8) so that any card but
// position 7 would lose the Higher guess.
TEST_F(HighLowTest, FirstCardGuessedIsDeckPositionSeven) {
    game_.Load();
    game_.Deal();
    EXPECT_EQ(game_.CardCount(), 7);
    StackDeck(1, {"2C", "3C", "4C", "5C", "6C", "7C", "KH", "2D"});
    game_.MakeGuess(Guess::Higher);
    EXPECT_EQ(view_.result, "You Won!");
    EXPECT_TRUE(ShowsCard(view_.surface, PlayPlace(7), Card("KH")));
}

TEST_F(HighLowTest, DealLaysSixHistoryCardsFaceUpAndTheFirstCardFaceDown) {
    game_.Load();
    game_.Deal();
    for (int i = 1; i <= 6; ++i) {
        const int visible = i < 6 ? 33 : cards::kCardWidth; // each covered by the next
        EXPECT_TRUE(ShowsCard(view_.surface, HistoryPlace(i), cards::CardGameCards(i), visible))
            << "history card " << i;
    }
    EXPECT_TRUE(ShowsCard(view_.surface, PlayPlace(7)));
    EXPECT_EQ(PlayPlace(7).x, 43);
    EXPECT_EQ(HistoryPlace(6).x, 208);
    EXPECT_EQ(log_.back(), "enable guesses");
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
         {"cards", "hide Higher", "hide Lower", "result You Won!", "show Double",
          "sound KELTOA.WAV sync", "winnings $10.00", "show Take"}},
        {"4D",
         {"cards", "hide Higher", "hide Lower", "result You Lost", "take caption &OK",
          "sound KELTO0.WAV sync", "winnings $0.00", "show Take"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Machine().SpinWin = 5;
        HighLowGame game;
        game.Load();
        game.Deal();
        StackDeck(7, {c.card});
        log_.clear();
        game.MakeGuess(Guess::Higher);
        EXPECT_EQ(log_, c.steps);
    }
}

TEST_F(HighLowTest, WinSoundIsChosenByADrawAfterTheReseed) {
    StartWith({"KC"});
    random_.push(0.7); // floor(0.7 * 3) + 1 = 3
    game_.MakeGuess(Guess::Higher);
    EXPECT_NE(std::find(log_.begin(), log_.end(), "sound KELTOC.WAV sync"), log_.end());
}

TEST_F(HighLowTest, DoubleTurnsUpNothingAndTicks) {
    StartWith({"KC", "QC"});
    game_.MakeGuess(Guess::Higher);
    log_.clear();
    game_.Double();
    EXPECT_EQ(log_, (std::vector<std::string>{"result ", "hide Double", "hide Take", "show Higher",
                                              "show Lower", "cards", "sound tick async"}));
    EXPECT_EQ(game_.CardCount(), 8);
    EXPECT_TRUE(game_.GuessAwaited());
    EXPECT_TRUE(ShowsCard(view_.surface, PlayPlace(7), Card("KC"), 33));
    EXPECT_TRUE(ShowsCard(view_.surface, PlayPlace(8)));
}

// Deck positions 7 to 52 are the only cards to guess: after the 46th correct guess
// there is nothing to double on, so only Take remains.
TEST_F(HighLowTest, AfterTheLastCardOnlyTakeIsOffered) {
    game_.Load();
    game_.Deal();
    // The four sevens and two more cards are history; the 46 others can all be won.
    std::vector<std::int16_t> deck = {Card("7C"), Card("7H"), Card("7D"),
                                      Card("7S"), Card("AC"), Card("KC")};
    for (std::int16_t c = 1; c <= 52; ++c)
        if (std::find(deck.begin(), deck.end(), c) == deck.end())
            deck.push_back(c);
    for (int i = 1; i <= 52; ++i)
        cards::CardGameCards(i) = deck[std::size_t(i - 1)];

    for (int position = 7; position <= 52; ++position) {
        ASSERT_EQ(game_.CardCount(), position);
        game_.MakeGuess(RightGuess(cards::RankOf(cards::CardGameCards(position))));
        ASSERT_EQ(view_.result, "You Won!") << "position " << position;
        if (position < 52) {
            ASSERT_EQ(view_.visibleButtons(), "Double Take") << "position " << position;
            game_.Double();
        }
    }
    EXPECT_EQ(view_.visibleButtons(), "Take");
    EXPECT_EQ(view_.takeCaption, "Take");
    game_.Double(); // refused: there is no 53rd card
    EXPECT_EQ(game_.CardCount(), 52);
    EXPECT_FALSE(game_.GuessAwaited());

    const auto won = engine::Money(5) * (std::int64_t(1) << 46);
    game_.Take();
    EXPECT_EQ(Machine().Credits, 1000 + won);
    EXPECT_EQ(Machine().CardGameNet, won - 5);
}

// A repaint starts from a blank surface; laying the cards again from the state must
// give the very picture the game built step by step.
TEST_F(HighLowTest, PaintRebuildsThePlayRowFromTheState) {
    StartWith({"KC", "2H", "9D"});
    struct Step {
        const char* name;
        std::function<void()> act;
        bool currentFaceUp;
    };
    const Step steps[] = {
        {"after the deal", [] {}, false},
        {"after a guess", [&] { game_.MakeGuess(Guess::Higher); }, true},
        {"after a Double", [&] { game_.Double(); }, false},
        {"after a second guess", [&] { game_.MakeGuess(Guess::Lower); }, true},
        {"after a second Double", [&] { game_.Double(); }, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        const ui::Picture built = view_.surface;
        view_.surface.fill(ui::rgb(0, 255, 255));
        game_.Paint();
        EXPECT_TRUE(view_.surface.image() == built.image());
        const int n = game_.CardCount();
        EXPECT_TRUE(ShowsCard(view_.surface, PlayPlace(n),
                              s.currentFaceUp ? cards::CardGameCards(n) : std::int16_t(0)));
        for (int earlier = 7; earlier < n; ++earlier)
            EXPECT_TRUE(
                ShowsCard(view_.surface, PlayPlace(earlier), cards::CardGameCards(earlier), 33));
    }
}

TEST_F(HighLowTest, PaintBeforeTheDealLaysNoCard) {
    game_.Load();
    const ui::Picture blank = view_.surface;
    game_.Paint();
    EXPECT_TRUE(view_.surface.image() == blank.image());
}

} // namespace
} // namespace cardgame::test

namespace cardgame::test {
namespace {

TEST(CoachOdds, EachGuessesChanceCountsTheCardsNotYetSeen) {
    StackWholeDeck({"2C", "3C", "4C", "5C", "6C", "7C", "KH", "8D", "7H"});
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
        const GuessOdds odds = OddsAfterSeeing(c.seen);
        EXPECT_DOUBLE_EQ(odds.higher, double(c.higher) / c.left) << c.seen;
        EXPECT_DOUBLE_EQ(odds.lower, double(c.lower) / c.left) << c.seen;
    }
    // Double on $10 after the king: 23 of 45 cards win Higher, paying $20.
    EXPECT_DOUBLE_EQ(DoubleWorth(10, 7), 20.0 * 23 / 45);
    const GuessOdds none = OddsAfterSeeing(52);
    EXPECT_EQ(none.higher + none.lower, 0.0) << "no card left to guess";
}

} // namespace
} // namespace cardgame::test
