// The count drill window by keys: opened from the opening screen, a run of
// scripted cards shown in groups at the pace chosen, the count typed and
// judged, what screen readers hear, the round in the player's record, and the
// window at two and three times its size.
#include "modal_helper.h"

#include "core/random.h"
#include "qorn/count_drill_window.h"
#include "qorn/opening_window.h"
#include "qorn/program.h"
#include "qorn/session_record.h"
#include "record/record_file.h"
#include "rules/state.h"
#include "ui/zoom.h"
#include "zoom_check.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace qorn::testing {
namespace {

using Stage = coach::CountDrill::Stage;

// Each test starts with the drill opened by K from a shown opening screen, random draws scripted
// to 0 so every run deals the same cards, and the player's record written to a file in a temporary
// directory.
class CountDrillByKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        rules::resetProgramState();
        rules::resetTableState();
        // Program and table state are reset and started before the random source and record path
        // are set, so those settings are not lost to the reset.
        startUp();
        // Draws of 0 leave the deck in order and draw the fewest cards: the
        // clubs from the ace to the ten, which count +3.
        random_.setFallback(0.0);
        // The global source points at the fixture's own member, so TearDown sets it back to null
        // before the fixture is destroyed.
        core::setRng(&random_);
        path_ = QDir(dir_.path()).filePath("qorn.record").toStdString();
        // Each test gets its own empty record file, so recorded() sees only the rounds that test
        // played.
        setRecordPath(path_);
        opening_ = std::make_unique<Opening>();
        opening_->show();
        pressKey(*opening_, Qt::Key_K);
        drill_ = openCountDrill();
        ASSERT_NE(drill_, nullptr) << "K on the opening screen opens the drill";
    }
    void TearDown() override {
        // Tests that close the drill with Escape leave nothing open here; the others close it
        // before the record path and random source are cleared.
        if (openCountDrill() != nullptr)
            openCountDrill()->close();
        opening_.reset();
        setRecordPath("");
        core::setRng(nullptr);
    }
    void type(const std::string& keys) {
        for (char c : keys)
            pressKey(*drill_, c == '-' ? Qt::Key_Minus : c == '\n' ? Qt::Key_Return : int(c));
    }
    // Lets the pace timer show every group left; the groups' sizes.
    std::vector<std::size_t> runToTheQuestion() {
        // The group already on screen is counted first, because it is shown before the timer
        // fires.
        std::vector<std::size_t> groups;
        if (drill_->drill().stage() == Stage::Showing)
            groups.push_back(drill_->drill().shown().size());
        // Each firing adds the next group; a firing that adds no card adds no size. Ten cards in
        // threes give 3, 3, 3, 1.
        while (drill_->drill().stage() == Stage::Showing) {
            const std::size_t before = drill_->drill().shown().size();
            drill_->paceTimer().fire();
            if (drill_->drill().shown().size() > before)
                groups.push_back(drill_->drill().shown().size() - before);
        }
        return groups;
    }
    std::vector<record::Session> recorded() const {
        return record::RecordFile(path_, "qorn").load().record.sessions;
    }

    core::ScriptedRandom random_;
    QTemporaryDir dir_;
    std::string path_;
    QuietProgram quiet_;
    ModalAnswerer modals_;
    std::unique_ptr<Opening> opening_;
    CountDrillWindow* drill_ = nullptr;
};

TEST_F(CountDrillByKeys, ARunInThreesThenTheCountTypedAndJudged) {
    // Ace -1, two to six +5, seven to nine 0, ten -1: a running count of +3.
    type("3\n");
    EXPECT_TRUE(drill_->paceTimer().isEnabled());
    EXPECT_EQ(drill_->cardsReadout->value(), "ace of clubs, two of clubs, three of clubs");
    EXPECT_EQ(runToTheQuestion(), (std::vector<std::size_t>{3, 3, 3, 1}));
    EXPECT_FALSE(drill_->paceTimer().isEnabled());
    EXPECT_EQ(drill_->cardsReadout->value(), "") << "the cards are gone when the count is asked";
    // A slip corrected with Backspace.
    type("-");
    type("4");
    pressKey(*drill_, Qt::Key_Backspace);
    pressKey(*drill_, Qt::Key_Backspace);
    type("3\n");
    EXPECT_EQ(drill_->prompt(), "Right: the count is +3. Enter for the next run.");
    EXPECT_EQ(drill_->score->accessibleName().toStdString(), "Right: 1 of 1.");
    type("\n");
    runToTheQuestion();
    type("-2\n");
    EXPECT_EQ(drill_->prompt(), "Not quite: you said -2, the count is +3. Enter for the next run.");
    // The spoken line uses the true minus sign, U+2212, where prompt() has a hyphen.
    EXPECT_EQ(drill_->promptLine->accessibleName().toStdString(),
              "Not quite: you said \u22122, the count is +3. Enter for the next run.");
    EXPECT_EQ(drill_->score->accessibleName().toStdString(), "Right: 1 of 2.");
}

// Enter on an empty field or on a lone minus keeps the question open and counts no question asked.
TEST_F(CountDrillByKeys, WhatIsNoCountIsAskedAgain) {
    type("\n");
    runToTheQuestion();
    type("\n");
    EXPECT_EQ(drill_->drill().stage(), Stage::Asking);
    EXPECT_EQ(drill_->drill().questions(), 0);
    type("-\n");
    EXPECT_EQ(drill_->drill().stage(), Stage::Asking);
    type("3\n");
    EXPECT_EQ(drill_->drill().right(), 1);
}

TEST_F(CountDrillByKeys, UpAndDownSetThePaceOfTheCards) {
    // Only the direction is checked: one Up shortens the interval, and two Downs end one step
    // slower than the start.
    const int start = drill_->paceTimer().interval();
    pressKey(*drill_, Qt::Key_Up);
    EXPECT_LT(drill_->paceTimer().interval(), start);
    pressKey(*drill_, Qt::Key_Down);
    pressKey(*drill_, Qt::Key_Down);
    EXPECT_GT(drill_->paceTimer().interval(), start);
    EXPECT_NE(drill_->settings->accessibleName().toStdString().find("Pace: 1.5 s"),
              std::string::npos)
        << drill_->settings->accessibleName().toStdString();
}

// The first run is answered right with 3 and the second wrong with 0, so the session is written
// with 2 plays and a score of 1.
TEST_F(CountDrillByKeys, TheRoundGoesIntoTheRecordAsTheWindowCloses) {
    type("\n");
    runToTheQuestion();
    type("3\n\n");
    runToTheQuestion();
    type("0\n");
    pressKey(*drill_, Qt::Key_Escape);
    const std::vector<record::Session> sessions = recorded();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].kind, record::kCountingDrill);
    EXPECT_EQ(sessions[0].plays, 2);
    EXPECT_EQ(sessions[0].score, 1);
}

// A round shown but never answered leaves the record empty when the window closes.
TEST_F(CountDrillByKeys, ARoundWithNoAnswerIsNotRecorded) {
    type("\n");
    runToTheQuestion();
    pressKey(*drill_, Qt::Key_Escape);
    EXPECT_TRUE(recorded().empty());
}

TEST_F(CountDrillByKeys, TheWindowIsItsPlainPictureEnlarged) {
    ui::startZoom(QSize(100, 60), false);
    type("2\n");
    EXPECT_EQ(uitest::zoomsExactly(*drill_), "") << "cards showing";
    runToTheQuestion();
    type("-1");
    EXPECT_EQ(uitest::zoomsExactly(*drill_), "") << "the count asked";
    // The zoom goes back to 1 so that later tests start at the plain size.
    ui::setZoom(1);
}

} // namespace
} // namespace qorn::testing
