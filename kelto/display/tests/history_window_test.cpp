// History: the band against the odds tool's own figures, the chart of a fixed session
// against its reference pictures at 1x and 2x, the figures a screen reader is given,
// and the window following the play.
#include "display/history_window.h"
#include "engine/machine_state.h"
#include "history/session_history.h"
#include "machine_fixture.h"
#include "par/par.h"
#include "reference_picture.h"
#include "zoom_check.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

using namespace display;
using engine::Money;

namespace {

constexpr std::int64_t kStart = 1'765'743'464;

class HistoryWindowTest : public MachineFixture {
  protected:
    std::int64_t now_ = kStart;
    history::SessionHistory history_{[this] { return now_; }};
};

// A session of `spins` paid spins of $2 (8 coins at 25 cents) drawn from a seeded
// generator: mostly losses and small wins, now and then free spins, card games (won
// and lost), the pool rising and once won, and $500 borrowed halfway.
void playFixture(history::SessionHistory& h, int spins) {
    std::mt19937 draws(20261214); // its sequence is fixed by the standard
    Money credits = 1000;
    for (int i = 0; i < spins; ++i) {
        engine::PaidSpin s;
        s.wager = 2;
        const std::uint32_t r = draws() % 100;
        s.paid = r < 40 ? Money(0) : r < 70 ? Money(0.75) : r < 85 ? Money(1.5) : Money(4.5);
        if (r % 9 == 0) {
            s.freeSpins = 3;
            s.paid += 7.5;
        }
        if (r % 13 == 5) {
            s.cardGamesLost = 1;
            s.doublesLost = 1;
            s.paid = 0;
        }
        if (r % 17 == 3) {
            s.cardGamesWon = 1;
            s.doublesWon = 2;
            s.paid = s.paid * 4;
        }
        s.poolRose = r % 5 == 1;
        if (i == spins * 3 / 4) {
            s.poolWon = true;
            s.paid += 27;
        }
        if (i == spins / 2)
            credits += 500;
        credits += s.paid - s.wager;
        s.creditsAfter = credits;
        h.paidSpinSettled(s);
    }
}

} // namespace

// The band in credits at 25 cents a coin, from the bands kelto-par prints for 1,000 and
// 100,000 paid spins (its percentages have two decimals: hence the tolerance).
TEST_F(HistoryWindowTest, BandIsTheOddsToolsBandInCredits) {
    struct Case {
        const char* name;
        int coins;
        double spins;
        double base;
        double low, high; // kelto-par --coins N
    } cases[] = {
        {"8 coins, 1,000 spins", 8, 1000, 1000, 1.0482, 1.2909},
        {"8 coins, 100,000 spins", 8, 100000, 1000, 1.1574, 1.1817},
        {"1 coin, 1,000 spins", 1, 1000, 1000, 0.5768, 1.0553},
        {"64 coins, 100,000 spins, $500 borrowed", 64, 100000, 1500, 1.0103, 1.0335},
    };
    for (const auto& c : cases) {
        const Money wager = Money(0.25) * c.coins;
        const double wagered = wager.dollars() * c.spins;
        const CreditsBand band =
            creditsBand(par::compute(c.coins), wager, Money(c.base), Money(wagered));
        const double tolerance = wagered * 0.00005 + 0.01;
        EXPECT_NEAR(band.low, c.base + wagered * (c.low - 1), tolerance) << c.name;
        EXPECT_NEAR(band.high, c.base + wagered * (c.high - 1), tolerance) << c.name;
    }
}

TEST_F(HistoryWindowTest, ChartMatchesItsReferencesAtOneAndTwoTimes) {
    playFixture(history_, 60);
    now_ += 1234;
    HistoryWindow w(history_);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QString folder = QStringLiteral(KELTO_DISPLAY_REFERENCES);
    EXPECT_EQ(uitest::matchesReference(w.repaintedPicture(), folder + "/history-1x.png"), "");
    w.setZoom(2);
    EXPECT_EQ(uitest::matchesReference(uitest::shownPicture(w), folder + "/history-2x.png"), "");
    EXPECT_EQ(uitest::zoomsExactly(w), "");
}

TEST_F(HistoryWindowTest, FiguresAreWrittenAndTold) {
    playFixture(history_, 60);
    now_ += 3725;
    HistoryWindow w(history_);
    const FigureRows& f = w.figures();
    ASSERT_EQ(f.size(), 8u);
    EXPECT_EQ(f[0], std::make_pair(std::string("Spins"), std::string("60")));
    EXPECT_EQ(f[1], std::make_pair(std::string("Time played"), std::string("1:02:05")));
    EXPECT_EQ(f[5], std::make_pair(std::string("Pools won"), std::string("1")));
    const history::Figures sums = history_.figures();
    EXPECT_EQ(f[2].second.substr(0, 1), sums.net < 0 ? "-" : "+");
    const std::string told = w.client()->accessibleDescription().toStdString();
    for (const auto& [caption, value] : f)
        EXPECT_NE(told.find(caption + ": " + value + "."), std::string::npos) << caption;
    EXPECT_NE(told.find("after 60 spins; 9 players in 10 betting 8 coins would have $"),
              std::string::npos)
        << told;
}

// The window stays open beside the machine and draws each new spin and a new game.
TEST_F(HistoryWindowTest, FollowsThePlay) {
    HistoryWindow w(history_);
    history_.onChanged = [&w] { w.followPlay(); };
    EXPECT_EQ(w.figures()[0].second, "0");
    playFixture(history_, 3);
    EXPECT_EQ(w.figures()[0].second, "3");
    const QImage three = w.repaintedPicture();
    playFixture(history_, 1);
    EXPECT_NE(w.repaintedPicture(), three);
    history_.begin(1000);
    EXPECT_EQ(w.figures()[0].second, "0");
    EXPECT_NE(w.client()->accessibleDescription().toStdString().find("No spins yet"),
              std::string::npos);
}

// The record view's bars are the last sessions in their order; the best are by net result.
TEST_F(HistoryWindowTest, RecordViewPicksTheLastAndTheBestSessions) {
    record::Record r;
    const std::int64_t nets[] = {-500, 1250, 0, 300, -20};
    for (std::size_t i = 0; i < std::size(nets); ++i) {
        record::Session s;
        s.began = kStart + std::int64_t(i) * 86400;
        s.plays = 10;
        s.moneyIn = 2000;
        s.moneyOut = 2000 + nets[i];
        s.seconds = 3600 + 61;
        s.name = i % 2 ? "Friday night at the casino" : "";
        r.sessions.push_back(s);
    }
    // Two more of a saved game, folded into a month's totals: they count in the whole.
    record::MonthTotals folded;
    folded.name = "Friday night at the casino";
    record::Session old;
    old.moneyIn = 100;
    folded.add(old);
    folded.add(old);
    r.months.push_back(folded);
    const auto last = lastSessions(r, 3);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0].net(), 0);
    EXPECT_EQ(last[2].net(), -20);
    const auto best = bestSessions(r, 2);
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0].net(), 1250);
    EXPECT_EQ(best[1].net(), 300);
    EXPECT_EQ(sessionLine(best[0]), "2025-12-15  10 spins  1:01:01  +$12.50");
    EXPECT_EQ(sessionLine(r.sessions[0]), "2025-12-14  10 spins  1:01:01  -$5.00");

    HistoryWindow w(history_);
    w.readRecord = [&r] { return record::Loaded{record::State::Fine, r, "", "", ""}; };
    w.showRecord(true);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(uitest::zoomsExactly(w), "");
    const std::string told = w.client()->accessibleDescription().toStdString();
    EXPECT_NE(told.find("Your record: 7 sessions, net +$8.30."), std::string::npos) << told;
    EXPECT_NE(told.find("By saved game: Friday night at...  4 sessions  +$13.50. Unnamed games  "
                        "3 sessions  -$5.20."),
              std::string::npos)
        << told;
    EXPECT_NE(told.find("Best sessions: 2025-12-15  10 spins  1:01:01  +$12.50."),
              std::string::npos)
        << told;
}
