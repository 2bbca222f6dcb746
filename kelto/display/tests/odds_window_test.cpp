// Odds and Returns: which wager it opens at, how the player's game is measured
// against the band, and the window's keys, controls and chart.
#include "display/drawing.h"
#include "display/odds_window.h"
#include "engine/machine_state.h"
#include "engine/options.h"
#include "machine_fixture.h"
#include "par/par.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace display;
using engine::machineState;

namespace {

// A machine at 25 cents holding `wager` and `last` coins.
void wagers(int wager, int last) {
    auto& m = machineState();
    m.Wager = m.CoinValue * wager;
    m.LastWager = m.CoinValue * last;
}

class OddsWindowTest : public MachineFixture {};

} // namespace

TEST_F(OddsWindowTest, OpensAtTheCoinsBetOrLastBet) {
    struct Case {
        const char* name;
        int wager, last, coins;
    } cases[] = {
        {"coins on the table", 13, 5, 13},
        {"nothing on the table: the last wager", 0, 5, 5},
        {"no wager ever: one coin a line", 0, 0, 8},
    };
    for (const auto& c : cases) {
        wagers(c.wager, c.last);
        EXPECT_EQ(wagerCoins(machineState()), c.coins) << c.name;
    }
    machineState().CoinValue = 0.1;
    machineState().Wager = 6.4;
    EXPECT_EQ(wagerCoins(machineState()), 64) << "64 dimes";
}

// The statistics count a bet before its spin; the window counts only what was played,
// and leaves the card game out of what the machine paid.
TEST_F(OddsWindowTest, MeasuresThePlayedSpinsOnly) {
    auto& m = machineState();
    const GameSoFar none = playedSoFar(m, 13);
    EXPECT_FALSE(none.machineReturn);
    // Four spins of 13 coins at 25 cents paid back $11.50; 13 more coins are on the table.
    m.TotalBets = 5 * 3.25;
    m.Wager = 3.25;
    m.Credits = 1000 - 5 * 3.25 + 11.50;
    GameSoFar four = playedSoFar(m, 13);
    EXPECT_DOUBLE_EQ(four.spins, 4);
    ASSERT_TRUE(four.machineReturn);
    EXPECT_DOUBLE_EQ(*four.machineReturn, 11.50 / 13.00);
    // Doubling a win at the card game and winning adds to the credits, not to what
    // the machine paid.
    m.Credits += 5;
    m.CardGameNet = 5;
    EXPECT_DOUBLE_EQ(*playedSoFar(m, 13).machineReturn, 11.50 / 13.00);
    // Measured in spins of another wager: twice the coins, half the spins.
    EXPECT_DOUBLE_EQ(playedSoFar(m, 26).spins, 2);
}

TEST_F(OddsWindowTest, TellsWhereTheGameStandsAgainstTheBand) {
    auto& m = machineState();
    const par::Sheet sheet = par::compute(8);
    const double spins = 100000;
    const par::Band band = par::returnBand(sheet, spins);
    struct Case {
        const char* name;
        double played;
        const char* says;
    } cases[] = {
        {"lucky", band.high + 0.01, "above"},
        {"as expected", sheet.totalReturn, "inside"},
        {"unlucky", band.low - 0.01, "below"},
    };
    for (const auto& c : cases) {
        wagers(0, 8);
        m.TotalBets = 2.0 * spins; // 8 coins at 25 cents
        m.CreditsIn = 1000;
        m.Credits = 1000 - m.TotalBets + m.TotalBets.dollars() * c.played;
        OddsWindow w;
        ASSERT_EQ(w.gameLines().size(), 3u);
        EXPECT_NE(w.gameLines()[2].find(c.says), std::string::npos)
            << c.name << ": " << w.gameLines()[2];
        EXPECT_NE(w.gameLines()[0].find("100,000 spins"), std::string::npos) << w.gameLines()[0];
    }
}

TEST_F(OddsWindowTest, KeysStepTheCoinsAndEscapeCloses) {
    wagers(13, 0);
    OddsWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.coins(), 13);
    EXPECT_EQ(w.figures()[0],
              std::make_pair(std::string("Return to player"), std::string("110.44%")));
    QTest::keyClick(w.windowHandle(), Qt::Key_Plus);
    EXPECT_EQ(w.coins(), 14);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(w.windowHandle(), Qt::Key_Minus);
    EXPECT_EQ(w.coins(), 1) << "never below one coin";
    EXPECT_FALSE(w.fewerButton()->isEnabled());
    w.setCoins(64);
    EXPECT_FALSE(w.moreButton()->isEnabled());
    EXPECT_EQ(w.figures()[0].second, "102.19%");
    w.setCoins(8); // the pool's exact share, 16.875%, as kelto-par prints it
    const auto figures = w.figures();
    EXPECT_NE(std::find(figures.begin(), figures.end(),
                        std::make_pair(std::string("bonus pool"), std::string("16.88%"))),
              figures.end());
    QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// Every control has a name a screen reader can say, the Tab key reaches each of
// them, and the figures drawn on the window are also its description.
TEST_F(OddsWindowTest, ControlsAreNamedAndReachableByKeyboard) {
    wagers(8, 0);
    OddsWindow w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Three presses of Tab go round the three buttons and nowhere else.
    std::vector<QWidget*> reached;
    for (int i = 0; i < 3; ++i) {
        reached.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), reached[0]);
    for (ui::Button* b : {w.fewerButton(), w.moreButton(), w.closeButton()}) {
        EXPECT_FALSE(b->accessibleName().isEmpty()) << b->text().toStdString();
        EXPECT_NE(std::find(reached.begin(), reached.end(), b), reached.end())
            << b->text().toStdString() << " is not reached by Tab";
    }
    const std::string description = w.client()->accessibleDescription().toStdString();
    for (const auto& [caption, value] : w.figures())
        EXPECT_NE(description.find(caption + ": " + value), std::string::npos) << caption;
}

TEST_F(OddsWindowTest, ChartsDrawTheSheet) {
    wagers(13, 0);
    OddsWindow w;
    w.grab();
    const raster::Picture& s = w.surface();
    // The longest bar (the free spins, at 13 coins) fills its whole track.
    const par::Sheet& sheet = w.sheet();
    ASSERT_GT(sheet.freeSpinReturn, sheet.classReturn[5]);
    int longest = 0;
    for (int x = 300; x < s.width(); ++x)
        for (int y = 350; y < 420; ++y)
            if (s.pixel(x, y) == paletteColour(11))
                longest = std::max(longest, x);
    EXPECT_EQ(longest, 646 - 64);
    // The machine's long-run return is a yellow line across the game chart.
    int yellow = 0;
    for (int y = 290; y < 400; ++y)
        if (s.pixel(150, y) == paletteColour(14))
            ++yellow;
    EXPECT_EQ(yellow, 1);
}
