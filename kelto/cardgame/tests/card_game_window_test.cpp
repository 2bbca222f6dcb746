// The game's window: its controls, the deal timer, clicks and the repaint of its cards.
#include "card_fixtures.h"

#include "cardgame/card_game.h"
#include "engine/machine_state.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace cardgame::test {
namespace {

using engine::machineState;

// The window's background colour; a repaint must bring it back at pixel (0, 0).
constexpr raster::Rgb kCyan = raster::rgb(0, 255, 255);

// Each test gets a freshly loaded window on top of the fixture's $5 stake, a random source drawing
// 0 and logging sounds.
class CardGameWindowTest : public CardGameFixture {
  protected:
    // Lets the deal timer tick, then stacks the cards to guess: they are still face
    // down, so the picture the player saw stays true.
    void dealWith(const std::vector<std::string_view>& cards) {
        // The stack starts at kFirstPlayPosition, so {"TC", "AH", "JS"} become positions 7, 8 and
        // 9, while the history already painted keeps its cards.
        window_.dealTimer.fire();
        stackDeck(window_.game().deck(), kFirstPlayPosition, cards);
    }
    std::string visibleButtons() const {
        std::string names;
        // Captions of the buttons not hidden, in Higher, Lower, Double, Take order, joined by
        // spaces: "&Double &Take" after a win, "&OK" alone after a loss.
        for (ui::Button* b : {window_.higherButton(), window_.lowerButton(), window_.doubleButton(),
                              window_.takeButton()})
            if (!b->isHidden())
                names += (names.empty() ? "" : " ") + b->text().toStdString();
        return names;
    }
    // Repaints the client area as the window system would after it was covered.
    void uncover() {
        // A black fill wipes the surface, so only a real repaint can bring back the cyan and the
        // cards.
        window_.surface().fill(raster::rgb(0, 0, 0));
        window_.refresh();
        // Processes pending events, so any repaint queued by refresh has run before the caller
        // reads the surface.
        QApplication::processEvents();
    }
    std::string spokenHistory() {
        std::string text;
        // Joins the six history cards' spoken names with commas, in the form the readout uses
        // after "The last 6 cards: ".
        for (int p = 1; p <= kHistoryCards; ++p)
            text += (p > 1 ? ", " : "") + cards::spokenCard(dealt(p));
        return text;
    }
    // Reads the window's own deck, so the expectations follow whatever the shuffle dealt.
    std::int16_t dealt(int position) { return window_.game().deck()(position); }
    CardGame window_;
};

TEST_F(CardGameWindowTest, OpensWithTheStakeShownAndTheGuessesDisabled) {
    EXPECT_EQ(window_.caption(), "Double or Nothing");
    EXPECT_EQ(window_.clientWidth(), 321);
    EXPECT_EQ(window_.clientHeight(), 350);
    EXPECT_EQ(window_.background(), kCyan);
    // The fixture's SpinWin of 5 shows as $5.00, and booking it at load puts CardGameNet at -5
    // until Take.
    EXPECT_EQ(window_.winningsLabel()->text(), "$5.00");
    EXPECT_EQ(machineState().CardGameNet, -5.0f);
    // Before the deal Higher and Lower are visible but disabled.
    EXPECT_EQ(visibleButtons(), "&Higher &Lower");
    EXPECT_FALSE(window_.higherButton()->isEnabled());
    EXPECT_FALSE(window_.lowerButton()->isEnabled());
    // Double and Take share the places of Higher and Lower.
    EXPECT_EQ(window_.doubleButton()->geometry(), window_.higherButton()->geometry());
    EXPECT_EQ(window_.takeButton()->geometry(), window_.lowerButton()->geometry());
    EXPECT_EQ(window_.higherButton()->geometry(), QRect(240, 32, 81, 33));
    // The deal waits for this 10 ms timer after the load.
    EXPECT_TRUE(window_.dealTimer.isEnabled());
    EXPECT_EQ(window_.dealTimer.interval(), 10);
}

TEST_F(CardGameWindowTest, TheTimerDealsOnceAndEnablesTheGuesses) {
    window_.dealTimer.fire();
    // The timer switches itself off after one firing, so the deal happens once.
    EXPECT_FALSE(window_.dealTimer.isEnabled());
    EXPECT_TRUE(window_.higherButton()->isEnabled());
    EXPECT_TRUE(window_.lowerButton()->isEnabled());
    // Position 7 shows a back (card 0), and history position 6 shows its dealt card whole.
    EXPECT_TRUE(showsCard(window_.surface(), playPlace(7)));
    EXPECT_TRUE(showsCard(window_.surface(), historyPlace(6), dealt(6)));
}

TEST_F(CardGameWindowTest, DealLaysSixHistoryCardsFaceUpAndTheFirstCardFaceDown) {
    window_.dealTimer.fire();
    for (int i = 1; i <= 6; ++i) {
        // History cards overlap: cards 1 to 5 show only their left 33 columns under the next one,
        // and the 6th shows in full.
        const int visible = i < 6 ? 33 : cards::kCardWidth; // each covered by the next
        EXPECT_TRUE(showsCard(window_.surface(), historyPlace(i), dealt(i), visible))
            << "history card " << i;
    }
    EXPECT_TRUE(showsCard(window_.surface(), playPlace(7)));
    EXPECT_EQ(playPlace(7).x, 43);
    EXPECT_EQ(historyPlace(6).x, 208);
    EXPECT_EQ(placeOf(6).y, historyPlace(6).y);
    EXPECT_EQ(placeOf(7).y, playPlace(7).y);
}

TEST_F(CardGameWindowTest, ThreeWinsClickedThenTakeCreditForty) {
    window_.show();
    // Ten wins Higher, the ace counts 1 and wins Lower, and the jack wins Higher: $5 doubles three
    // times to $40.
    dealWith({"TC", "AH", "JS"});
    window_.higherButton()->click();
    EXPECT_EQ(visibleButtons(), "&Double &Take");
    EXPECT_EQ(window_.resultLabel()->text(), "You Won!");
    window_.doubleButton()->click();
    EXPECT_EQ(visibleButtons(), "&Higher &Lower");
    EXPECT_EQ(window_.resultLabel()->text(), "");
    window_.lowerButton()->click();
    window_.doubleButton()->click();
    window_.higherButton()->click();
    EXPECT_EQ(window_.winningsLabel()->text(), "$40.00");
    window_.takeButton()->click();
    EXPECT_TRUE(window_.isHidden());
    // Credits start at 1000, so Take adds 40; the net is 40 won minus the 5 booked at load, 35.
    EXPECT_EQ(machineState().Credits, 1040.0f);
    EXPECT_EQ(machineState().CardGameNet, 35.0f);
}

TEST_F(CardGameWindowTest, SingleKeysPlayAsTheButtonsAndTheCardsAreToldAsText) {
    window_.show();
    dealWith({"TC", "2H", "7S"});
    EXPECT_EQ(window_.cardsReadout()->valueText().toStdString(),
              "The last 6 cards: " + spokenHistory() + ". Your card: face down.");
    struct Step {
        Qt::Key key;
        const char* buttons; // shown afterwards
        const char* result;
    };
    // The stacked cards are 10, 2 and 7: Higher wins on the ten, Lower wins on the two, and Higher
    // then loses on the seven.
    const std::vector<Step> steps = {
        {Qt::Key_D, "&Higher &Lower", ""}, // Double is hidden: no guess yet
        {Qt::Key_H, "&Double &Take", "You Won!"},
        {Qt::Key_H, "&Double &Take", "You Won!"}, // hidden now: nothing
        {Qt::Key_D, "&Higher &Lower", ""},
        {Qt::Key_L, "&Double &Take", "You Won!"},
        {Qt::Key_D, "&Higher &Lower", ""},
        {Qt::Key_H, "&OK", "You Lost"}, // a 7 loses
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        // A single key press acts like a click on the matching visible button.
        QTest::keyClick(&window_, s.key);
        EXPECT_EQ(visibleButtons(), s.buttons);
        EXPECT_EQ(window_.resultLabel()->text(), s.result);
    }
    // "Played" lists the earlier cards in play, and "Your card" names the seven just turned.
    EXPECT_EQ(window_.cardsReadout()->valueText().toStdString(),
              "The last 6 cards: " + spokenHistory() +
                  ". Played: ten of clubs, two of hearts. Your card: seven of spades.");
    // After the lost double the button under Double leaves; it takes nothing.
    QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(window_.takeButton());
    // ASSERT stops the test here when the button has no accessible interface, before ok is used.
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(QAccessible::Name), "OK");
    EXPECT_EQ(ok->text(QAccessible::Description), "Back to the machine: the winnings are lost (O)");
    EXPECT_EQ(window_.takeButton()->toolTip(), "Back to the machine: the winnings are lost (O)");
    // O is the key of the OK caption, and it closes the window.
    QTest::keyClick(&window_, Qt::Key_O);
    EXPECT_TRUE(window_.isHidden());
}

TEST_F(CardGameWindowTest, TheCoachShowsEachGuessesChanceAndWhatDoubleIsWorth) {
    // The flag is set before each window is built; the plain window, built with it off, keeps the
    // coach labels hidden.
    setCoachShown(true);
    CardGame coached;
    coached.show();
    coached.dealTimer.fire();
    // Positions 1 to 6 become 2C to 6C and 7C, with the king at 7 and 8D at 8: of 46 unseen cards,
    // 24 rank 8 or higher and 19 low cards remain.
    stackWholeDeck(coached.game().deck(), {"2C", "3C", "4C", "5C", "6C", "7C", "KH", "8D"});
    coached.game().paint();
    EXPECT_TRUE(coached.upperCoachLabel()->isVisible());
    EXPECT_EQ(coached.upperCoachLabel()->text(), "wins 52%");     // 24 of 46
    EXPECT_EQ(coached.lowerCoachLabel()->text(), "wins 41%");     // 19 of 46
    coached.higherButton()->click();                              // the king wins: $10
    EXPECT_EQ(coached.upperCoachLabel()->text(), "worth $10.22"); // 2 x $10 x 23/45
    // The lower label shows what Take is worth, the $10 itself.
    EXPECT_EQ(coached.lowerCoachLabel()->text(), "worth $10.00");
    EXPECT_EQ(coached.upperCoachLabel()->accessibleName(), "Double is worth $10.22 on average");
    setCoachShown(false);
    CardGame plain;
    EXPECT_FALSE(plain.upperCoachLabel()->isVisibleTo(&plain));
}

TEST_F(CardGameWindowTest, AFirstLossLeavesOnlyOk) {
    // A 7 loses either way, so Lower on the first card loses the whole $5.
    dealWith({"7D"});
    window_.lowerButton()->click();
    EXPECT_EQ(visibleButtons(), "&OK");
    EXPECT_EQ(window_.resultLabel()->text(), "You Lost");
    EXPECT_EQ(window_.winningsLabel()->text(), "$0.00");
}

TEST_F(CardGameWindowTest, TheCloseBoxCannotLeaveTheGame) {
    window_.show();
    dealWith({"KD"});
    // Closing is refused while the game runs; the player leaves only through Take or OK.
    window_.close();
    EXPECT_TRUE(window_.isVisible());
}

// The repaint keeps what the player was shown: the card in play face down while a
// guess is awaited, face up once guessed, earlier cards face up beneath it.
TEST_F(CardGameWindowTest, UncoveringRepaintsThePlayRow) {
    window_.show();
    // The 9 wins Higher at position 7, then the 3 wins Lower at position 8.
    dealWith({"9C", "3S"});
    struct Step {
        const char* name;
        ui::Button* click;
        int current;
        bool faceUp;
    };
    const Step steps[] = {
        {"guess awaited", nullptr, 7, false},
        {"guessed", window_.higherButton(), 7, true},
        {"doubled", window_.doubleButton(), 8, false},
        {"guessed again", window_.lowerButton(), 8, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.click)
            s.click->click();
        // Copies the surface as play built it, before uncover wipes it.
        const raster::Picture built = window_.surface();
        uncover();
        const raster::Picture& surface = window_.surface();
        // The whole repainted image must equal the built one, not only the cards checked below.
        EXPECT_TRUE(surface.image() == built.image()) << "the repaint differs from the play";
        EXPECT_EQ(surface.pixel(0, 0), kCyan);
        EXPECT_TRUE(showsCard(surface, playPlace(s.current),
                              s.faceUp ? dealt(s.current) : std::int16_t(0)));
        // Earlier play cards lie face up, each showing its left 33 columns under the next.
        for (int n = 7; n < s.current; ++n)
            EXPECT_TRUE(showsCard(surface, playPlace(n), dealt(n), 33));
        for (int i = 1; i <= 6; ++i)
            EXPECT_TRUE(
                showsCard(surface, historyPlace(i), dealt(i), i < 6 ? 33 : cards::kCardWidth));
    }
}

// The rules' machine on the engine: each step moves the engine's money and cues.
TEST_F(CardGameFixture, TheEngineMachineBooksAndPlaysThroughTheEngine) {
    // SpinWin 5 and CardGameNet 0 at the start of each case.
    struct Case {
        const char* name;
        std::function<void(EngineMachine&)> act;
        double spinWin, credits, net;
        std::vector<std::string> sounds;
    };
    // Booking charges 5 to the net, doubling moves SpinWin from 5 to 10, and losing sets it to 0;
    // book, double and take credit 10 and leave the net at -5 + 10 = 5.
    const Case cases[] = {
        {"book", [](EngineMachine& m) { m.bookStake(); }, 5, 1000, -5, {}},
        {"double", [](EngineMachine& m) { m.doubleStake(); }, 10, 1000, 0, {}},
        {"lose", [](EngineMachine& m) { m.loseStake(); }, 0, 1000, 0, {}},
        {"book, double, take",
         [](EngineMachine& m) {
             m.bookStake();
             m.doubleStake();
             m.takeStake();
         },
         10,
         1010,
         5,
         {}},
        {"win cue",
         [](EngineMachine& m) { m.playWinCue(2); },
         5,
         1000,
         0,
         {"sound KELTOB.WAV sync"}},
        {"lose cue",
         [](EngineMachine& m) { m.playLoseCue(); },
         5,
         1000,
         0,
         {"sound KELTO0.WAV sync"}},
        {"tick", [](EngineMachine& m) { m.playTickCue(); }, 5, 1000, 0, {"sound tick async"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resets the engine's figures and its sound log, and gets a new machine.
        machineState().SpinWin = 5;
        machineState().Credits = 1000;
        machineState().CardGameNet = 0;
        log_.clear();
        EngineMachine machine;
        c.act(machine);
        EXPECT_EQ(machineState().SpinWin, c.spinWin);
        EXPECT_EQ(machineState().Credits, c.credits);
        EXPECT_EQ(machineState().CardGameNet, c.net);
        EXPECT_EQ(log_, c.sounds);
        // stake() reads back the same SpinWin the engine holds.
        EXPECT_EQ(machine.stake(), c.spinWin);
    }
}

// 46 won doubles are the most a deck allows; the amount stays exact in cents.
TEST_F(CardGameFixture, TheEngineMachineDoublesAWholeDeckExactly) {
    EngineMachine machine;
    machine.bookStake();
    for (int i = 0; i < 46; ++i)
        machine.doubleStake();
    // The expected win in engine::Money: $5 doubled 46 times, once for every card from position 7
    // to 52.
    const auto won = engine::Money(5) * (std::int64_t(1) << 46);
    machine.takeStake();
    EXPECT_EQ(machineState().Credits, 1000 + won);
    EXPECT_EQ(machineState().CardGameNet, won - 5);
}

// The entry point the Payoffs window calls: modal until the player has taken.
TEST(ShowCardGameTest, ReturnsAfterTheLossIsAcknowledged) {
    engine::resetMachine();
    // A stake with cents checks that the loss is booked exactly.
    engine::machineState().SpinWin = 12.5f;
    core::ScriptedRandom random;
    core::setRng(&random);
    core::RecordingSoundPlayer sounds;
    core::setSoundPlayer(&sounds);
    bool guessed = false;
    // Plays from inside the modal loop: once dealt, guess Higher on a 7, then take.
    std::function<void()> play = [&] {
        auto* game = qobject_cast<CardGame*>(QApplication::activeModalWidget());
        if (game && !guessed && game->higherButton()->isEnabled()) {
            // A 7 at position 7 makes the Higher guess lose.
            game->game().deck()(7) = card("7S");
            game->higherButton()->click();
            guessed = true;
        }
        // After the guess it clicks the button now captioned OK, which closes the window and ends
        // the modal loop.
        if (game && guessed)
            game->takeButton()->click();
        else
            QTimer::singleShot(5, play);
    };
    QTimer::singleShot(5, play);
    // Blocks in the window's modal loop until the game closes.
    showCardGame(nullptr);
    EXPECT_TRUE(guessed);
    // Credits stay at 1000 and the net at -12.5, because the stake booked at load stays lost.
    EXPECT_EQ(engine::machineState().Credits, 1000.0f);
    EXPECT_EQ(engine::machineState().CardGameNet, -12.5f);
    // Restores the default random source and sound player, so later tests do not see this test's
    // fakes.
    core::setRng(nullptr);
    core::setSoundPlayer(nullptr);
    engine::resetMachine();
}

} // namespace
} // namespace cardgame::test
