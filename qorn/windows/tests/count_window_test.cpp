// The count at the real table: switched by K and kept, the cards counted as
// they turn face up (the hole card only once it is shown, the demo hand never),
// started over when the shoe is shuffled, told to screen readers, and placed
// where it covers nothing in either card size.
#include "modal_helper.h"

#include "coach/coach.h"
#include "coach/count.h"
#include "core/random.h"
#include "qorn/preferences.h"
#include "qorn/program.h"
#include "qorn/table_window.h"
#include "rules/blackjack.h"
#include "rules/layout.h"
#include "rules/shoe.h"
#include "rules/state.h"

#include <gtest/gtest.h>

#include <memory>

namespace qorn::testing {
namespace {

using rules::Program;
using rules::Table;

// Written out rather than worked out: A 2 3 4 5 6 7 8 9 T J Q K.
constexpr int kTagOfRank[14] = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1, -1, -1, -1};

class CountAtTheTable : public ::testing::Test {
  protected:
    void SetUp() override {
        rules::resetProgramState();
        rules::resetTableState();
        startUp();
        setCountShown(true);
        table_ = std::make_unique<TableWindow>();
    }
    void TearDown() override {
        table_.reset();
        setCountShown(false);
    }
    std::string lineFor(int running) const {
        return coach::countLine(running, Program.ShoeSize - Table.ShoePosition);
    }

    QuietProgram quiet_;
    ModalAnswerer modals_;
    std::unique_ptr<TableWindow> table_;
};

TEST_F(CountAtTheTable, KSwitchesTheLineAndTheSwitchIsKept) {
    EXPECT_EQ(table_->countText(), lineFor(0));
    pressKey(*table_, Qt::Key_K);
    EXPECT_FALSE(countShown());
    EXPECT_EQ(table_->countText(), "");
    // A table opened later keeps the player's choice.
    table_.reset();
    table_ = std::make_unique<TableWindow>();
    EXPECT_EQ(table_->countText(), "");
    pressKey(*table_, Qt::Key_K);
    EXPECT_TRUE(countShown());
    EXPECT_EQ(table_->countText(), lineFor(0));
}

TEST_F(CountAtTheTable, TheHoleCardCountsOnlyOnceItIsTurnedUp) {
    // 20 against a king, the hole a six: -3 while the six lies face down, per
    // the 100 cards left once the hole card is dealt (-1.6; per 101, -1.5).
    dealByKeys(*table_, "TS KD JC 6H 2C", 1);
    ASSERT_EQ(Table.HandActive, 1);
    EXPECT_EQ(table_->shoeCount().running(), -3);
    EXPECT_EQ(table_->countText(), "Count -3  True -1.6");
    // Standing turns the six up and the dealer draws the two: -1.
    pressKey(*table_, Qt::Key_S);
    EXPECT_EQ(table_->shoeCount().running(), -1);
    EXPECT_EQ(table_->countText(), lineFor(-1));
    // Switched off and on, the count has gone on all along.
    pressKey(*table_, Qt::Key_K);
    pressKey(*table_, Qt::Key_K);
    EXPECT_EQ(table_->countText(), lineFor(-1));
}

TEST_F(CountAtTheTable, TheTrueCountIsPerDeckLeftInTheChosenShoe) {
    struct Case {
        int decks;
        const char* line; // -3 with the shoe less four cards
    };
    for (const Case& c : {Case{1, "Count -3  True -3.3"}, Case{6, "Count -3  True -0.5"},
                          Case{8, "Count -3  True -0.4"}}) {
        table_.reset();
        house::Rules rules = house::kMachine;
        rules.decks = c.decks;
        ASSERT_TRUE(rules::setHouseRules(rules));
        table_ = std::make_unique<TableWindow>();
        dealByKeys(*table_, "TS KD JC 6H 2C", 1);
        EXPECT_EQ(Program.ShoeSize - Table.ShoePosition, c.decks * 52 - 4);
        EXPECT_EQ(table_->countText(), c.line) << c.decks << " decks";
        // The play for the cards left is worked out for a shoe of this size too.
        pressKey(*table_, Qt::Key_I);
        EXPECT_NE(table_->coachNote().find("The cards left agree: stand."), std::string::npos)
            << table_->coachNote();
    }
}

TEST_F(CountAtTheTable, TheDemoHandIsNotCounted) {
    table_->demoTimer().setEnabled(false);
    table_->ShowDemoHand();
    EXPECT_EQ(table_->shoeCount().cardsSeen(), 0);
}

TEST_F(CountAtTheTable, AShuffledShoeStartsTheCountOver) {
    dealByKeys(*table_, "5H TC 3D 6S 2C", 1);
    pressKey(*table_, Qt::Key_S);
    ASSERT_EQ(table_->shoeCount().running(), 3);
    // Past the cut: the next hand is dealt from a shuffled shoe.
    Table.ShoePosition = 95;
    core::ScriptedRandom scripted;
    scripted.setFallback(0.5);
    core::setRng(&scripted);
    pressKey(*table_, Qt::Key_Return);
    core::setRng(nullptr);
    ASSERT_EQ(Table.HandActive, 1) << "this shuffle deals no two-card 21";
    int expected = 0;
    for (const rules::TableCard& c : rules::tableCards(Table))
        if (c.face == rules::CardFace::Up)
            expected += kTagOfRank[rules::RankOf(c.card)];
    EXPECT_EQ(table_->shoeCount().cardsSeen(), 3);
    EXPECT_EQ(table_->shoeCount().running(), expected);
}

TEST_F(CountAtTheTable, ScreenReadersHearTheCount) {
    dealByKeys(*table_, "5H TC 3D 6S 2C", 1);
    const QWidget* line = table_->controls().count;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->accessibleName().toStdString(),
              coach::countSpoken(1, Program.ShoeSize - Table.ShoePosition));
    EXPECT_FALSE(line->accessibleDescription().isEmpty());
}

TEST_F(CountAtTheTable, TheLineCoversNothingInEitherCardSize) {
    // The longest line a shoe can give, in both card sizes.
    dealByKeys(*table_, "5H TC 3D 6S 2C", 1);
    pressKey(*table_, Qt::Key_S);
    for (int mode = 0; mode < 2; ++mode) {
        const QWidget* line = table_->controls().count;
        const QRect text(line->pos(), line->fontMetrics().size(0, "Count -20  True -20.0"));
        EXPECT_TRUE(line->rect().contains(QRect(QPoint(0, 0), text.size())))
            << "the longest line fits its label";
        for (const QObject* o : table_->client()->children()) {
            const auto* w = qobject_cast<const QWidget*>(o);
            if (w == nullptr || w == line || !w->isVisibleTo(table_->client()) ||
                w->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            EXPECT_FALSE(w->geometry().intersects(line->geometry()))
                << "mode " << mode << ": " << w->metaObject()->className() << " "
                << w->accessibleName().toStdString();
        }
        for (const rules::TableCard& c : rules::tableCards(Table))
            EXPECT_GT(c.place.y, line->geometry().bottom());
        pressKey(*table_, Qt::Key_M);
    }
}

TEST_F(CountAtTheTable, TheHintAddsThePlayForTheCardsLeftWhileTheCountShows) {
    dealByKeys(*table_, "TS TC 6H 9C", 1); // 16 against a ten
    ASSERT_EQ(Table.HandActive, 1);
    coach::Coach own;
    house::Rules rules = rules::houseRules();
    rules.decks = Program.ShoeSize / 52;
    const std::optional<coach::ShoePlay> left = own.adviseForShoe(
        Table, {true, false, false}, coach::unseenOf(table_->shoeCount(), Program.ShoeSize), rules);
    ASSERT_TRUE(left);
    pressKey(*table_, Qt::Key_I);
    EXPECT_NE(table_->coachNote().find(coach::shoePlayText(*left)), std::string::npos)
        << table_->coachNote();
    pressKey(*table_, Qt::Key_K);
    pressKey(*table_, Qt::Key_I);
    EXPECT_EQ(table_->coachNote().find("cards left"), std::string::npos) << table_->coachNote();
}

} // namespace
} // namespace qorn::testing
