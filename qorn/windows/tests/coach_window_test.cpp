// The coach at the real table: the hint for the hand in play and at the
// insurance question, mistakes noted as they are made while play goes on, the
// switch kept between runs, and the session summary by key and at Quit.
#include "fake_table.h"
#include "modal_helper.h"

#include "cards/cards.h"
#include "coach/chart.h"
#include "coach/coach.h"
#include "qorn/insure_dialog.h"
#include "qorn/preferences.h"
#include "qorn/program.h"
#include "qorn/summary_window.h"
#include "qorn/table_window.h"
#include "rules/layout.h"
#include "rules/state.h"
#include "ui/places.h"
#include "ui/zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <memory>

namespace qorn::testing {
namespace {

using rules::Program;
using rules::Table;

class CoachAtTheTable : public ::testing::Test {
  protected:
    void SetUp() override {
        rules::resetProgramState();
        rules::resetTableState();
        startUp();
        setCoachOn(false);
        table_ = std::make_unique<TableWindow>();
    }
    void TearDown() override {
        table_.reset();
        setCoachOn(false);
    }
    void deal(const std::string& shoe, int coins) { dealByKeys(*table_, shoe, coins); }
    // The coach's advice for the table as it is, from a coach of its own.
    coach::HandAdvice adviceNow(coach::Offered offered = {true, false, false}) {
        coach::Coach own;
        return *own.advise(Table, offered);
    }

    QuietProgram quiet_;
    ModalAnswerer modals_;
    std::unique_ptr<TableWindow> table_;
};

TEST_F(CoachAtTheTable, TheHintTellsTheBestPlayAndEveryValueOfTheHandInPlay) {
    deal("TS TC 6D 9S", 4); // 16 against a 10
    const coach::HandAdvice expected = adviceNow();
    pressKey(*table_, Qt::Key_I);
    EXPECT_EQ(table_->coachNote(), coach::hintText(expected));
    // As shown: a line each, with the typographic minus sign.
    QTextDocument shown;
    shown.setHtml(table_->controls().coachNote->QLabel::text());
    EXPECT_EQ(shown.toPlainText().replace(QChar(0x2212), '-').toStdString(),
              "Hard 16 against 10\nBest: hit\nStand " +
                  coach::percent(expected.values.value(ev::Action::Stand)) + "\nHit " +
                  coach::percent(expected.values.value(ev::Action::Hit)));
    EXPECT_TRUE(table_->controls().coachNote->isVisible());
    pressKey(*table_, Qt::Key_H); // a decision: the hint is out of date
    EXPECT_EQ(table_->coachNote(), "");
}

TEST_F(CoachAtTheTable, TheHintCountsOnlyTheButtonsShown) {
    Program.Credits = 15;
    rules::testing::stackShoe("6S 6C 4D 9S"); // 10 against 6
    pressKey(*table_, Qt::Key_X);             // 10 coins in, 5 credits cannot double them
    ASSERT_FALSE(table_->controls().doubleDown->isVisible());
    click(*table_, table_->controls().hint);
    EXPECT_NE(table_->coachNote().find("Best: hit"), std::string::npos) << table_->coachNote();
    EXPECT_EQ(table_->coachNote().find("Double"), std::string::npos);
}

TEST_F(CoachAtTheTable, WithoutAHandTheHintGivesTheMachinesReturn) {
    click(*table_, table_->controls().hint);
    EXPECT_NE(table_->coachNote().find("each coin bet returns +1.62%"), std::string::npos)
        << table_->coachNote();
}

TEST_F(CoachAtTheTable, AtTheInsuranceQuestionTheHintSaysItDoesNotPay) {
    std::string note, told;
    modals_.keys = {{Qt::Key_I}, {Qt::Key_0}};
    modals_.afterKey = [&](ui::Window& w) {
        if (auto* insure = qobject_cast<Insure*>(&w); insure && note.empty()) {
            note = table_->coachNote();
            told = QAccessible::queryAccessibleInterface(insure->question)
                       ->text(QAccessible::Description)
                       .toStdString();
        }
    };
    deal("TH AS 9C 5D", 2); // ten and nine against an ace
    const std::string expected =
        "Insurance does not pay here: each coin insured loses 7.92% on average.";
    EXPECT_EQ(note, expected) << "31 ten-cards of 101: 3 x 31 / 101 - 1";
    EXPECT_EQ(told, expected) << "the dialog's question carries the answer";
    EXPECT_EQ(Program.Credits, 98) << "no insurance taken";
}

// What the screen holds of a part of the table (the picture last flushed
// there) against the part drawn afresh: a change drawn but not yet on the
// screen differs.
void expectOnScreen(TableWindow& table, QWidget* part, const std::string& what) {
    const QRect area(part->mapTo(&table, QPoint(0, 0)), part->size());
    const QImage shown =
        QGuiApplication::primaryScreen()
            ->grabWindow(table.winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    const QImage drawn = table.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown == drawn) << what << " is not on the screen as drawn";
}

TEST_F(CoachAtTheTable, TheNoteAndTheLampAreOnTheScreenOnceTheirKeyIsHandled) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table_.get()));
    QApplication::processEvents();
    typeKey(*table_, Qt::Key_I);
    ASSERT_TRUE(table_->controls().coachNote->isVisible());
    expectOnScreen(*table_, table_->controls().coachNote, "the hint");
    typeKey(*table_, Qt::Key_O);
    expectOnScreen(*table_, table_->controls().coach, "the lit lamp");
    expectOnScreen(*table_, table_->controls().coachNote, "the coach's word");
    typeKey(*table_, Qt::Key_O);
    expectOnScreen(*table_, table_->controls().coach, "the dark lamp");
}

TEST_F(CoachAtTheTable, AtTheInsuranceQuestionTheHintIsOnTheScreenAndEveryNoteWhole) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table_.get()));
    QApplication::processEvents();
    pressKey(*table_, Qt::Key_O);
    std::string note;
    modals_.keys = {{Qt::Key_I, Qt::NoModifier, true}};
    modals_.afterKey = [&](ui::Window&) {
        note = table_->coachNote();
        expectOnScreen(*table_, table_->controls().coachNote, "the insurance hint");
    };
    modals_.chips = {10};    // a mistake: insurance does not pay here
    deal("TH AS 9C 5D", 10); // ten and nine against an ace
    EXPECT_NE(note.find("Insurance does not pay"), std::string::npos) << note;
    // The mistake's note, to its last word.
    EXPECT_NE(table_->coachNote().find("0.79 credits."), std::string::npos) << table_->coachNote();
    EXPECT_GE(table_->controls().coachNote->height(),
              table_->controls().coachNote->heightForWidth(table_->controls().coachNote->width()));
}

TEST_F(CoachAtTheTable, AMistakeIsNotedAsItIsMadeAndPlayGoesOn) {
    pressKey(*table_, Qt::Key_O);
    ASSERT_TRUE(coachOn());
    deal("TS TC 6D 9S 3C", 4); // 16 against a 10 (the hole card a 9)
    const coach::HandAdvice advice = adviceNow();
    pressKey(*table_, Qt::Key_S);
    const double lost =
        advice.values.value(ev::Action::Hit) - advice.values.value(ev::Action::Stand);
    const coach::Mistake expected{"Hard 16 against 10", "Stand", "Hit", lost * 100, lost * 4};
    EXPECT_EQ(table_->coachNote(), "Hard 16 against 10: " + coach::mistakeText(expected));
    EXPECT_EQ(coach::mistakeText(expected),
              "Hit was best: your stand cost 1.79% of the bet, 0.07 credits.");
    EXPECT_EQ(Table.HandActive, 0) << "the stand played on to the settlement";
    EXPECT_EQ(table_->controls().result->text(), "You Lost");
    EXPECT_TRUE(modals_.windows.empty() && modals_.messages.empty()) << "nothing stopped play";
}

// The note never hides a card: the dealer's later cards reach under the
// buttons, and the note there makes way for them.
TEST_F(CoachAtTheTable, TheNoteMakesWayForTheCardsInBothSizes) {
    pressKey(*table_, Qt::Key_O);
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "LARGE" : "SMALL");
        if (large)
            table_->ToggleCardMode();
        auto expectClear = [&](const char* when) {
            ASSERT_TRUE(table_->controls().coachNote->isVisible()) << when;
            for (const rules::TableCard& c : rules::tableCards(Table)) {
                const QRect card =
                    large ? QRect(c.place.x, c.place.y, cards::kLargeCardWidth,
                                  cards::kLargeCardHeight)
                          : QRect(c.place.x, c.place.y, cards::kCardWidth, cards::kCardHeight);
                EXPECT_FALSE(table_->controls().coachNote->geometry().intersects(card))
                    << when << ": the note covers the card at " << c.place.x << ", " << c.place.y;
            }
        };
        // 12 against a 2: the stand is a mistake; the dealer draws to eight cards.
        deal("TS 2D 2C 2H 3C 3D 3H AS 2S AH", 1);
        pressKey(*table_, Qt::Key_S);
        ASSERT_EQ(Table.DealerCardCount, 8);
        expectClear("the mistake's note");
        pressKey(*table_, Qt::Key_I);
        expectClear("the hint after the hand");
        rules::testing::stackShoe("9S 5D 7C 6H");
        pressKey(*table_, Qt::Key_Return); // the next hand clears the note and the cards
        pressKey(*table_, Qt::Key_I);
        expectClear("the hint of the next hand");
        EXPECT_EQ(table_->controls().coachNote->y(), 47) << "under the buttons while there is room";
        pressKey(*table_, Qt::Key_S);
    }
}

TEST_F(CoachAtTheTable, TheBestPlayAndACoachThatIsOffNoteNothing) {
    deal("TS TC 6D 9S 3C", 4);
    pressKey(*table_, Qt::Key_S); // a mistake, with the coach off
    EXPECT_EQ(table_->coachNote(), "");
    pressKey(*table_, Qt::Key_O);
    deal("TS TC 6D 9S 3C", 4);
    pressKey(*table_, Qt::Key_H); // the best play
    EXPECT_EQ(table_->coachNote(), "");
    const coach::Summary s = table_->sessionSummary();
    EXPECT_EQ(s.decisions, 2) << "both noted for the summary";
    EXPECT_EQ(s.mistakes.size(), 1u);
}

TEST_F(CoachAtTheTable, TheSwitchIsAButtonWithACheckedState) {
    auto checked = [&] {
        return QAccessible::queryAccessibleInterface(table_->controls().coach)->state().checked;
    };
    EXPECT_FALSE(checked());
    const QImage off = table_->controls().coach->picture().image();
    click(*table_, table_->controls().coach);
    EXPECT_TRUE(coachOn());
    EXPECT_TRUE(checked());
    EXPECT_NE(table_->controls().coach->picture().image(), off) << "the lamp is lit";
    pressKey(*table_, Qt::Key_O);
    EXPECT_FALSE(coachOn());
    EXPECT_FALSE(checked());
}

TEST(CoachSwitch, IsOffAtFirstAndKeptBetweenRuns) {
    const QString organisation = "casino-tests", application = "qorn-coach";
    QFile::remove(ui::WindowPlaces(organisation, application).fileName());
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        ui::WindowPlaces settings(organisation, application);
        EXPECT_EQ(coachOn(), run == 2);
        if (run == 1)
            setCoachOn(true);
    }
    ui::WindowPlaces settings(organisation, application);
    setCoachOn(false);
    QFile::remove(settings.fileName());
}

// Earlier versions kept the switch under "coach/on": a player who had the coach on
// still has it, and the file keeps it under the one key from then on.
TEST(CoachSwitch, AnEarlierVersionsSettingIsKept) {
    const QString organisation = "casino-tests", application = "qorn-coach-former";
    auto file = [&] {
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           organisation, application);
    };
    QFile::remove(file()->fileName());
    file()->setValue("coach/on", true);
    {
        ui::WindowPlaces settings(organisation, application);
        EXPECT_TRUE(coachOn());
    }
    EXPECT_FALSE(file()->contains("coach/on"));
    EXPECT_EQ(file()->value("coach").toString(), "true");
    QFile::remove(file()->fileName());
}

// The summary's figures, from a session of two hands with one mistake and
// 100 credits added.
TEST_F(CoachAtTheTable, TheSummaryOpensByKeyWithTheActualAndTheExpectedResult) {
    deal("TS TC 6D 9S 3C", 4); // stand on 16: lost
    pressKey(*table_, Qt::Key_S);
    click(*table_, table_->controls().side[Credits]);
    deal("TS 7C 9D 8S", 2); // stand on 19 against 15: the dealer draws
    std::string figures;
    modals_.inspect = [&](ui::Window& w) {
        if (auto* summary = qobject_cast<SummaryWindow*>(&w))
            figures = summary->figures->accessibleName().toStdString();
    };
    pressKey(*table_, Qt::Key_R);
    ASSERT_EQ(modals_.windowCaptions.size(), 1u);
    EXPECT_EQ(modals_.windowCaptions[0], "Session summary - ZUNO Video Blackjack");
    const coach::Summary s = table_->sessionSummary();
    EXPECT_EQ(s.hands, 1) << "the second hand is still in play";
    EXPECT_EQ(s.coinsBet, 4);
    EXPECT_EQ(s.actual, -4) << "the 100 credits added are no winnings";
    EXPECT_EQ(figures, "Hands played: 1 (4 coins bet). Decisions: 1. Mistakes: 1. Expected cost "
                       "of the mistakes: " +
                           coach::credits(s.mistakesCost).substr(1) +
                           " credits. Your result: -4 credits. Expected with your play: " +
                           coach::credits(s.expected) + " credits. Expected with the best play: " +
                           coach::credits(s.expectedBest) +
                           " credits. Luck: " + coach::credits(-4 - s.expected) +
                           " credits. The hand in play is not counted.");
}

TEST_F(CoachAtTheTable, QuitShowsTheSummaryOnlyWithTheCoachOn) {
    deal("TS TC 6D 9S 3C", 4);
    pressKey(*table_, Qt::Key_S);
    pressKey(*table_, Qt::Key_Escape);
    EXPECT_TRUE(modals_.windowCaptions.empty()) << "coach off";
    table_.reset(); // the old table lets go of the game before the new one opens
    table_ = std::make_unique<TableWindow>();
    pressKey(*table_, Qt::Key_O);
    deal("TS TC 6D 9S 3C", 4);
    pressKey(*table_, Qt::Key_S);
    pressKey(*table_, Qt::Key_Escape);
    ASSERT_EQ(modals_.windowCaptions.size(), 1u);
    EXPECT_EQ(modals_.windowCaptions[0], "Session summary - ZUNO Video Blackjack");
    EXPECT_FALSE(table_->isVisible()) << "and then the table goes";
}

TEST(SummaryLines, SayEveryFigure) {
    coach::Summary s;
    s.hands = 3;
    s.coinsBet = 1;
    s.decisions = 4;
    s.mistakes.push_back({"Hard 12 against 4", "Hit", "Stand", 2.5, 0.05});
    s.mistakesCost = 0.05;
    s.expected = -0.034;
    s.expectedBest = 0.016;
    s.actual = 2;
    EXPECT_EQ(summaryLines(s, false),
              (std::vector<std::string>{
                  "Hands played: 3 (1 coin bet)", "Decisions: 4", "Mistakes: 1",
                  "Expected cost of the mistakes: 0.05 credits", "Your result: +2 credits",
                  "Expected with your play: -0.03 credits",
                  "Expected with the best play: +0.02 credits", "Luck: +2.03 credits"}));
    s.actual = -12;
    EXPECT_EQ(summaryLines(s, true)[4], "Your result: -12 credits");
    EXPECT_EQ(summaryLines(s, true).back(), "The hand in play is not counted.");
}

} // namespace
} // namespace qorn::testing

namespace qorn::testing {
namespace {

TEST_F(CoachAtTheTable, TheInsuranceQuestionCoversNoCardAndNoSideButtonAtEverySize) {
    ui::startZoom(QSize(100, 60), false); // every zoom fits the test screen
    for (int z : {1, 2}) {
        SCOPED_TRACE(z);
        ui::setZoom(z);
        table_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table_.get()));
        QRect dialog;
        modals_.keys = {{Qt::Key_I, Qt::NoModifier, true}};
        modals_.afterKey = [&](ui::Window& d) { dialog = ui::frameRect(&d); };
        modals_.chips = {0};
        deal("TH AS 9C 5D", 1);
        ASSERT_FALSE(dialog.isNull());
        // In screen pixels: the table's places at its zoom.
        const QPoint client = table_->shownClient()->mapToGlobal(QPoint(0, 0));
        for (const rules::TableCard& c : rules::tableCards(Table)) {
            const QRect card(client + QPoint(c.place.x, c.place.y) * z, QSize(73, 98) * z);
            EXPECT_FALSE(dialog.intersects(card)) << "card at " << c.place.x << "," << c.place.y;
        }
        EXPECT_LT(dialog.right(), client.x() + table_->controls().side[Quit]->x() * z);
        pressKey(*table_, Qt::Key_S); // the hand ends
    }
    ui::setZoom(1);
}

} // namespace
} // namespace qorn::testing
