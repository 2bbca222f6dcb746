// The session history of a scripted game: every paid spin's point with its marks, the
// figures, and the session it hands to the record when a game ends.
#include "engine/cycle.h"
#include "engine/game.h"
#include "engine/game_record.h"
#include "engine/machine_state.h"
#include "engine/options.h"
#include "engine/settle.h"
#include "history/session_csv.h"
#include "history/session_history.h"
#include "machine_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Money;
using engine::PaidSpin;
using history::SessionHistory;

namespace {

constexpr double kAllLemons = (15 + 0.5) / 20;
constexpr double kFreeSpinBlanks = (0 + 14 + 0.5) / 20;
constexpr std::int64_t kStartTime = 1'765'743'464;

class SessionHistoryTest : public enginetest::MachineTest {
  protected:
    void SetUp() override {
        MachineTest::SetUp();
        history_.onEnded = [this](const record::Session& s) { ended_.push_back(s); };
        engine::setPlayListener(&history_);
        random_.setFallback(kAllLemons);
    }
    void TearDown() override {
        engine::setPlayListener(nullptr);
        MachineTest::TearDown();
    }
    // The card game played on a win from the Payoffs window: `wins` guesses won, then a
    // guess lost or Take.
    void playCardGame(int wins, bool thenLose) {
        view_.onPayoffs = [wins, thenLose] {
            engine::stakeOnCardGame();
            for (int i = 0; i < wins; ++i)
                engine::doubleCardGameStake();
            if (thenLose)
                engine::loseCardGameStake();
            engine::takeCardGameWin(); // Take, or OK after the loss
        };
    }
    // A spin of the last wager showing `grid`.
    void spin(const std::string& grid) {
        scriptGrid(grid);
        engine::MachineButtonClick(0);
        view_.onPayoffs = nullptr;
        random_.setFallback(kAllLemons);
    }

    std::int64_t now_ = kStartTime;
    SessionHistory history_{[this] { return now_; }};
    std::vector<record::Session> ended_;
};

const char* const kLemons = "Lemon Lemon Lemon / Lemon Lemon Lemon / Lemon Lemon Lemon";

PaidSpin paid(double credits, double pay) {
    PaidSpin s;
    s.creditsAfter = credits;
    s.wager = 2;
    s.paid = pay;
    return s;
}

} // namespace

// Eight coins at 25 cents: a dry spin, a win lost at the card game (the Star also
// fills the pool), another dry spin, a win doubled and taken, three free spins, and
// the pool won.
TEST_F(SessionHistoryTest, KeepsEveryPaidSpinWithItsMarks) {
    auto& m = engine::machineState();
    engine::MachineButtonClick(2); // eight coins: the bet that spins only at 64
    spin(kLemons);
    playCardGame(2, true);
    spin("Star Lemon Lemon / Lemon Lemon Lemon / Lemon Lemon Lemon");
    spin(kLemons);
    playCardGame(1, false);
    spin("Cherries Lemon Lemon / Lemon Lemon Lemon / Lemon Lemon Lemon");
    m.BonusNeedA = 0;
    m.BonusNeedC = 0;
    m.BonusNeedB = 1;
    random_.setFallback(kFreeSpinBlanks);
    scriptGrid("Grapes Grapes Grapes / Lemon Lemon Lemon / Lemon Lemon Lemon");
    engine::MachineButtonClick(0);
    random_.setFallback(kAllLemons);
    m.PoolNeed = 1;
    spin("Bolt Bolt Bolt / Lemon Lemon Lemon / Lemon Lemon Lemon");

    std::vector<PaidSpin> expected = {
        paid(998, 0),       paid(996, 0),    paid(994, 0),
        paid(993.50, 1.50), paid(994.50, 3), paid(997.75, 5.25),
    };
    // The Star's one-coin lines pay 75 cents, doubled twice, then lost.
    expected[1].poolRose = true;
    expected[1].doublesWon = 2;
    expected[1].doublesLost = 1;
    expected[1].cardGamesLost = 1;
    expected[3].doublesWon = 1;
    expected[3].cardGamesWon = 1;
    expected[4].freeSpins = 3;  // the grapes line pays 12 coins; the blanks nothing
    expected[5].poolWon = true; // 18 coins for the bolts and the pool's 75 cents
    ASSERT_EQ(history_.points().size(), expected.size());
    Money wagered, net;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const history::Point& p = history_.points()[i];
        EXPECT_EQ(p.spin, expected[i])
            << "spin " << i + 1 << ": credits " << p.spin.creditsAfter.dollars() << " paid "
            << p.spin.paid.dollars();
        wagered += 2;
        net += expected[i].paid - 2;
        EXPECT_EQ(p.wagered, wagered) << "spin " << i + 1;
        EXPECT_EQ(p.net, net) << "spin " << i + 1;
        EXPECT_EQ(p.base(), 1000) << "no credits borrowed";
    }
    EXPECT_EQ(m.Credits, 997.75);

    now_ += 754;
    history::Figures f;
    f.spins = 6;
    f.seconds = 754;
    f.net = -2.25;
    f.biggestWin = 3.25;
    f.longestDryRun = 3;
    f.poolsWon = 1;
    f.freeSpinRuns = 1;
    f.doublesWon = 3;
    f.doublesLost = 1;
    EXPECT_EQ(history_.figures(), f);
}

TEST_F(SessionHistoryTest, NewGameAndLoadEndTheSessionForTheRecord) {
    engine::MachineButtonClick(2);
    spin("Cherries Lemon Lemon / Lemon Lemon Lemon / Lemon Lemon Lemon");
    spin(kLemons);
    now_ += 90;
    engine::NewGame();
    ASSERT_EQ(ended_.size(), 1u);
    const record::Session& s = ended_[0];
    EXPECT_EQ(s.kind, record::kPlay);
    EXPECT_EQ(s.began, kStartTime);
    EXPECT_EQ(s.seconds, 90);
    EXPECT_EQ(s.plays, 2);
    EXPECT_EQ(s.moneyIn, 400);
    EXPECT_EQ(s.moneyOut, 75);
    EXPECT_EQ(s.biggestWin, 0) << "75 cents back on a $2 wager is no gain";
    EXPECT_TRUE(history_.points().empty());
    EXPECT_EQ(history_.startCredits(), 1000);

    // A game without a paid spin is no session; a loaded game starts at its credits.
    engine::GameRecord saved;
    saved.Credits = 431.25;
    saved.LastWager = 2;
    engine::restoreGame(saved);
    EXPECT_EQ(ended_.size(), 1u);
    EXPECT_EQ(history_.startCredits(), 431.25);
    history_.setName("Friday");
    spin(kLemons);
    ASSERT_EQ(history_.points().size(), 1u);
    EXPECT_EQ(history_.points().back().spin.creditsAfter, 429.25);
    now_ += 30;
    const auto last = history_.end();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->name, "Friday");
    EXPECT_EQ(last->seconds, 30);
    EXPECT_EQ(ended_.size(), 2u);
    EXPECT_FALSE(history_.end()) << "ended once";
}

// Credits that came from the bank raise the line the band is drawn from, not the net.
TEST_F(SessionHistoryTest, BorrowedCreditsMoveTheBaseOnly) {
    engine::MachineButtonClick(2);
    spin(kLemons);
    ASSERT_TRUE(engine::borrow(1)); // $500
    spin(kLemons);
    const auto& p = history_.points();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].base(), 1000);
    EXPECT_EQ(p[1].base(), 1500);
    EXPECT_EQ(p[1].net, -4);
}

// The export: one row per paid spin, money as the record's CSV writes it.
TEST_F(SessionHistoryTest, ExportsOneRowPerPaidSpin) {
    engine::MachineButtonClick(2);
    spin(kLemons);
    playCardGame(1, false);
    spin("Cherries Lemon Lemon / Lemon Lemon Lemon / Lemon Lemon Lemon");
    EXPECT_EQ(record::csvText(history::spinCsvHeader(), history::spinCsvRows(history_)),
              "spin,wager,paid,net,credits,free spins,doubles won,doubles lost,card game,"
              "pool rose,pool won\r\n"
              "1,2.00,0.00,-2.00,998.00,0,0,0,,,\r\n"
              "2,2.00,1.50,-2.50,997.50,0,1,0,won,,\r\n");
}
