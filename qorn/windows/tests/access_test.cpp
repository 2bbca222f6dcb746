// What a screen reader finds in the blackjack windows, asked through
// QAccessible as a reader asks: every button named, pressable and with its key
// in its tooltip; the cards, the totals and the blinking result as text.
#include "fake_table.h"
#include "fresh_windows.h"
#include "modal_helper.h"

#include "qorn/insure_dialog.h"
#include "qorn/opening_window.h"
#include "qorn/preferences.h"
#include "qorn/program.h"
#include "qorn/table_text.h"
#include "qorn/table_window.h"
#include "rules/state.h"
#include "ui/places.h"

#include <QAccessible>
#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

// Qt's platform accessibility, as Qt exports it: a screen reader switches it on,
// and only then does Qt send what changes on the screen. Offscreen no reader
// does, so the tests that hear what a reader is told switch it on themselves,
// as Qt's own accessibility tests do.
QT_BEGIN_NAMESPACE
class QPlatformAccessibility {
  public:
    // Only declared here; the definition is Qt's own, so this declaration has to match the
    // exported member for the tests to link against it.
    void setActive(bool active);
};
class QPlatformIntegration {
  public:
    QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
  public:
    // HeardByReader reaches the platform's accessibility through this static pointer, both to
    // switch it on and to switch it off again.
    static QPlatformIntegration* platform_integration;
};
QT_END_NAMESPACE

namespace qorn::testing {
namespace {

using rules::Table;

// Asks for the text the way a reader does, through the accessible interface rather than the
// widget. An object with no interface returns a marker string, so a failing test shows that string
// instead of dereferencing null.
std::string said(QObject* o, QAccessible::Text what = QAccessible::Name) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(what).toStdString() : "(not accessible)";
}

// Every picture button: a push button with a name, its key in the tooltip,
// and a press action that clicks it.
void expectButtons(const std::vector<ui::PictureButton*>& buttons) {
    for (ui::PictureButton* b : buttons) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
        // ASSERT returns from this helper, so a button with no interface stops the check of the
        // buttons after it.
        ASSERT_NE(a, nullptr);
        const std::string name = said(b);
        // Each failure below is tagged with the button's name.
        SCOPED_TRACE(name);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_NE(said(b, QAccessible::Description).find("Key: "), std::string::npos);
        const std::string tip = b->toolTip().toStdString();
        // The tooltip must start with the name followed by " (". For example, the name "Hit"
        // passes with the tooltip "Hit (H)".
        EXPECT_EQ(tip.rfind(name + " (", 0), 0u) << tip;
        // Checked before the next line dereferences the action interface.
        ASSERT_NE(a->actionInterface(), nullptr);
        EXPECT_TRUE(a->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
}

class TableAccess : public FreshTable {
  protected:
    // The shoe is stacked before any bet or Deal click, so the hand comes from `shoe` in order:
    // player, dealer, player, hole card. For "7C 6D 9D 9H" the player holds seven of clubs and
    // nine of diamonds, the dealer six of diamonds, and nine of hearts lies face down.
    void deal(const std::string& shoe, int coins = 2) {
        rules::testing::stackShoe(shoe);
        for (int i = 0; i < coins; ++i)
            click(*table_, table_->controls().side[BetOneButton]);
        click(*table_, table_->controls().side[DealButton]);
    }
    // The cards are read from the readout's Value text; its Name adds a "Cards: " prefix.
    std::string cards() { return said(table_->controls().cardsReadout, QAccessible::Value); }

    // Sounds play through quiet_ by default; the hole-card test swaps the player and then puts
    // quiet_.sounds back.
    QuietProgram quiet_;
    ModalAnswerer modals_;
};

TEST_F(TableAccess, EveryButtonIsANamedPushButtonWithItsKey) {
    std::vector<ui::PictureButton*> buttons(table_->controls().side.begin(),
                                            table_->controls().side.end());
    buttons.insert(buttons.end(), {table_->controls().stand, table_->controls().split,
                                   table_->controls().hit, table_->controls().doubleDown,
                                   table_->controls().hint, table_->controls().coach});
    expectButtons(buttons);
    EXPECT_EQ(table_->controls().hint->toolTip().toStdString(), "Hint (I)");
    EXPECT_EQ(table_->controls().coach->toolTip().toStdString(), "Coach (O)");
    EXPECT_EQ(table_->controls().hit->toolTip().toStdString(), "Hit (H)");
    EXPECT_EQ(table_->controls().side[DealButton]->toolTip().toStdString(), "Deal (Enter)");
    EXPECT_EQ(table_->controls().side[Quit]->toolTip().toStdString(), "Quit (Esc)");
    EXPECT_EQ(table_->controls().side[Help]->toolTip().toStdString(), "Help (F1)");
}

// Pressing through the accessibility action has to behave like a click. While HIT is hidden the
// press deals nothing, so the card count stays at 0. After a bet and a deal, the same press draws
// the third card.
TEST_F(TableAccess, ThePressActionPlaysAsAClickAndNotWhileTheButtonIsHidden) {
    auto press = [](QWidget* w) {
        QAccessible::queryAccessibleInterface(w)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    };
    press(table_->controls().hit); // HIT, hidden: no hand
    EXPECT_EQ(Table.PlayerCardCount, 0);
    press(table_->controls().side[BetOneButton]);
    EXPECT_EQ(Table.CoinsIn, 1);
    rules::testing::stackShoe("2H 7D 3C 9S 4C");
    press(table_->controls().side[DealButton]);
    press(table_->controls().hit);
    EXPECT_EQ(Table.PlayerCardCount, 3);
}

TEST_F(TableAccess, TheCardsAreReadOutWithTheHoleCardHiddenUntilItIsTurned) {
    EXPECT_EQ(cards(), "No cards on the table");
    deal("7C 6D 9D 9H 2C 3S");
    EXPECT_EQ(cards(), "Dealer: six of diamonds, hidden card; Player: seven of clubs, nine "
                       "of diamonds");
    EXPECT_EQ(said(table_->controls().cardsReadout), "Cards: " + cards())
        << "readers that speak names";
    click(*table_, table_->controls().hit);
    EXPECT_EQ(cards(), "Dealer: six of diamonds, hidden card; Player: seven of clubs, nine "
                       "of diamonds, two of clubs");
    click(*table_, table_->controls().stand); // stand on 18: the dealer draws to 18
    EXPECT_EQ(cards(), "Dealer: six of diamonds, nine of hearts, three of spades; Player: seven "
                       "of clubs, nine of diamonds, two of clubs");
}

// Reads the cards at every card sound: what a reader hears while the dealer draws.
class ReadingPlayer final : public core::SoundPlayer {
  public:
    // Every play call runs onPlay, so onPlay must be set before this player is installed.
    std::function<void()> onPlay;
    void playFile(const std::string&, core::Wait, core::Fallback) override { onPlay(); }
    void playMemory(const core::Bytes&, core::Wait, core::Fallback) override { onPlay(); }
    void stop() override {}
};

// The player stands on 19 against 16. The first card sound after the stand must already find the
// hole card named, along with the dealer's five.
TEST_F(TableAccess, TheHoleCardIsNamedAsSoonAsTheDealerTurnsIt) {
    deal("TH 6S 9C TD 5C 4C"); // 19 against 16: the dealer draws to 21
    std::vector<std::string> seen;
    ReadingPlayer reading;
    reading.onPlay = [&] { seen.push_back(cards()); };
    core::setSoundPlayer(&reading);
    click(*table_, table_->controls().stand);
    // The quiet player is put back before `reading` goes out of scope, so no later sound reaches a
    // destroyed object.
    core::setSoundPlayer(&quiet_.sounds);
    ASSERT_GE(seen.size(), 1u);
    EXPECT_EQ(seen.front(), "Dealer: six of spades, ten of diamonds, five of clubs; Player: ten "
                            "of hearts, nine of clubs");
}

// Split eights against a ten. The readout marks the hand in play, and the mark moves to hand 2
// once hand 1 stands.
TEST_F(TableAccess, BothSplitHandsAreReadWithTheHandInPlay) {
    deal("8H TC 8D 7S 3C 2C");
    click(*table_, table_->controls().split);
    EXPECT_EQ(cards(), "Dealer: ten of clubs, hidden card; Player, hand 1 (in play): eight of "
                       "hearts, three of clubs; hand 2: eight of diamonds, two of clubs");
    EXPECT_EQ(said(table_->controls().playerTotal), "Hand 1 total: 11");
    EXPECT_EQ(said(table_->controls().secondTotal), "Hand 2 total: 10");
    click(*table_, table_->controls().stand);
    EXPECT_NE(cards().find("hand 1: eight of hearts, three of clubs; hand 2 (in play): eight"),
              std::string::npos)
        << cards();
}

TEST_F(TableAccess, TotalsSayWhoseTheyAre) {
    deal("7C 6D 9D 9H");
    EXPECT_EQ(said(table_->controls().dealerTotal), "Dealer's total: 6");
    EXPECT_EQ(said(table_->controls().playerTotal), "Player's total: 16");
    click(*table_, table_->controls().hit); // 16 + 9 busts
    EXPECT_EQ(said(table_->controls().playerBusted), "Player busted");
}

// The result label is hidden for the first half second of the blink, yet the readout's Value keeps
// "You Won!" through two timer ticks. The next bet empties it.
TEST_F(TableAccess, TheResultStaysReadableWhileItBlinksAndGoesWithTheNextBet) {
    EXPECT_EQ(said(table_->controls().resultReadout, QAccessible::Value),
              "To Play -- Place Your Bet");
    deal("TH 7D 9C QS");
    EXPECT_EQ(said(table_->controls().resultReadout, QAccessible::Value), "")
        << "no result during a hand";
    click(*table_, table_->controls().stand);
    ASSERT_FALSE(table_->controls().result->isVisible()) << "the first half second of the blink";
    EXPECT_EQ(said(table_->controls().resultReadout, QAccessible::Value), "You Won!");
    table_->blinkTimer().fire();
    table_->blinkTimer().fire();
    EXPECT_EQ(said(table_->controls().resultReadout, QAccessible::Value), "You Won!");
    click(*table_, table_->controls().side[BetOneButton]);
    EXPECT_EQ(said(table_->controls().resultReadout, QAccessible::Value), "");
}

// What a screen reader is told while it lives: each event Qt sends it, with the
// words of the object it concerns at that moment.
class HeardByReader {
  public:
    // One record per accessibility event, holding the object's words as they were when the event
    // was sent.
    struct Told {
        const QObject* object; // to tell objects apart; it may be gone since
        std::string kind;      // its class
        QAccessible::Event event;
        std::string words;
    };
    // The list is cleared and the previous handler saved, so each reader starts empty and the
    // destructor can restore what was installed before. Where the platform offers accessibility,
    // it is switched on so that Qt sends events at all.
    HeardByReader() {
        heard().clear();
        previous_ = QAccessible::installUpdateHandler(&hear);
        if (QPlatformAccessibility* a =
                QGuiApplicationPrivate::platform_integration->accessibility())
            a->setActive(true);
    }
    ~HeardByReader() {
        if (QPlatformAccessibility* a =
                QGuiApplicationPrivate::platform_integration->accessibility())
            a->setActive(false);
        QAccessible::installUpdateHandler(previous_);
    }
    // The list is static because `hear` is a plain function installed with Qt and has no object to
    // write into.
    static std::vector<Told>& heard() {
        static std::vector<Told> all;
        return all;
    }
    // The events whose words hold `words`.
    static int times(const std::string& words) {
        // This matches substrings, so an event counts whenever its words contain `words` anywhere.
        return int(std::count_if(heard().begin(), heard().end(), [&](const Told& t) {
            return t.words.find(words) != std::string::npos;
        }));
    }
    // Gives one line per event: the event's number, the object's class and its quoted words. It
    // serves as the failure message.
    static std::string all() {
        std::string text;
        for (const Told& t : heard())
            text += std::to_string(int(t.event)) + " " + t.kind + " \"" + t.words + "\"\n";
        return text;
    }

  private:
    // The words are taken at once, because the object may change or be gone by the time the test
    // inspects the list.
    static void hear(QAccessibleEvent* e) {
        QAccessibleInterface* a = e->accessibleInterface();
        const QObject* o = e->object();
        heard().push_back({o, o ? o->metaObject()->className() : "", e->type(),
                           a ? a->text(QAccessible::Name).toStdString() : ""});
    }
    QAccessible::UpdateHandler previous_;
};

// Two hands, each 19 against 17, are both won. The four blink ticks between them must tell nothing
// new, so "You Won!" is heard exactly twice.
TEST_F(TableAccess, EachResultIsToldOnceAndNoNameAgainUnchanged) {
    HeardByReader reader;
    ASSERT_TRUE(QAccessible::isActive()) << "Qt's platform accessibility was not reached";
    deal("TH 7D 9C QS"); // 19 against 17
    click(*table_, table_->controls().stand);
    // The blink shows and hides the words on the table: nothing new to tell.
    for (int i = 0; i < 4; ++i)
        table_->blinkTimer().fire();
    deal("TH 7D 9C QS");
    click(*table_, table_->controls().stand);
    EXPECT_EQ(HeardByReader::times("You Won!"), 2) << "once a hand\n" << HeardByReader::all();
    // A name told again unchanged is read again (a total after every card).
    std::map<const QObject*, std::string> last;
    for (const HeardByReader::Told& t : HeardByReader::heard()) {
        if (t.event != QAccessible::NameChanged)
            continue;
        // try_emplace reports `first` as true for an object's first name. Any later NameChanged
        // event must carry words different from the last ones stored for that object.
        const auto [at, first] = last.try_emplace(t.object, t.words);
        EXPECT_TRUE(first || at->second != t.words)
            << t.kind << " told \"" << t.words << "\" again";
        // The stored words are updated, so each event is compared only with the one just before it
        // for the same object.
        at->second = t.words;
    }
}

// The Mode click switches to large cards. The result readout must then lie exactly over the result
// label, and the cards readout must cover the player's first large card while ending left of the
// first side button.
TEST_F(TableAccess, TheReadoutsFollowTheCardsToLargeMode) {
    click(*table_, table_->controls().side[Mode]);
    EXPECT_EQ(table_->controls().resultReadout->geometry(), table_->controls().result->geometry());
    const QRect cardsArea = table_->controls().cardsReadout->geometry();
    EXPECT_TRUE(cardsArea.contains(QRect(50, 310, 146, 196))) << "the player's first card";
    EXPECT_LE(cardsArea.right(), table_->controls().side[0]->x());
}

// The dialog has no parent. Chip 0 declines insurance, chip 1 insures one coin, and chip 10 has
// the key T in its tooltip.
TEST(InsureAccess, ChipsAreNamedByWhatTheyBetAndTheQuestionIsRead) {
    Insure dialog(nullptr);
    expectButtons(std::vector<ui::PictureButton*>(dialog.chips.begin(), dialog.chips.end()));
    EXPECT_EQ(said(dialog.chips[0]), "No insurance");
    EXPECT_EQ(said(dialog.chips[1]), "Insure 1 coin");
    EXPECT_EQ(dialog.chips[10]->toolTip().toStdString(), "Insure 10 coins (T)");
    EXPECT_EQ(said(dialog.question),
              "How much do you wish to bet that the dealer has 21?  ('0' for none).");
}

TEST(OpeningAccess, TheButtonsAreNamedAndTheCardsKeyIsTold) {
    QuietProgram quiet;
    startUp();
    Opening opening;
    std::vector<ui::PictureButton*> buttons(opening.sideButtons.begin(), opening.sideButtons.end());
    buttons.push_back(opening.strategyButton);
    expectButtons(buttons);
    EXPECT_EQ(said(opening.sideButtons[3]), "Quit");
    EXPECT_EQ(opening.sideButtons[1]->toolTip().toStdString(), "About (A)");
    EXPECT_EQ(said(opening.clickPrompt, QAccessible::Description),
              "Press Enter to open the table.");
}

// The application name is set before startUp. The reader then hears the title, while the settings
// file keeps the short name.
TEST(ProgramAccess, TheApplicationIsNamedByItsTitleAndKeepsItsSettingsFile) {
    QCoreApplication::setApplicationName("qorn"); // as the command line leaves it
    startUp();
    EXPECT_EQ(said(qApp), "ZUNO Video Blackjack");
    // Named by the short name still: ~/.config/casino/qorn.conf.
    const ui::WindowPlaces places("casino", "qorn");
    EXPECT_TRUE(places.fileName().endsWith("/casino/qorn.conf")) << places.fileName().toStdString();
}

} // namespace
} // namespace qorn::testing
