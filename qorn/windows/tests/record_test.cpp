// The session at the table goes into the player's lifetime record as it ends: when
// the player leaves the table, and when the program is ended by a signal; a damaged or
// unwritable record is told in a message box and nothing is lost.
#include "fake_table.h"
#include "modal_helper.h"

#include "history/session_history.h"
#include "qorn/history_window.h"
#include "qorn/opening_window.h"
#include "qorn/preferences.h"
#include "qorn/program.h"
#include "qorn/session_record.h"
#include "qorn/table_window.h"
#include "record/record_file.h"
#include "rules/state.h"
#include "ui/signals.h"
#include "zoom_check.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace qorn::testing {
namespace {

// Tests that the session at the table is written to the record file named by setRecordPath, which
// points into a temporary folder. The fixture resets the program, turns the coach off and sets the
// path; TearDown clears the path again. recorded() loads the file and accepts a fine or a missing
// record. The tests play a stacked losing hand and end the table by closing it or by SIGTERM, then
// read what was written and which message boxes ModalAnswerer caught. The second block's
// RecordView fixture writes three sessions first, drives the History window's Record view by keys,
// and answers its question with a polling timer.
class SessionRecord : public ::testing::Test {
  protected:
    void SetUp() override {
        rules::resetProgramState();
        rules::resetTableState();
        startUp();
        setCoachOn(false);
        ASSERT_EQ(recordPath(), "") << "tests keep nothing unless they say where";
        path_ = QDir(dir_.path()).filePath("qorn.record").toStdString();
        setRecordPath(path_);
    }
    void TearDown() override {
        setRecordPath("");
        setCoachOn(false);
    }
    // A hand of 4 coins at `table`: 17 against 19, stood on.
    static void playLosingHand(TableWindow& table) {
        // Four B presses bet four coins, Return deals the stacked cards and S stands. The 400
        // money in read later is four coins at 100 each.
        rules::testing::stackShoe("TC 9H 7D TC");
        for (int i = 0; i < 4; ++i)
            pressKey(table, Qt::Key_B);
        pressKey(table, Qt::Key_Return);
        pressKey(table, Qt::Key_S);
    }
    std::vector<record::Session> recorded() const {
        const record::Loaded loaded = record::RecordFile(path_, "qorn").load();
        // A missing file is accepted, so a record never written reads as no sessions instead of
        // failing.
        EXPECT_EQ(loaded.state == record::State::Fine || loaded.state == record::State::Missing,
                  true)
            << loaded.reason;
        return loaded.record.sessions;
    }

    QTemporaryDir dir_;
    std::string path_;
    QuietProgram quiet_;
    ModalAnswerer modals_;
};

TEST_F(SessionRecord, LeavingTheTableRecordsItsSession) {
    // With the coach on, the session carries coach figures: the one stand is one decision and no
    // mistake.
    setCoachOn(true);
    {
        TableWindow table;
        table.demoTimer().setEnabled(false);
        playLosingHand(table);
        // Nothing is written while the table is still open.
        EXPECT_TRUE(recorded().empty()) << "nothing before the session ends";
        table.close();
        // The close is allowed to finish before the file is read outside the block.
        QApplication::processEvents();
    }
    const std::vector<record::Session> sessions = recorded();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].kind, record::kPlay);
    EXPECT_EQ(sessions[0].plays, 1);
    EXPECT_EQ(sessions[0].moneyIn, 400);
    EXPECT_EQ(sessions[0].moneyOut, 0);
    ASSERT_TRUE(sessions[0].coach);
    EXPECT_EQ(sessions[0].coach->decisions, 1);
    EXPECT_EQ(sessions[0].coach->mistakes, 0);
    EXPECT_TRUE(modals_.messages.empty()) << modals_.lastMessage();
    // The History window still shows the session that ended.
    EXPECT_TRUE(playerSession().ended());
    EXPECT_EQ(playerSession().hands().size(), 1u);
}

TEST_F(SessionRecord, ATableLeftWithoutPlayingRecordsNothing) {
    {
        TableWindow table;
        table.close();
    }
    QApplication::processEvents();
    // A table with no hand played creates no file at all.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path_)));
}

TEST_F(SessionRecord, ADamagedRecordIsSetAsideToldAndANewOneBegun) {
    {
        QFile damaged(QString::fromStdString(path_));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        // Text that is not a record. The next save must set it aside under a damaged- name, begin
        // a new file and tell the player.
        damaged.write("not a record\n");
    }
    {
        TableWindow table;
        table.demoTimer().setEnabled(false);
        playLosingHand(table);
        table.close();
        QApplication::processEvents();
    }
    QApplication::processEvents();
    EXPECT_EQ(recorded().size(), 1u);
    // Exactly one set-aside copy sits beside the new record.
    EXPECT_EQ(QDir(dir_.path()).entryList({"qorn.record.damaged-*"}).size(), 1);
    ASSERT_EQ(modals_.messages.size(), 1u) << "told in a message box";
    EXPECT_EQ(modals_.messages[0].title, ProgramName);
    EXPECT_NE(modals_.messages[0].text.find("damaged"), std::string::npos)
        << modals_.messages[0].text;
}

TEST_F(SessionRecord, ASessionThatCouldNotBeRecordedGoesInWithTheNext) {
    // A folder at the file's path makes the first sitting's write fail. The folder is removed
    // before the second sitting closes, and that write carries both sessions.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path_))); // a folder where the file goes
    for (int sitting = 0; sitting < 2; ++sitting) {
        TableWindow table;
        table.demoTimer().setEnabled(false);
        playLosingHand(table);
        if (sitting == 1) {
            ASSERT_TRUE(QDir(QString::fromStdString(path_)).removeRecursively());
        }
        table.close();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    ASSERT_EQ(modals_.messages.size(), 1u) << "the first sitting is told it was not recorded";
    EXPECT_EQ(recorded().size(), 2u) << "both sittings, once the file could be written";
}

TEST_F(SessionRecord, DrillRoundsOfEitherKindGoInBesideTheSessions) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path_))); // a folder where the file goes
    record::Session strategy;
    strategy.kind = std::string(record::kStrategyDrill);
    strategy.plays = 4;
    strategy.score = 3;
    // recordDrillRound returns the text it told the player when the round was not written, and ""
    // when it was.
    EXPECT_NE(recordDrillRound(strategy), "") << "not recorded, and told";
    ASSERT_TRUE(QDir(QString::fromStdString(path_)).removeRecursively());
    record::Session counting;
    counting.kind = std::string(record::kCountingDrill);
    counting.plays = 1;
    counting.score = 1;
    EXPECT_EQ(recordDrillRound(counting), "");
    const std::vector<record::Session> sessions = recorded();
    ASSERT_EQ(sessions.size(), 2u) << "the round kept back goes in with the next";
    // The sessions are compared whole, so every field set here must read back unchanged and in
    // order.
    EXPECT_EQ(sessions[0], strategy);
    EXPECT_EQ(sessions[1], counting);
}

TEST_F(SessionRecord, SigtermEndsTheProgramAndTheSessionAtTheTableIsRecorded) {
    // This lets SIGTERM end the event loop with exit code 0 instead of killing the program.
    ui::quitOnSignals();
    {
        Opening opening;
        opening.show();
        opening.openTable();
        ASSERT_NE(opening.table(), nullptr);
        opening.table()->demoTimer().setEnabled(false);
        playLosingHand(*opening.table());
        // The program's own end: the signal ends the event loop, then the session.
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        EXPECT_EQ(QApplication::exec(), 0);
        // The session is written here. The table destroyed at the end of the block must not write
        // it a second time.
        endSessionOnExit();
        ASSERT_EQ(recorded().size(), 1u);
        EXPECT_EQ(recorded()[0].plays, 1);
    }
    QApplication::processEvents();
    EXPECT_EQ(recorded().size(), 1u) << "recorded once, not again as the table goes";
}

} // namespace
} // namespace qorn::testing

namespace qorn::testing {
namespace {

// The Record view, on a record of three sessions.
class RecordView : public ::testing::Test {
  protected:
    void SetUp() override {
        rules::resetProgramState();
        rules::resetTableState();
        startUp();
        path_ = QDir(dir_.path()).filePath("qorn.record").toStdString();
        setRecordPath(path_);
        const record::RecordFile file(path_, "qorn");
        // 2025-12-01 20:00 UTC and a day apart each: +24, -8 and +40 credits.
        const std::int64_t nets[] = {2400, -800, 4000};
        for (int i = 0; i < 3; ++i) {
            record::Session s;
            // Each session begins 86,400 seconds after the one before, and the plays 10, 11 and 12
            // appear as hands in the best-sessions text.
            s.began = 1'764'619'200 + i * 86'400;
            s.seconds = 600;
            s.plays = 10 + i;
            s.moneyIn = 4000;
            s.moneyOut = 4000 + nets[i];
            if (i == 1)
                s.coach = record::CoachFigures{8, 2, 5000};
            ASSERT_TRUE(file.add(s).done);
        }
    }
    void TearDown() override { setRecordPath(""); }
    std::size_t sessionsKept() const {
        return record::RecordFile(path_, "qorn").load().record.sessions.size();
    }
    // Answers the next question by its button.
    void answer(QMessageBox::StandardButton button) {
        // A polling timer answers the question, because the box only exists while the key press is
        // handled. It clicks only when the active modal widget is a QMessageBox.
        answerer_.setInterval(10);
        QObject::connect(&answerer_, &QTimer::timeout, [button] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(button)->click();
        });
        answerer_.start();
    }

    QTemporaryDir dir_;
    std::string path_;
    QuietProgram quiet_;
    QTimer answerer_;
};

TEST_F(RecordView, RChartsEverySessionAndListsTheBestAndSGoesBack) {
    HistoryWindow w(playerSession());
    w.show();
    pressKey(w, Qt::Key_R);
    ASSERT_EQ(w.view(), HistoryWindow::View::Record);
    EXPECT_EQ(w.caption(), "Record - " + ProgramName);
    EXPECT_EQ(w.chartReadout->value(),
              "Net result of each session, oldest first: +24 credits, -8 credits, +40 credits.");
    EXPECT_EQ(w.coachReadout->value(), "Accuracy of each coached session, oldest first: 75%.");
    // The best sessions are ordered by net, +40, +24 and then −8, and are not in the order they
    // were recorded.
    EXPECT_EQ(w.figuresReadout->value(),
              "Best sessions: 2025-12-03 20:00, 12 hands, +40 credits. 2025-12-01 20:00, 10 "
              "hands, +24 credits. 2025-12-02 20:00, 11 hands, -8 credits.");
    EXPECT_TRUE(w.forgetButton->isVisible());
    EXPECT_FALSE(w.exportButton->isVisible());
    // zoomsExactly returns "" when the window's zoomed pictures match its 1x picture.
    EXPECT_EQ(uitest::zoomsExactly(w), "");
    pressKey(w, Qt::Key_S);
    EXPECT_EQ(w.view(), HistoryWindow::View::Session);
    EXPECT_EQ(w.caption(), "History - " + ProgramName);
}

TEST_F(RecordView, DrillRoundsAreChartedApartFromTheGames) {
    const record::RecordFile file(path_, "qorn");
    struct Round {
        std::string_view kind;
        int plays, score;
    };
    // Strategy rounds show their score as a share of their plays: 8 of 10 is 80% and 1 of 3 is
    // 33%. For counting rounds, a score of 1 reads as right and 0 as wrong. The mistakes are set
    // to plays minus score.
    for (const Round& r :
         {Round{record::kStrategyDrill, 10, 8}, Round{record::kCountingDrill, 1, 1},
          Round{record::kStrategyDrill, 3, 1}, Round{record::kCountingDrill, 1, 0}}) {
        record::Session s;
        s.kind = std::string(r.kind);
        s.began = 1'764'900'000;
        s.plays = r.plays;
        s.score = r.score;
        s.coach = record::CoachFigures{r.plays, r.plays - r.score, 100};
        ASSERT_TRUE(file.add(s).done);
    }
    HistoryWindow w(playerSession());
    w.show();
    pressKey(w, Qt::Key_R);
    EXPECT_EQ(w.drillReadout->value(), "Drill rounds, oldest first: strategy 80% of 10, count "
                                       "right, strategy 33% of 3, count wrong.");
    // The games' charts and best sessions hold the games alone.
    EXPECT_EQ(w.chartReadout->value(),
              "Net result of each session, oldest first: +24 credits, -8 credits, +40 credits.");
    EXPECT_EQ(w.coachReadout->value(), "Accuracy of each coached session, oldest first: 75%.");
    EXPECT_EQ(uitest::zoomsExactly(w), "");
    pressKey(w, Qt::Key_S);
    // The drill readout is empty in the Session view.
    EXPECT_EQ(w.drillReadout->value(), "");
}

TEST_F(RecordView, ForgetAsksAndOnlyYesEmptiesTheRecord) {
    HistoryWindow w(playerSession());
    w.show();
    w.showView(HistoryWindow::View::Record);
    answer(QMessageBox::No);
    pressKey(w, Qt::Key_F);
    EXPECT_EQ(sessionsKept(), 3u);
    // The No handler is disconnected first; otherwise both lambdas would fire on the next box and
    // the first connected one would click No.
    answerer_.disconnect();
    answer(QMessageBox::Yes);
    pressKey(w, Qt::Key_F);
    // The timer is stopped so it clicks nothing after the second question.
    answerer_.stop();
    EXPECT_EQ(sessionsKept(), 0u);
    EXPECT_EQ(w.chartReadout->value(), "No session recorded yet.");
}

} // namespace
} // namespace qorn::testing
