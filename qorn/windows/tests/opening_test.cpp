// The opening screen: its click rectangle, the caption cycle, the way to the
// table and back, About and Help; and the program's start-up values.
#include "fresh_windows.h"
#include "modal_helper.h"

#include "about/about_window.h"
#include "about/maker.h"
#include "qorn/opening_window.h"
#include "qorn/program.h"
#include "qorn/table_window.h"
#include "rules/state.h"
#include "ui/help.h"
#include "ui/places.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace qorn::testing {
namespace {

// Tests the opening screen and the program's start-up values. Each TEST_F works on the opening_
// and modals_ members that FreshOpening provides, and drives them by clicks, timer ticks and side
// buttons, then reads the state back. The parameterised suite probes overTheCards directly at the
// edges of its rectangle. Two plain TESTs call startUp themselves: one runs it twice over a
// WindowPlaces store to check that window positions carry over, and one checks the program-wide
// values it sets.
class OpeningTest : public FreshOpening {};

// One probe point for overTheCards, with the answer expected there. The name becomes the suffix of
// the test's name through the lambda at the end of the instantiation.
struct ClickRow {
    const char* name;
    int x, y;
    bool opens;
};

class CardRectangle : public ::testing::TestWithParam<ClickRow> {};

TEST_P(CardRectangle, OnlyTheCardsOpenTheTable) {
    EXPECT_EQ(overTheCards(GetParam().x, GetParam().y), GetParam().opens);
}

// The rows bracket each corner of the rectangle by one pixel. x 74 and 175 and y 25 and 124 are
// inside, while 73, 176, 24 and 125 are not, so both ends of each range count as inside.
INSTANTIATE_TEST_SUITE_P(Edges, CardRectangle,
                         ::testing::Values(ClickRow{"right_of_the_ace", 170, 60, true},
                                           ClickRow{"on_the_jack_only", 60, 60, false},
                                           ClickRow{"top_left_corner", 74, 25, true},
                                           ClickRow{"left_of_the_corner", 73, 25, false},
                                           ClickRow{"above_the_corner", 74, 24, false},
                                           ClickRow{"bottom_right_corner", 175, 124, true},
                                           ClickRow{"right_of_the_corner", 176, 124, false},
                                           ClickRow{"below_the_corner", 175, 125, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(OpeningTest, AClickRightOfTheAceOpensTheTableAndOneOnTheJackDoesNot) {
    // (60,60) lies left of x 74, so it misses the rectangle. The screen stays up and no table is
    // made.
    pressAt(*opening_, Qt::LeftButton, 60, 60);
    EXPECT_EQ(opening_->table(), nullptr);
    EXPECT_TRUE(opening_->isVisible());
    // The right button at (170,60) is inside the rectangle, which shows that the button pressed
    // does not matter.
    pressAt(*opening_, Qt::RightButton, 170, 60);
    ASSERT_NE(opening_->table(), nullptr) << "any mouse button opens it";
    EXPECT_FALSE(opening_->isVisible());
    EXPECT_TRUE(opening_->table()->isVisible());
}

TEST_F(OpeningTest, CaptionCyclesThroughFourTextsEveryTwoSeconds) {
    const std::string maker = about::makerName();
    // There are five entries for four texts: the fifth repeats the first, which checks that the
    // cycle wraps after the fourth tick.
    const std::string expected[5] = {
        maker + "\r\nPresents",
        "ZUNO Video Blackjack\r\nfor Windows",
        about::captionNotice() + "\r\nby " + maker,
        "To Play\r\nClick on Cards",
        maker + "\r\nPresents",
    };
    EXPECT_EQ(opening_->captionTimer.interval(), 2000);
    EXPECT_TRUE(opening_->captionTimer.isEnabled());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(opening_->caption(), expected[i]) << "after " << i << " ticks";
        // fire() advances the caption as one tick of the 2000 ms timer would, so the test never
        // waits on the clock.
        opening_->captionTimer.fire();
    }
    // After the five ticks the cycle is at 5 mod 4 = 1, the second text. The label shows it with
    // "\n" where the caption holds "\r\n".
    EXPECT_EQ(opening_->captionLabel->text(), "ZUNO Video Blackjack\nfor Windows")
        << "shown on two lines";
    // A text outside the cycle comes back unchanged, not as the first text.
    EXPECT_EQ(nextCaption("Something else"), "Something else");
}

TEST_F(OpeningTest, QuitOnTheTableBringsTheScreenBackWithTheCreditsKept) {
    opening_->openTable();
    TableWindow* table = opening_->table();
    // The Credits click comes before Quit. The credits read after a new table opens show that its
    // effect outlived the closed table.
    click(*table, table->controls().side[Credits]);
    click(*table, table->controls().side[Quit]);
    QApplication::processEvents(); // the closed table is deleted
    EXPECT_TRUE(opening_->isVisible());
    // table() is only null once the deferred deletion has run.
    EXPECT_EQ(opening_->table(), nullptr);
    // One tick after coming back gives the second text, so the timer still drives the caption and
    // its place in the cycle was not lost.
    opening_->captionTimer.fire();
    EXPECT_EQ(opening_->caption(), "ZUNO Video Blackjack\r\nfor Windows") << "the cycle goes on";
    opening_->openTable();
    EXPECT_EQ(opening_->table()->controls().credits->text(), "Credits: 200");
    EXPECT_EQ(opening_->table()->controls().coinsIn->text(), "Coins In: 0");
}

TEST(Places, OpeningAndTableOpenWhereTheyWereLeftInTheLastRun) {
    QuietProgram quiet;
    ModalAnswerer modals;
    // Run 1 moves both windows to these points and quits. Run 2 builds fresh state and fresh
    // windows and expects them at the same points, so the places must survive through the store
    // named below.
    const QPoint openingLeft(41, 52), tableLeft(163, 74);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        ui::WindowPlaces places("casino-tests", "qorn-places");
        // The state is reset and startUp is called in each run, so both runs begin as a fresh
        // program start.
        rules::resetProgramState();
        rules::resetTableState();
        startUp();
        Opening opening;
        opening.show();
        // The window must be exposed before it is moved or its position read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&opening));
        if (run == 1)
            opening.moveTo(openingLeft.x(), openingLeft.y());
        else
            EXPECT_EQ(opening.position(), openingLeft);
        opening.openTable();
        TableWindow* table = opening.table();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table));
        if (run == 1)
            table->moveTo(tableLeft.x(), tableLeft.y());
        else
            EXPECT_EQ(table->position(), tableLeft);
        click(*table, table->controls().side[Quit]);
        QApplication::processEvents(); // the closed table is deleted
        opening.hide();
    }
    // The store's file is removed, so a later run of the test starts again with no places kept.
    QFile::remove(ui::WindowPlaces("casino-tests", "qorn-places").fileName());
}

TEST_F(OpeningTest, AboutShowsTheProgramTitleInEightPointType) {
    std::string title;
    int pixelSize = 0;
    // Only the About window is read here; any other modal window passes untouched.
    modals_.inspect = [&](ui::Window& w) {
        if (auto* about = qobject_cast<about::AboutWindow*>(&w)) {
            title = about->title()->text();
            pixelSize = about->title()->font().pixelSize();
        }
    };
    // The side buttons are indexed in this file as 0 Help, 1 About, 2 the catalog and 3 Quit.
    click(*opening_, opening_->sideButtons[1]);
    ASSERT_EQ(modals_.windowCaptions.size(), 1u);
    EXPECT_EQ(modals_.windowCaptions[0], "About ZUNO Video Blackjack for Windows 95");
    EXPECT_EQ(title, "ZUNO Video Blackjack 4.1");
    // 8 points at 96 dots per inch is 8 × 96 / 72 ≈ 10.67, which gives 11 pixels.
    EXPECT_EQ(pixelSize, 11) << "8 points at 96 dots per inch";
}

TEST_F(OpeningTest, CatalogOpensAndQuitClosesTheScreen) {
    click(*opening_, opening_->sideButtons[2]);
    EXPECT_EQ(modals_.windowCaptions.size(), 1u);
    click(*opening_, opening_->sideButtons[3]);
    EXPECT_FALSE(opening_->isVisible());
}

TEST_F(OpeningTest, HelpOpensTheGuideAtTheProgramTopic) {
    click(*opening_, opening_->sideButtons[0]);
    EXPECT_EQ(opening_->helpContext(), 41002);
    const std::string url = ui::helpWindowUrl();
    // The topic in the URL is only checked when the guide file is present.
    if (core::fileExists(ui::helpFile())) {
        EXPECT_NE(url.find("QORN.html#topic-41002"), std::string::npos) << url;
    }
}

TEST(StartUp, SetsTheProgramWideState) {
    rules::resetProgramState();
    // Credits and SoundOn are set away from what startUp gives, so the expectations show that
    // startUp overwrites them.
    rules::Program.Credits = 5;
    rules::Program.SoundOn = 0;
    startUp();
    EXPECT_EQ(rules::Program.Credits, 100);
    EXPECT_EQ(rules::Program.SoundOn, 1);
    EXPECT_EQ(rules::Program.ShoeSize, 104);
    EXPECT_FALSE(AppPath.empty());
    // AppPath has no trailing '/', and the help file is QORN.html joined to it with pathIn.
    EXPECT_NE(AppPath.back(), '/');
    EXPECT_EQ(ui::helpFile(), core::pathIn(AppPath, "QORN.html"));
    EXPECT_EQ(ProgramName + " " + ProgramVersion, "ZUNO Video Blackjack 4.1");
    // rfind(text, 0) == 0 checks that the blurb starts with this text.
    EXPECT_EQ(ProgramBlurb.rfind("ZUNO Video Blackjack is a very ZUNOistic video blackjack "
                                 "machine game (like the ones in casinos).\r\n\r\nYou will "
                                 "enjoy the card designs and comfortable user interface.\r\n\r\n",
                                 0),
              0u);
    EXPECT_NE(ProgramBlurb.find(about::ownershipNotice()), std::string::npos);
}

} // namespace
} // namespace qorn::testing
