// The strategy drill's window: opened by D from the opening screen, answered by
// keys with the verdict and the values at once, the kinds of hands chosen by keys,
// and the round in the player's record as the window closes.
#include "modal_helper.h"

#include "core/files.h"
#include "core/random.h"
#include "drill/drill.h"
#include "qorn/history_window.h"
#include "qorn/opening_window.h"
#include "qorn/preferences.h"
#include "qorn/program.h"
#include "qorn/session_record.h"
#include "qorn/strategy_drill_window.h"
#include "record/record_file.h"
#include "rules/state.h"
#include "ui/help.h"
#include "ui/zoom.h"
#include "zoom_check.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace qorn::testing {
namespace {

using drill::Kind;

// Tests the strategy drill window through the keys and mouse a player uses. The fixture resets the
// program, sets the machine rules, points the record at a temporary folder, and installs a
// ScriptedRandom so the first deal is always the same. openDrill makes an Opening, presses D on it
// and fetches the window with openStrategyDrill; the Opening stays in the fixture for tests that
// need it. Each test reads the window's readouts after each key or click, or reads the record
// after the window closes. TearDown deletes any drill still open before clearing the record path
// and the random source.
class StrategyDrillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rules::resetProgramState();
        rules::resetTableState();
        startUp();
        setTableRules(house::kMachine);
        core::setRng(&random_);
        path_ = QDir(dir_.path()).filePath("qorn.record").toStdString();
        setRecordPath(path_);
    }
    void TearDown() override {
        // A drill still open is deleted here, while the record path and random source it was built
        // with are still set.
        if (StrategyDrillWindow* w = openStrategyDrill())
            delete w;
        setRecordPath("");
        core::setRng(nullptr);
    }
    // Opens the drill as the player does, from the opening screen.
    StrategyDrillWindow& openDrill() {
        opening_ = std::make_unique<Opening>();
        opening_->show();
        pressKey(*opening_, Qt::Key_D);
        StrategyDrillWindow* w = openStrategyDrill();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    std::vector<record::Session> recorded() const {
        return record::RecordFile(path_, "qorn").load().record.sessions;
    }

    // Every draw 0: the first deal in order, a pair of aces against an ace.
    core::ScriptedRandom random_;
    QTemporaryDir dir_;
    std::string path_;
    QuietProgram quiet_;
    ModalAnswerer modals_;
    std::unique_ptr<Opening> opening_;
};

TEST_F(StrategyDrillTest, KeysAnswerAndEachVerdictShowsAtOnce) {
    StrategyDrillWindow& w = openDrill();
    EXPECT_EQ(w.handReadout->value(),
              "Pair of aces against A: ace of clubs and ace of clubs against the dealer's ace "
              "of hearts.");
    EXPECT_EQ(w.questionReadout->value(), "Insurance?  Y yes, N no");

    struct Step {
        int key;
        const char* question; // after the key
        const char* verdictStart;
        const char* score;
    };
    // The steps trace each verdict. H before insurance is refused and N scores right (1, 0). D is
    // not offered on this hand and a second insurance answer is ignored. S is wrong because split
    // was best (1, 1), and it moves the question to Enter; P after that is ignored. The insurance
    // verdict still opens the text after S.
    const Step steps[] = {
        {Qt::Key_H, "Insurance?  Y yes, N no", "Insurance first: Y or N.", "Right 0, wrong 0"},
        {Qt::Key_N, "Your play?  H hit, S stand, P split", "Right: no insurance; each coin",
         "Right 1, wrong 0"},
        {Qt::Key_D, "Your play?  H hit, S stand, P split",
         "Double down is not offered on this hand.", "Right 1, wrong 0"},
        {Qt::Key_Y, "Your play?  H hit, S stand, P split", "Insurance is answered.",
         "Right 1, wrong 0"},
        {Qt::Key_S, "Enter: the next hand", "Right: no insurance; each coin insured loses",
         "Right 1, wrong 1"},
        {Qt::Key_P, "Enter: the next hand", "Answered: Enter deals the next hand.",
         "Right 1, wrong 1"},
    };
    for (const Step& s : steps) {
        pressKey(w, s.key);
        EXPECT_EQ(w.questionReadout->value(), s.question) << char(s.key);
        // rfind(text, 0) == 0 checks that the readout starts with the text.
        EXPECT_EQ(w.verdictReadout->value().rfind(s.verdictStart, 0), 0u)
            << char(s.key) << ": " << w.verdictReadout->value();
        EXPECT_EQ(w.scoreReadout->value().rfind(s.score, 0), 0u) << w.scoreReadout->value();
    }
    // The stand is told wrong with its cost, and every action's value follows.
    const std::string verdict = w.verdictReadout->value();
    EXPECT_NE(verdict.find("Split was best: your stand costs "), std::string::npos) << verdict;
    EXPECT_NE(verdict.find("Stand -"), std::string::npos) << verdict;
    EXPECT_NE(verdict.find(", Split +"), std::string::npos) << verdict;
    // Double down is not offered here, so it gets no value in the verdict.
    EXPECT_EQ(verdict.find("Double"), std::string::npos) << "not offered, not valued";

    pressKey(w, Qt::Key_Return);
    EXPECT_EQ(w.verdictReadout->value(), "");
    EXPECT_EQ(w.drill().question(), drill::Question::Insurance);
}

TEST_F(StrategyDrillTest, NumberAndPageKeysChooseTheKindOfHands) {
    // A mixing source replaces the scripted one so that hands of different kinds can be dealt. The
    // fixture's source is restored at the end, so the global source never points at this local
    // object after it goes out of scope.
    core::MixingRandom random(5);
    core::setRng(&random);
    StrategyDrillWindow& w = openDrill();
    struct Step {
        int key;
        Kind kind;
        const char* told;
    };
    // The four kinds are numbered 1 All, 2 Hard, 3 Soft and 4 Pairs. PageDown moves to the next
    // kind and wraps from 4 to 1; PageUp wraps back from 1 to 4.
    const Step steps[] = {
        {Qt::Key_2, Kind::Hard, "Hard totals (2 of 4)"},
        {Qt::Key_PageDown, Kind::Soft, "Soft totals (3 of 4)"},
        {Qt::Key_4, Kind::Pairs, "Pairs (4 of 4)"},
        {Qt::Key_PageDown, Kind::All, "All hands (1 of 4)"},
        {Qt::Key_PageUp, Kind::Pairs, "Pairs (4 of 4)"},
        {Qt::Key_3, Kind::Soft, "Soft totals (3 of 4)"},
    };
    for (const Step& s : steps) {
        pressKey(w, s.key);
        EXPECT_EQ(w.drill().kind(), s.kind);
        EXPECT_EQ(w.kindReadout->value(), s.told);
        // The hand on show is already of that kind.
        EXPECT_TRUE(drill::dealtIn(s.kind, w.drill().hand())) << w.handReadout->value();
    }
    EXPECT_EQ(uitest::zoomsExactly(w), "");
    core::setRng(&random_);
}

TEST_F(StrategyDrillTest, TheMouseAnswersByButtonsAndChoosesByTheKinds) {
    StrategyDrillWindow& w = openDrill();
    // The buttons shown are those the question takes.
    auto shown = [&w] {
        std::string keys;
        for (std::size_t i = 0; i < w.buttons.size(); ++i)
            if (w.buttons[i]->isVisible())
                keys += StrategyDrillWindow::kButtonKeys[i] == '\n'
                            ? '>'
                            : StrategyDrillWindow::kButtonKeys[i];
        return keys;
    };
    EXPECT_EQ(shown(), "YN");
    EXPECT_EQ(w.buttons[5]->accessibleDescription(), "No insurance (N)");
    // The comments name the indices used here: 5 No, 3 Split and 6 Next.
    click(w, w.buttons[5]); // No
    EXPECT_EQ(shown(), "HSP") << "no double on a pair of aces at this machine";
    click(w, w.buttons[3]); // Split
    EXPECT_EQ(shown(), ">");
    // N and P were both right, which gives 2 right.
    EXPECT_EQ(w.scoreReadout->value().rfind("Right 2, wrong 0", 0), 0u);
    click(w, w.buttons[6]); // Next
    EXPECT_EQ(shown(), "YN");
    EXPECT_EQ(w.verdictReadout->value(), "");

    const QPoint pairs = w.kindRect(Kind::Pairs).center();
    // The kind's rectangle is in client coordinates, so it is mapped to the window before the
    // click.
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.client()->mapTo(&w, pairs));
    EXPECT_EQ(w.drill().kind(), Kind::Pairs);
    // Keys go on to the window after a click.
    pressKey(w, Qt::Key_2);
    EXPECT_EQ(w.drill().kind(), Kind::Hard);
}

TEST_F(StrategyDrillTest, EscEndsTheRoundIntoTheRecord) {
    StrategyDrillWindow& w = openDrill();
    // With the scripted deal, Y is wrong and P and N are right. The hand after N is never played,
    // so the round counts 3 answers with 2 right and 1 mistake.
    pressKey(w, Qt::Key_Y); // wrong: insurance never pays from a fresh shoe
    pressKey(w, Qt::Key_P); // right
    pressKey(w, Qt::Key_Return);
    pressKey(w, Qt::Key_N); // right; the hand is left unanswered
    pressKey(w, Qt::Key_Escape);
    QApplication::processEvents();
    // Esc closes the window and it is deleted, so openStrategyDrill no longer finds it.
    EXPECT_EQ(openStrategyDrill(), nullptr) << "closed and gone";
    const std::vector<record::Session> sessions = recorded();
    ASSERT_EQ(sessions.size(), 1u);
    const record::Session& s = sessions[0];
    EXPECT_EQ(s.kind, record::kStrategyDrill);
    EXPECT_EQ(s.plays, 3);
    EXPECT_EQ(s.score, 2);
    ASSERT_TRUE(s.coach);
    EXPECT_EQ(s.coach->decisions, 3);
    EXPECT_EQ(s.coach->mistakes, 1);
    // The wrong insurance answer gives the mistake a positive cost.
    EXPECT_GT(s.coach->mistakesCost, 0);
    EXPECT_EQ(modals_.messages.size(), 0u);
}

TEST_F(StrategyDrillTest, AnOpenRecordViewShowsTheRoundAsTheDrillCloses) {
    StrategyDrillWindow& w = openDrill();
    HistoryWindow* history = showHistory(opening_.get());
    history->showView(HistoryWindow::View::Record);
    EXPECT_EQ(history->drillReadout->value(), "No drill round recorded yet.");
    pressKey(w, Qt::Key_N);
    w.close();
    // The Record view already open updates as the drill closes, showing the one right answer as
    // 100% of 1.
    EXPECT_EQ(history->drillReadout->value(), "Drill rounds, oldest first: strategy 100% of 1.");
    delete history;
}

TEST_F(StrategyDrillTest, TheProgramEndingWithTheDrillOpenRecordsTheRoundOnce) {
    StrategyDrillWindow& w = openDrill();
    pressKey(w, Qt::Key_N);
    // The round is written here; closing the window afterwards must not write it again.
    endStrategyDrillOnExit();
    EXPECT_EQ(recorded().size(), 1u);
    w.close();
    EXPECT_EQ(recorded().size(), 1u);
}

TEST_F(StrategyDrillTest, ARoundWithNoAnswerRecordsNothing) {
    StrategyDrillWindow& w = openDrill();
    // Return with no answer given and a change of kind leave the round empty, so nothing is
    // written.
    pressKey(w, Qt::Key_Return);
    pressKey(w, Qt::Key_2);
    w.close();
    QApplication::processEvents();
    EXPECT_TRUE(recorded().empty());
}

TEST_F(StrategyDrillTest, DealsByTheRulesChosen) {
    // One deck: the third ace of a pair against an ace is another suit; doubling
    // any two cards offers D on the aces.
    house::Rules rules = house::kMachine;
    rules.decks = 1;
    rules.doubleOn = house::DoubleOn::AnyTwo;
    setTableRules(rules);
    StrategyDrillWindow& w = openDrill();
    EXPECT_EQ(w.handReadout->value(),
              "Pair of aces against A: ace of clubs and ace of hearts against the dealer's ace "
              "of diamonds.");
    pressKey(w, Qt::Key_N);
    // Doubling on any two cards adds D to the play question even on a pair of aces.
    EXPECT_EQ(w.questionReadout->value(), "Your play?  H hit, S stand, D double down, P split");
}

TEST_F(StrategyDrillTest, F1OpensTheGuideAtTheDrillsSection) {
    StrategyDrillWindow& w = openDrill();
    pressKey(w, Qt::Key_F1);
    const std::string url = ui::helpWindowUrl();
    // Unlike the opening screen's Help test, this one requires the guide file to be present.
    ASSERT_TRUE(core::fileExists(ui::helpFile()));
    EXPECT_NE(url.find("QORN.html#topic-" + std::to_string(kStrategyDrillHelpTopic)),
              std::string::npos)
        << url;
    QFile guide(QString::fromStdString(ui::helpFile()));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(guide.readAll());
    const QString anchor = QStringLiteral("<a name=\"topic-%1\"></a>").arg(kStrategyDrillHelpTopic);
    ASSERT_TRUE(html.contains(anchor));
    // The drill's heading must appear within 300 characters after its anchor.
    EXPECT_TRUE(html.mid(html.indexOf(anchor), 300).contains("The strategy drill"));
}

} // namespace
} // namespace qorn::testing
