// The table window on the offscreen platform: its sizes and places in both card
// modes, the cards on its surface, the demo hand, blinking, the side buttons
// and the right mouse button, driven through real clicks.
#include "fake_table.h"
#include "fresh_windows.h"
#include "modal_helper.h"

#include "cards/cards.h"
#include "qorn/insure_dialog.h"
#include "qorn/program.h"
#include "qorn/table_window.h"
#include "rules/layout.h"
#include "rules/state.h"
#include "ui/help.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qorn::testing {
namespace {

using rules::Program;
using rules::Table;
using rules::testing::stackShoe;

// The table's background: expectedTable fills the whole client area with it before laying cards.
const raster::Rgb kBlue = raster::rgb(0, 0, 255);

// A card on the expected picture: its corner and number (0 for a back).
struct Laid {
    // Top-left corner of the card in client pixels.
    int x, y;
    std::int16_t card;
};

// Builds the picture the window should paint. It fills the client size with kBlue, then draws the
// cards in list order, so a later card covers an earlier one where they overlap. Card 0 draws a
// back. large is passed straight to the cards library, with 1 used for the large mode and 0 for
// the small one.
raster::Picture expectedTable(QSize client, std::initializer_list<Laid> laid, std::int16_t large) {
    raster::Picture p(client.width(), client.height(), kBlue);
    for (const Laid& c : laid) {
        if (c.card == 0)
            cards::DrawTableCardBack(p, std::int16_t(c.x), std::int16_t(c.y), large);
        else
            cards::DrawTableCard(p, std::int16_t(c.x), std::int16_t(c.y), c.card, large);
    }
    return p;
}

// Google Test constructs the fixture before calling SetUp, so quiet_ and modals_ already exist
// when FreshTable creates the window. FreshTable's TearDown destroys the window before them.
class TableWindowTest : public FreshTable {
  protected:
    // Side buttons come from the controls' side array, indexed by SideButton.
    ui::PictureButton* side(SideButton b) { return table_->controls().side[b]; }
    void press(SideButton b) { click(*table_, side(b)); }
    // Stacks the shoe (P1 D1 P2 D2, then later cards), bets and deals.
    void deal(const std::string& cards, int coins = 5) {
        // The shoe is stacked first, so the deal draws exactly these cards. The default five coins
        // take credits from 100 to 95.
        stackShoe(cards);
        for (int i = 0; i < coins; ++i)
            press(BetOneButton);
        press(DealButton);
    }
    // Runs the window's Paint handler now, as an uncovering would.
    const raster::Picture& painted() {
        // The returned reference is the window's own surface, so it reflects this paint only until
        // the next one.
        table_->refresh();
        table_->presentNow();
        return table_->surface();
    }

    QuietProgram quiet_;
    ModalAnswerer modals_;
};

// While alive, the window is the game's rules::tableView(). Once it is destroyed, the view is a
// SilentTableView rather than the freed window.
TEST_F(TableWindowTest, IsTheRulesViewWhileItExists) {
    const rules::TableView* window = table_.get();
    EXPECT_EQ(&rules::tableView(), window);
    table_.reset();
    ASSERT_NE(&rules::tableView(), window) << "the game would draw on a deleted window";
    EXPECT_NE(dynamic_cast<rules::SilentTableView*>(&rules::tableView()), nullptr);
}

TEST_F(TableWindowTest, OpensAtItsFormSizeWithThePlaceYourBetMessageBlinking) {
    EXPECT_EQ(QSize(table_->clientWidth(), table_->clientHeight()), QSize(550, 363));
    EXPECT_EQ(table_->caption(), "ZUNO Video Blackjack");
    EXPECT_EQ(table_->helpContext(), 41002);
    EXPECT_EQ(table_->controls().credits->text(), "Credits: 100");
    EXPECT_EQ(table_->controls().coinsIn->text(), "Coins In: 0");
    EXPECT_EQ(table_->controls().result->text(), "To Play -- Place Your Bet");
    // The result text is set, but the label stays hidden until the first blink tick makes it
    // visible.
    EXPECT_FALSE(table_->controls().result->isVisible()) << "shows at the first tick";
    EXPECT_TRUE(table_->blinkTimer().isEnabled());
    EXPECT_EQ(table_->blinkTimer().interval(), 500);
    EXPECT_TRUE(table_->demoTimer().isEnabled());
    EXPECT_EQ(table_->demoTimer().interval(), 500);
    for (QWidget* action : {table_->controls().stand, table_->controls().split,
                            table_->controls().hit, table_->controls().doubleDown})
        EXPECT_FALSE(action->isVisible());
    // At window start STAND sits at 128. After a split hand settles it goes to 120 (see the split
    // tests).
    EXPECT_EQ(table_->controls().hit->x(), 80);
    EXPECT_EQ(table_->controls().stand->x(), 128);
    EXPECT_EQ(Table.ShoePosition, 0);
}

TEST_F(TableWindowTest, DemoHandHalfASecondLaterShowsAceJackAgainstKingJack) {
    // Firing the demo timer by hand stands in for the half-second wait.
    table_->demoTimer().fire();
    EXPECT_EQ(table_->controls().dealerTotal->text(), "20");
    EXPECT_EQ(table_->controls().playerTotal->text(), "21");
    EXPECT_EQ(Program.Credits, 100);
    // Five sounds are played: the first four play snd2.wav, and the last, snd0.wav, plays
    // asynchronously.
    ASSERT_EQ(quiet_.sounds.played.size(), 5u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(quiet_.sounds.played[i].path, core::pathIn(AppPath, "snd2.wav"));
    EXPECT_EQ(quiet_.sounds.played[4].path, core::pathIn(AppPath, "snd0.wav"));
    EXPECT_EQ(quiet_.sounds.played[4].wait, core::Wait::Async);
    // A repaint before the first deal shows the same four cards, all face up.
    const QSize client(550, 363);
    // Dealer cards are on y 45 and player cards on y 210, first at x 50 and second at x 130, all
    // in the small size.
    EXPECT_EQ(painted().image(),
              expectedTable(client, {{50, 45, 13}, {50, 210, 14}, {130, 45, 37}, {130, 210, 50}}, 0)
                  .image());
}

TEST_F(TableWindowTest, DemoHandLeavesAHandDealtInTheFirstHalfSecondAlone) {
    // Player cards are the first and third of the shoe, TH and 9C, which makes 19. The later demo
    // tick must leave them untouched.
    deal("TH 7D 9C 5S");
    const auto player = Table.PlayerCards;
    table_->demoTimer().fire();
    EXPECT_EQ(Table.PlayerCards, player);
    EXPECT_EQ(table_->controls().playerTotal->text(), "19");
}

TEST_F(TableWindowTest, ResultMessageBlinksUntilTheFirstCoin) {
    // Each tick flips visibility: shown, hidden, shown. Then the first coin stops the timer and
    // hides the message.
    table_->blinkTimer().fire();
    EXPECT_TRUE(table_->controls().result->isVisible());
    table_->blinkTimer().fire();
    EXPECT_FALSE(table_->controls().result->isVisible());
    table_->blinkTimer().fire();
    press(BetOneButton);
    EXPECT_FALSE(table_->blinkTimer().isEnabled());
    EXPECT_FALSE(table_->controls().result->isVisible());
    EXPECT_EQ(table_->controls().coinsIn->text(), "Coins In: 1");
    // One coin moves from credits to coins in: 100 becomes 99.
    EXPECT_EQ(table_->controls().credits->text(), "Credits: 99");
}

TEST_F(TableWindowTest, SettledResultShowsAtTheNextTick) {
    // The player holds TH 9C, 19, and the dealer holds 7D QS, 17. Standing settles the hand: 100 -
    // 5 = 95, then the winning stake of 5 plus 5 in winnings gives 105.
    deal("TH 7D 9C QS"); // 19 against 17
    click(*table_, table_->controls().stand);
    EXPECT_EQ(table_->controls().result->text(), "You Won!");
    EXPECT_FALSE(table_->controls().result->isVisible());
    table_->blinkTimer().fire();
    EXPECT_TRUE(table_->controls().result->isVisible());
    EXPECT_EQ(table_->controls().credits->text(), "Credits: 105");
}

// Places of one card mode, as the Mode button leaves them.
struct ModeRow {
    const char* name;
    QSize outer;
    int sideLeft;
    // One top per side button, eight in all. Each mode leaves a wider gap between the fifth and
    // sixth.
    std::array<int, 8> sideTops;
    int actionTop, messageTop, playerLabelsTop;
    int handTwoLeft, secondTotalLeft, secondBustedLeft;
};

// Outer size and places after switching to LARGE. The client size painted in that mode is 744 by
// 555.
const ModeRow kLargeRow{
    "LARGE", {750, 580}, 676, {10, 60, 110, 160, 210, 340, 390, 440}, 510, 244, 286, 380, 454, 490};
// Places after switching back to SMALL. Its outer size differs from the 550 by 363 client area the
// window opens with.
const ModeRow kSmallRow{
    "SMALL", {554, 390}, 480, {8, 52, 96, 140, 184, 232, 276, 320}, 320, 150, 186, 224, 296, 328};

void expectPlaces(TableWindow& t, const ModeRow& row) {
    SCOPED_TRACE(row.name);
    // Checks the places of one mode. SCOPED_TRACE names the mode in any failure.
    EXPECT_EQ(t.outerSize(), row.outer);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(t.controls().side[i]->pos(), QPoint(row.sideLeft, row.sideTops[i]))
            << "side button " << i;
        EXPECT_TRUE(t.controls().side[i]->isVisible());
    }
    for (QWidget* action :
         {t.controls().stand, t.controls().split, t.controls().hit, t.controls().doubleDown})
        EXPECT_EQ(action->y(), row.actionTop);
    EXPECT_EQ(t.controls().result->y(), row.messageTop);
    for (QWidget* label :
         {t.controls().playerName, t.controls().playerTotal, t.controls().playerBusted,
          t.controls().handTwo, t.controls().secondTotal, t.controls().secondBusted})
        EXPECT_EQ(label->y(), row.playerLabelsTop);
    EXPECT_EQ(t.controls().handTwo->x(), row.handTwoLeft);
    EXPECT_EQ(t.controls().secondTotal->x(), row.secondTotalLeft);
    EXPECT_EQ(t.controls().secondBusted->x(), row.secondBustedLeft);
    // What stays put in both modes.
    EXPECT_EQ(t.controls().dealerName->pos(), QPoint(24, 24));
    EXPECT_EQ(t.controls().dealerTotal->y(), 22);
    EXPECT_EQ(t.controls().coinsIn->pos(), QPoint(8, 0));
    EXPECT_EQ(t.controls().hit->x(), 80);
    EXPECT_EQ(t.controls().stand->x(), 128);
    // Everything fits inside the client area.
    const QRect client(0, 0, t.clientWidth(), t.clientHeight());
    // The last side button and SPLIT are the controls that must fit inside the client area.
    for (QWidget* w :
         {static_cast<QWidget*>(t.controls().side[7]), static_cast<QWidget*>(t.controls().split)})
        EXPECT_TRUE(client.contains(w->geometry())) << "cut off at the edge";
}

// Labels whose text is right-aligned or centred: their text sits by their left
// and right edges, so both must be the form's (twips / 15).
TEST_F(TableWindowTest, AlignedLabelsKeepTheFormsLeftAndRightEdges) {
    struct Row {
        const char* name;
        ui::Label* label;
        int left, top, right; // left -1: widened leftwards, only the right edge counts
    };
    const Row rows[] = {
        {"clickPrompt dealer total", table_->controls().dealerTotal, 88, 22, 113},
        {"Label5 player total", table_->controls().playerTotal, 88, 184, 113},
        {"Label9 second-hand total", table_->controls().secondTotal, 296, 186, 321},
        {"Label6 dealer Busted", table_->controls().dealerBusted, 120, 24, 209},
        {"Label7 player Busted", table_->controls().playerBusted, 120, 186, 209},
        {"Label10 second Busted", table_->controls().secondBusted, 328, 186, 417},
        {"Mess", table_->controls().result, 120, 150, 457},
        {"Label1(1) credits", table_->controls().credits, -1, 0, 455},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QRect g = row.label->geometry();
        // A left of -1 skips the left check. The right edge is left plus width, one past
        // QRect::right().
        if (row.left >= 0) {
            EXPECT_EQ(g.left(), row.left);
        }
        EXPECT_EQ(g.top(), row.top);
        EXPECT_EQ(g.left() + g.width(), row.right);
    }
    // The largest totals still fit their readouts.
    for (ui::Label* total : {table_->controls().dealerTotal, table_->controls().playerTotal,
                             table_->controls().secondTotal}) {
        // "30" sets the label wider than any real total. Each test gets a fresh window, so the
        // text is not restored.
        total->setText("30");
        EXPECT_LE(total->sizeHint().width(), total->width());
        EXPECT_LE(total->sizeHint().height(), total->height());
    }
}

// Each Mode press toggles LargeMode between 1 and 0. Going back to SMALL keeps the position the
// LARGE switch left.
TEST_F(TableWindowTest, ModeButtonResizesAndMovesTheControlsBothWays) {
    press(Mode);
    EXPECT_EQ(Table.layout.LargeMode, 1);
    expectPlaces(*table_, kLargeRow);
    const QPoint centred = table_->position();
    press(Mode);
    EXPECT_EQ(Table.layout.LargeMode, 0);
    expectPlaces(*table_, kSmallRow);
    EXPECT_EQ(table_->position(), centred) << "SMALL is not centred again";
    press(Mode);
    expectPlaces(*table_, kLargeRow);
}

// Every place a card can take in the layout the table has now: both hands
// filled to the last of their places, unsplit and split.
std::vector<QRect> everyCardPlace() {
    const rules::CardLayout& l = Table.layout;
    // The card size follows the layout's mode. Each slot from 1 to kHandSlots yields the dealer's
    // place and both of the player's hands, so there are 3 * kHandSlots rectangles.
    const QSize card = l.LargeMode == 1 ? QSize(cards::kLargeCardWidth, cards::kLargeCardHeight)
                                        : QSize(cards::kCardWidth, cards::kCardHeight);
    std::vector<QRect> places;
    for (int slot = 1; slot <= rules::kHandSlots; ++slot)
        for (const rules::Place at :
             {rules::dealerCardPlace(l, slot), rules::playerCardPlace(l, slot, 0),
              rules::playerCardPlace(l, slot, 1)})
            places.emplace_back(QPoint(at.x, at.y), card);
    return places;
}

struct ModeAfterSwitches {
    const char* name;
    // A running count of switches from window start, not a per-row count.
    int modeSwitches;
};

// A control added to the table covers no place where a card, a readout or
// another control can be, in either card size.
TEST_F(TableWindowTest, TheCoachsButtonsLieWhereNoCardNorControlCanBe) {
    // In turn: each row switches on from the one before.
    const ModeAfterSwitches rows[] = {
        {"SMALL at start", 0}, {"LARGE", 1}, {"SMALL after a switch", 2}};
    // switches carries over between rows, so each row toggles only up to its own count: 0, then 1,
    // then one more.
    int switches = 0;
    for (const ModeAfterSwitches& row : rows) {
        SCOPED_TRACE(row.name);
        for (; switches < row.modeSwitches; ++switches)
            table_->ToggleCardMode();
        const QRect client(QPoint(0, 0), QSize(table_->clientWidth(), table_->clientHeight()));
        // Where the other controls are, or go: HIT and STAND also under the second hand.
        std::vector<std::pair<std::string, QRect>> others;
        // Every direct child of the client except the hint and coach buttons, labelled by class
        // name and accessible name for failure messages.
        for (QWidget* w : table_->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != table_->controls().hint && w != table_->controls().coach)
                others.emplace_back(w->metaObject()->className() +
                                        (" " + w->accessibleName()).toStdString(),
                                    w->geometry());
        // HIT and STAND move under the second hand during a split, so those places count as taken
        // too, 32 pixels square at HIT's current height.
        const rules::HitStandX underSecond =
            rules::hitStandPlace(Table.layout, rules::ActionPlace::UnderSecondHand);
        for (const int x : {underSecond.hit, underSecond.stand})
            others.emplace_back("HIT or STAND under the second hand",
                                QRect(x, table_->controls().hit->y(), 32, 32));
        const std::vector<QRect> cardPlaces = everyCardPlace();
        // Each of the hint and coach buttons must sit inside the client area, clear of every card
        // place and every other control. The check after the loop requires them to be clear of
        // each other as well.
        for (ui::PictureButton* b : {table_->controls().hint, table_->controls().coach}) {
            const std::string name = b->accessibleName().toStdString();
            EXPECT_TRUE(client.contains(b->geometry())) << name;
            for (const QRect& card : cardPlaces)
                EXPECT_FALSE(b->geometry().intersects(card))
                    << name << " covers the card place at " << card.x() << ", " << card.y();
            for (const auto& [other, place] : others)
                EXPECT_FALSE(b->geometry().intersects(place)) << name << " covers " << other;
        }
        EXPECT_FALSE(
            table_->controls().hint->geometry().intersects(table_->controls().coach->geometry()));
    }
}

TEST_F(TableWindowTest, SwitchingMidHandRedrawsEveryCardAtTheNewSizeHoleCardDown) {
    // Dealt in order P1 P2 as 2C 3C and D1 D2 as 7D 5S. The two hits draw 2H and 3H, giving four
    // player cards, indexed from 1.
    deal("2C 7D 3C 5S 2H 3H"); // 5 against 7 + hole card
    click(*table_, table_->controls().hit);
    click(*table_, table_->controls().hit);
    ASSERT_EQ(Table.PlayerCardCount, 4);
    const std::int16_t p1 = Table.PlayerCards[1], p2 = Table.PlayerCards[2],
                       p3 = Table.PlayerCards[3], p4 = Table.PlayerCards[4],
                       d1 = Table.DealerCards[1];

    press(Mode);
    // In LARGE the player row moves to y 310 and the hole card at 200, 45 stays a back. The player
    // x steps are 150, 150, then 30.
    EXPECT_EQ(painted().image(), expectedTable({744, 555},
                                               {{50, 45, d1},
                                                {50, 310, p1},
                                                {200, 45, 0},
                                                {200, 310, p2},
                                                {350, 310, p3},
                                                {380, 310, p4}},
                                               1)
                                     .image());

    // Back in SMALL the later cards overlap by 16, not the 25 of window start.
    press(Mode);
    // In SMALL the player row is back at y 210, with x steps of 80, 80, then 16.
    EXPECT_EQ(painted().image(), expectedTable({548, 365},
                                               {{50, 45, d1},
                                                {50, 210, p1},
                                                {130, 45, 0},
                                                {130, 210, p2},
                                                {210, 210, p3},
                                                {226, 210, p4}},
                                               0)
                                     .image());
}

// Quit must call onUnload once, hide the window, return to SMALL, clear both hands, keep the lost
// stake and stop blinking.
TEST_F(TableWindowTest, QuitAbandonsTheHandAndGoesBackToSmall) {
    int unloads = 0;
    table_->onUnload = [&] { ++unloads; };
    press(Mode);
    deal("TH 7D 9C 5S");
    press(Quit);
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(table_->isVisible());
    EXPECT_EQ(Table.layout.LargeMode, 0);
    EXPECT_EQ(Table.PlayerCards[1], 0);
    EXPECT_EQ(Table.DealerCards[1], 0);
    EXPECT_EQ(Program.Credits, 95) << "the stake stays lost";
    EXPECT_FALSE(table_->blinkTimer().isEnabled());
}

struct SplitRow {
    const char* name;
    bool large;
    // Where HIT and STAND stand while the second split hand is played, in each mode.
    int hit, stand;
};

class SecondSplitHand : public TableWindowTest, public ::testing::WithParamInterface<SplitRow> {};

TEST_P(SecondSplitHand, HitAndStandSitUnderTheSecondHandThenGoHome) {
    const SplitRow& row = GetParam();
    if (row.large)
        press(Mode);
    // The pair of eights is dealt against TC 7S. Splitting gives the first hand 3C, making 11, and
    // the second 2C, making 10.
    deal("8H TC 8D 7S 3C 2C"); // a pair of eights against 17
    ASSERT_TRUE(table_->controls().split->isVisible()) << "SPLIT offered";
    click(*table_, table_->controls().split);
    EXPECT_TRUE(table_->controls().handTwo->isVisible());
    EXPECT_EQ(table_->controls().secondTotal->text(), "10");
    click(*table_, table_->controls().stand); // the first hand stands on 11
    EXPECT_EQ(Table.SplitHand, 2);
    // Once SplitHand is 2, HIT and STAND have moved to the row's places.
    EXPECT_EQ(table_->controls().hit->x(), row.hit);
    EXPECT_EQ(table_->controls().stand->x(), row.stand);
    click(*table_, table_->controls().stand); // the second hand stands on 10
    EXPECT_EQ(Table.HandActive, 0);
    EXPECT_EQ(table_->controls().hit->x(), 80);
    // After the hand settles, HIT is back at 80 and STAND at 120, both hidden. Both hands lose to
    // 17.
    EXPECT_EQ(table_->controls().stand->x(), 120);
    EXPECT_FALSE(table_->controls().stand->isVisible());
    EXPECT_FALSE(table_->controls().hit->isVisible());
    EXPECT_EQ(table_->controls().result->text(), "You Lost / You Lost");
}

// Names each instance after its row, SMALL or LARGE.
INSTANTIATE_TEST_SUITE_P(Modes, SecondSplitHand,
                         ::testing::Values(SplitRow{"SMALL", false, 280, 320},
                                           SplitRow{"LARGE", true, 400, 440}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TableWindowTest, ModeSwitchDuringTheSecondSplitHandTakesHitAndStandAlong) {
    deal("8H TC 8D 7S 3C 2C");
    click(*table_, table_->controls().split);
    click(*table_, table_->controls().stand);
    // Switching mode while the second hand is in play moves HIT and STAND to the same places the
    // split test expects for each mode.
    press(Mode);
    EXPECT_EQ(table_->controls().hit->x(), 400);
    EXPECT_EQ(table_->controls().stand->x(), 440);
    press(Mode);
    EXPECT_EQ(table_->controls().hit->x(), 280);
    EXPECT_EQ(table_->controls().stand->x(), 320);
}

TEST_F(TableWindowTest, SoundButtonSwitchesSoundAndSaysSo) {
    // The Sound button flips SoundOn and reports it in a message. With sound off, a whole hand and
    // a demo tick play nothing.
    press(Sound);
    ASSERT_EQ(modals_.messages.size(), 1u);
    EXPECT_EQ(modals_.messages[0].title, "ZUNO Video Blackjack");
    EXPECT_EQ(modals_.messages[0].text, "Sound is now off.");
    EXPECT_EQ(Program.SoundOn, 0);
    deal("TH 7D 9C QS");
    click(*table_, table_->controls().stand);
    table_->demoTimer().fire();
    EXPECT_TRUE(quiet_.sounds.played.empty()) << "no coin, card or win sound";
    press(Sound);
    EXPECT_EQ(modals_.lastMessage(), "Sound is now on.");
    EXPECT_EQ(Program.SoundOn, 1);
}

TEST_F(TableWindowTest, SoundsPlayTheirFilesAtTheirPace) {
    // A one-coin bet and deal play five sounds, starting with snd1.wav. Unlike the demo's last
    // sound, every one waits synchronously and falls back to the default sound.
    deal("TH 7D 9C QS", 1);
    ASSERT_EQ(quiet_.sounds.played.size(), 5u);
    EXPECT_EQ(quiet_.sounds.played[0].path, core::pathIn(AppPath, "snd1.wav"));
    for (const auto& request : quiet_.sounds.played)
        EXPECT_EQ(request.wait, core::Wait::Sync);
    for (const auto& request : quiet_.sounds.played)
        EXPECT_EQ(request.fallback, core::Fallback::DefaultSound);
}

TEST_F(TableWindowTest, RightClickOnTheTableDealsOnlyWithoutAHandInPlay) {
    // An extra card is stacked after the four dealt. Only the right button deals, drawing four
    // cards, and a second right click while the hand is active draws nothing.
    stackShoe("TH 7D 9C 5S 2H");
    press(BetOneButton);
    pressAt(*table_, Qt::LeftButton, 300, 120);
    EXPECT_EQ(Table.HandActive, 0) << "the left button does not deal";
    pressAt(*table_, Qt::RightButton, 300, 120);
    EXPECT_EQ(Table.HandActive, 1);
    EXPECT_EQ(Table.ShoePosition, 4);
    pressAt(*table_, Qt::RightButton, 300, 120);
    EXPECT_EQ(Table.ShoePosition, 4) << "a hand in play is not dealt again";
    EXPECT_EQ(Table.PlayerCardCount, 2);
    EXPECT_TRUE(modals_.messages.empty());
}

TEST_F(TableWindowTest, RightClickWithNothingBetAsksForABet) {
    // With no coins in, a right click shows the bet message and starts no hand.
    pressAt(*table_, Qt::RightButton, 300, 120);
    EXPECT_EQ(modals_.lastMessage(), "You must place a bet first!");
    EXPECT_EQ(Table.HandActive, 0);
}

TEST_F(TableWindowTest, CreditsButtonAddsAHundred) {
    // Credits goes from 100 to 200.
    press(Credits);
    EXPECT_EQ(table_->controls().credits->text(), "Credits: 200");
}

TEST_F(TableWindowTest, InsuranceDialogTakesTheChosenChip) {
    // The dealer shows AS over a 5D hole card, so there is no blackjack. The chosen chip of 3 is
    // lost: 100 - 5 - 3 = 92, and play continues with HIT and STAND.
    modals_.chips = {3};
    deal("TH AS 9C 5D"); // 19 against an ace showing, no blackjack
    EXPECT_EQ(modals_.chipsClicked, 1);
    EXPECT_EQ(Program.Credits, 92);
    EXPECT_EQ(modals_.lastMessage(),
              "Dealer doesn't have Blackjack.  You lost your insurance bet of $3.");
    EXPECT_TRUE(table_->controls().stand->isVisible());
    EXPECT_TRUE(table_->controls().hit->isVisible());
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(TableWindowTest, InsuranceDialogStaysOpenOnAChipTheCreditsDoNotCover) {
    // Three coins leave 9 - 3 = 6 credits. The 7 chip is refused with a message, the dialog stays
    // open, and the 2 chip is taken, leaving 4.
    Program.Credits = 9;
    modals_.chips = {7, 2};
    deal("TH AS 9C 5D", 3); // 3 coins in leave 6 credits
    EXPECT_EQ(modals_.chipsClicked, 2);
    ASSERT_GE(modals_.messages.size(), 1u);
    EXPECT_EQ(modals_.messages[0].text,
              "You do not have enough credits to make that insurance bet.");
    EXPECT_EQ(Program.Credits, 4);
}

// Eleven 32-pixel chips are laid 48 pixels apart in rows at y 72, 112 and 152. The middle row of
// three starts at 32 instead of 8.
TEST(InsureDialog, ElevenChipsInFourThreeFourRows) {
    Insure dialog(nullptr);
    EXPECT_EQ(dialog.caption(), "Insurance?");
    EXPECT_EQ(dialog.background(), raster::rgb(0, 192, 0));
    EXPECT_EQ(dialog.question->text(),
              "How much do you wish to bet that the dealer has 21?  ('0' for none).");
    const QPoint places[11] = {{8, 72},    {56, 72}, {104, 72}, {152, 72},  {32, 112}, {80, 112},
                               {128, 112}, {8, 152}, {56, 152}, {104, 152}, {152, 152}};
    const QRect client(0, 0, dialog.clientWidth(), dialog.clientHeight());
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(dialog.chips[i]->geometry(), QRect(places[i], QSize(32, 32))) << "chip " << i;
        EXPECT_TRUE(client.contains(dialog.chips[i]->geometry())) << "chip " << i;
    }
}

TEST_F(TableWindowTest, HelpButtonOpensTheGuideAtTheTableTopic) {
    // The temporary guide carries the anchor topic-41002, matching the table's help context 41002,
    // so the help URL must end on that fragment.
    const QString guide = QDir::temp().filePath("qorn_test_guide.html");
    QFile file(guide);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><a name=\"topic-41002\"></a><p>Guide</p></body></html>");
    file.close();
    ui::setHelpFile(guide.toStdString());
    press(Help);
    EXPECT_NE(ui::helpWindowUrl().find("#topic-41002"), std::string::npos) << ui::helpWindowUrl();
    QFile::remove(guide);
}

} // namespace
} // namespace qorn::testing
