// The History window: a fixture session from stacked shoes drawn exactly as its
// reference pictures at one and two times (run with --update to draw them anew),
// told in words to screen readers, and following the play at the table.
#include "fake_table.h"
#include "modal_helper.h"

#include "history/session_history.h"
#include "qorn/history_window.h"
#include "qorn/opening_window.h"
#include "qorn/preferences.h"
#include "qorn/program.h"
#include "qorn/table_window.h"
#include "reference_picture.h"
#include "rules/blackjack.h"
#include "rules/state.h"
#include "ui/zoom.h"
#include "zoom_check.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace qorn::testing {
namespace {

using rules::Table;

// One hand of the fixture session: the three card strings go to dealHand as they stand, the action
// letters are replayed in order, and the coach's verdicts are noted after them.
struct FixtureHand {
    const char* player;
    const char* dealer;
    const char* later;
    const char* actions; // H hit, S stand, D double, P split
    int decisions;       // judged by the coach
    double mistakeCost;  // one of them a mistake of this cost, when above 0
};

// Ten hands of 4 coins from 100 credits, 40 seconds each, with the coach's verdicts set.
const FixtureHand kFixture[] = {
    {"AS KD", "9H 7C", "", "", 0, 0},    {"6C 5D", "9H 7C", "TS 9S", "D", 1, 0},
    {"TC 7D", "9H TC", "", "S", 1, 0},   {"8C 8D", "TH 7C", "TS 5S", "PSS", 3, 0.62},
    {"TC 6D", "9H 7C", "9S", "H", 1, 0}, {"TC 2D", "6H TC", "KS", "H", 1, 0.55},
    {"9C 9D", "7H TC", "", "S", 1, 0},   {"5C 6D", "TH 8C", "9S", "D", 1, 0},
    {"TC 8D", "9H 9C", "", "S", 1, 0},   {"AC QD", "TH 9C", "", "", 0, 0},
};

// The path is built from QORN_SOURCE_DIR, so the pictures are read from the source tree; zoom 2
// gives .../references/history-2x.png.
QString referencePath(int zoom) {
    return QStringLiteral(QORN_SOURCE_DIR "/qorn/windows/tests/references/history-%1x.png")
        .arg(zoom);
}

class HistoryPicture : public rules::testing::TableTest {
  protected:
    void SetUp() override {
        rules::testing::TableTest::SetUp();
        startUp();
        ui::startZoom(QSize(100, 60), false); // every zoom fits the test screen
        ui::setZoom(1);
        // The session takes its starting credits before any hand is dealt, so every figure is
        // measured from the credits held then; each hand of 4 coins then settles through play().
        session_.begin(rules::Program.Credits);
        for (const FixtureHand& hand : kFixture)
            play(hand);
    }
    void TearDown() override {
        // ui::setZoom is a free call whose zoom outlives the test, so it goes back to the 1 that
        // SetUp set.
        ui::setZoom(1);
        rules::testing::TableTest::TearDown();
    }

    void play(const FixtureHand& hand) {
        dealHand(hand.player, hand.dealer, hand.later, 4);
        // Letters other than H, S, D and P are skipped; an empty string plays nothing, as for the
        // two blackjacks, which are already settled after the deal.
        for (const char* a = hand.actions; *a != 0; ++a) {
            if (*a == 'H')
                rules::Hit();
            else if (*a == 'S')
                rules::Stand();
            else if (*a == 'D')
                rules::DoubleDown();
            else if (*a == 'P')
                rules::SplitPair();
        }
        // Only the first decision of a hand can be the mistake: hand 4 notes three decisions, the
        // first costing 0.62. Over the fixture that makes 10 decisions with 2 mistakes (hands 4
        // and 6), so 80% accuracy and a cost of 0.62 + 0.55 = 1.17.
        for (int i = 0; i < hand.decisions; ++i) {
            const bool mistake = hand.mistakeCost > 0 && i == 0;
            session_.noteDecision(mistake, mistake ? hand.mistakeCost : 0);
        }
        // The fake clock moves after the play and before the hand is added, so hand n ends at n ×
        // 40 s: hand 4 at 160, and ten hands at 400 s, read out as 6 min 40 s.
        now_ += 40;
        // Each fixture hand must be settled by its own letters before it is added; the player's
        // cards name the hand that failed.
        ASSERT_EQ(Table.HandActive, 0) << hand.player;
        session_.addHand(view_.settled.back());
    }

    // What the window shows of the charts and figures at `zoom`, in screen pixels.
    QImage picture(HistoryWindow& w, int zoom) {
        w.setZoom(zoom);
        const QRect area = HistoryWindow::paintedArea();
        // paintedArea is in unzoomed pixels, so both its corner and its size are scaled: at zoom 2
        // a 10×10 area at (3, 4) is cut out as 20×20 at (6, 8).
        return uitest::shownPicture(w).copy(QRect(area.topLeft() * zoom, area.size() * zoom));
    }

    // Declared before session_, so it is initialized before the session's clock lambda can read
    // it; play() moves time only through this value.
    std::int64_t now_ = 1'765'000'000;
    history::SessionHistory session_{[this] { return now_; }};
};

TEST_F(HistoryPicture, TheFixtureSessionIsDrawnAsItsReferenceAtOneAndTwoTimes) {
    HistoryWindow w(session_);
    w.show();
    for (int zoom : {1, 2}) {
        SCOPED_TRACE(std::to_string(zoom) + "x");
        EXPECT_EQ(uitest::matchesReference(picture(w, zoom), referencePath(zoom)), "")
            << "run qorn_windows_test --update when the change is meant";
    }
}

TEST_F(HistoryPicture, EveryZoomIsThePlainPictureEnlarged) {
    HistoryWindow w(session_);
    w.show();
    EXPECT_EQ(uitest::zoomsExactly(w), "");
}

TEST_F(HistoryPicture, ScreenReadersAreToldTheChartsAndTheFiguresAsATable) {
    HistoryWindow w(session_);
    EXPECT_EQ(w.chartReadout->value(),
              "Credits from 100 at the start to 124 after hand 10, lowest 100, highest 124. "
              "Blackjacks at hands 1 and 10. Doubles at hands 2 and 8. Splits at hands 4.");
    EXPECT_EQ(w.coachReadout->value(), "Accuracy 80% of 10 decisions, 2 mistakes; expected "
                                       "cost of the mistakes 1.17 credits.");
    // Bet in all counts the extra stakes: ten bets of 4 are 40, the two doubles add 4 each and the
    // split adds 4, making 52; net +24 is 124 − 100.
    EXPECT_EQ(w.figuresReadout->value(),
              "Hands: 10. Time played: 6 min 40 s. Net result: +24 credits. Biggest win: 8 "
              "credits. Bet in all: 52 credits. Blackjacks: 2. Doubles: 2. Splits: 1. "
              "Accuracy: 80% of 10. Cost of mistakes: 1.17 credits.");
}

TEST_F(HistoryPicture, ExportWritesTheHandsWhereThePlayerChooses) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("sitting.csv");
    HistoryWindow w(session_);
    w.show();
    // The file dialog is modal and blocks inside the key press, so a timer polling every 10 ms
    // picks the path and accepts it from within that loop; it has to be started before the key.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            d->selectFile(path);
            static_cast<QDialog*>(d)->accept(); // public as a QDialog
        }
    });
    answer.start();
    pressKey(w, Qt::Key_E); // the Export button's letter
    answer.stop();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "nothing written";
    // SkipEmptyParts drops the empty piece after the last CRLF, so 11 pieces are exactly the
    // header and ten rows.
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 11) << "a header and a row per hand";
    EXPECT_TRUE(lines[0].startsWith("hand,seconds,bet,paid,net,credits after,"))
        << lines[0].toStdString();
    // Hand 1 is the blackjack: bet 4, paid 12, net 12 − 4 = 8, credits 100 + 8 = 108, at 40
    // seconds.
    EXPECT_EQ(lines[1].toStdString(), "1,40,4,12,8,108,1,0,0,0,,,");
    // Hand 4 is the split: two stakes of 4 make the bet 8, paid back 8 for a net 0, at 4 × 40 =
    // 160 seconds; the row ends with the mistake's cost, 0.62.
    EXPECT_EQ(lines[4].toStdString(), "4,160,8,8,0,112,0,0,1,0,5,1,0.62");
}

TEST_F(HistoryPicture, AnExportThatCannotBeWrittenIsToldAndHarmless) {
    QTemporaryDir dir;
    ModalAnswerer modals;
    HistoryWindow w(session_);
    // Writing to a path that is a folder fails: exportTo returns false, one message box says so,
    // and the folder stays empty.
    EXPECT_FALSE(w.exportTo(dir.path().toStdString())); // a folder has that name
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_NE(modals.lastMessage().find("could not be written"), std::string::npos)
        << modals.lastMessage();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(HistoryRows, WithoutTheCoachTheCoachsFiguresSaySo) {
    history::Figures f;
    f.hands = 3;
    f.net = -12;
    f.seconds = 3725;
    const auto rows = historyRows(f);
    auto value = [&](const std::string& name) {
        for (const auto& [n, v] : rows)
            if (n == name)
                return v;
        return std::string("(none)");
    };
    EXPECT_EQ(value("Net result"), "-12 credits");
    // 3725 s is 1 h 2 min 5 s: past an hour the seconds are dropped and the minutes are padded to
    // two digits.
    EXPECT_EQ(value("Time played"), "1 h 02 min");
    EXPECT_EQ(value("Accuracy"), "coach off");
    EXPECT_EQ(value("Cost of mistakes"), "coach off");
}

class HistoryAtTheTable : public ::testing::Test {
  protected:
    // The coach is on so that decisions are judged, and the demo timer is off so that no demo hand
    // lays cards during a test.
    void SetUp() override {
        rules::resetProgramState();
        rules::resetTableState();
        startUp();
        setCoachOn(true);
        table_ = std::make_unique<TableWindow>();
        table_->demoTimer().setEnabled(false);
    }
    void TearDown() override {
        // An open History window is deleted before the table, and the coach is switched back off
        // because setCoachOn is a free call whose setting outlives the fixture.
        if (HistoryWindow* open = openHistory())
            delete open;
        table_.reset();
        setCoachOn(false);
    }
    void deal(const std::string& shoe, int coins) { dealByKeys(*table_, shoe, coins); }

    QuietProgram quiet_;
    ModalAnswerer modals_;
    std::unique_ptr<TableWindow> table_;
};

TEST_F(HistoryAtTheTable, YOpensItAndItFollowsEveryHandAndDecision) {
    pressKey(*table_, Qt::Key_Y);
    HistoryWindow* w = openHistory();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // rfind from position 0 can only match at the start, so this is a starts-with test on the
    // figures.
    EXPECT_EQ(w->figuresReadout->value().rfind("Hands: 0.", 0), 0u);
    // The player stands on 17 and the dealer's 19 wins, so the net is −4 and the one decision is
    // right.
    deal("TC 9H 7D TC", 4); // 17 against a 9: standing is best
    pressKey(*table_, Qt::Key_S);
    EXPECT_EQ(w->figuresReadout->value().rfind("Hands: 1.", 0), 0u) << w->figuresReadout->value();
    EXPECT_NE(w->figuresReadout->value().find("Net result: -4 credits"), std::string::npos);
    EXPECT_NE(w->figuresReadout->value().find("Accuracy: 100% of 1"), std::string::npos);
    // The charts shown are the session drawn now (the figures below them hold the time
    // played, which follows the clock between two pictures).
    const QRect charts(0, 0, w->clientWidth(), 300);
    EXPECT_EQ(uitest::firstDifference(w->repaintedPicture().copy(charts),
                                      uitest::shownPicture(*w).copy(charts), 1),
              "");
    pressKey(*table_, Qt::Key_Y);
    EXPECT_EQ(openHistory(), w) << "one History window";
}

TEST_F(HistoryAtTheTable, WithTheCoachOffNoDecisionIsJudged) {
    setCoachOn(false);
    deal("TC 9H 2D TC", 4); // 12 against a 9
    pressKey(*table_, Qt::Key_S);
    EXPECT_FALSE(playerSession().figures().coach);
    EXPECT_EQ(playerSession().hands().size(), 1u);
}

TEST_F(HistoryAtTheTable, ANewTableBeginsANewSession) {
    deal("TC 9H 7D TC", 4);
    pressKey(*table_, Qt::Key_S);
    ASSERT_EQ(playerSession().hands().size(), 1u);
    // The old table is destroyed before the new one is made; the new table's session starts empty
    // from the credits held now.
    table_.reset();
    table_ = std::make_unique<TableWindow>();
    EXPECT_TRUE(playerSession().hands().empty());
    EXPECT_EQ(playerSession().startCredits(), rules::Program.Credits);
}

} // namespace
} // namespace qorn::testing
