// The session goes into the player's record when it ends: at New Game, and when the
// program ends through its one end path, SIGTERM included; a damaged record is set
// aside and the player told in a message box.
#include "app/menus.h"
#include "app/session_keeper.h"
#include "core/clock.h"
#include "core/random.h"
#include "core/sound.h"
#include "display/history_window.h"
#include "display/load_save_dialog.h"
#include "display/slots_window.h"
#include "engine/cycle.h"
#include "engine/game.h"
#include "engine/machine_state.h"
#include "record/record_file.h"
#include "storage/saved_games.h"
#include "ui/signals.h"
#include "when_shown.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

using engine::machineState;

namespace {

// Given to the scripted random source as its fallback draw, so spins pay nothing and no Payoffs
// window gets in the way.
constexpr double kAllLemons = (15 + 0.5) / 20; // no line pays: no Payoffs window

class SessionRecord : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        engine::resetMachine();
        core::setSoundPlayer(&sounds_);
        core::setClock(&clock_);
        random_.setFallback(kAllLemons);
        core::setRng(&random_);
        machine_ = std::make_unique<display::SlotsWindow>();
        app::connectMenus(*machine_);
        machineState().filesPath = folder_.path().toStdString();
        // The keeper asks this lambda for the time, so a test moves time on by changing now_, as
        // the +600 below does.
        keeper_ = std::make_unique<app::SessionKeeper>(*machine_, app::keltoRecordPath(),
                                                       [this] { return now_; });
    }
    void TearDown() override {
        keeper_.reset();
        machine_.reset();
        core::setRng(nullptr);
        core::setClock(nullptr);
        core::setSoundPlayer(nullptr);
    }
    // `spins` spins of eight coins at 25 cents that pay nothing.
    void spin(int spins) {
        // One bet click puts down the eight coins; after that, each spin click bets the same again
        // and spins.
        engine::MachineButtonClick(2); // the bet; the spin button spins it
        for (int i = 0; i < spins; ++i)
            engine::MachineButtonClick(0);
    }
    record::Loaded recorded() const { return record::RecordFile(recordPath(), "kelto").load(); }
    std::string recordPath() const { return keeper_->recordPath(); }

    QTemporaryDir folder_;
    core::RecordingSoundPlayer sounds_;
    core::ManualClock clock_;
    core::ScriptedRandom random_;
    std::int64_t now_ = 1'765'743'464;
    std::unique_ptr<display::SlotsWindow> machine_;
    std::unique_ptr<app::SessionKeeper> keeper_;
};

} // namespace

TEST_F(SessionRecord, KeptBesideTheSavedGames) {
    EXPECT_EQ(recordPath(), folder_.path().toStdString() + "/kelto.record");
}

TEST_F(SessionRecord, SigtermEndsTheSessionIntoTheRecord) {
    spin(3);
    now_ += 600;
    ui::quitOnSignals();
    // The signal is raised from the event loop after it starts, so playUntilQuit has to handle it
    // while it is running.
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    // An end by SIGTERM still returns 0, after ending the session through the same path as a
    // normal quit.
    EXPECT_EQ(app::playUntilQuit(*machine_, *keeper_), 0);
    EXPECT_TRUE(ui::endedBySignal());
    const record::Loaded loaded = recorded();
    ASSERT_EQ(loaded.state, record::State::Fine) << loaded.reason;
    ASSERT_EQ(loaded.record.sessions.size(), 1u);
    const record::Session& s = loaded.record.sessions[0];
    EXPECT_EQ(s.plays, 3);
    EXPECT_EQ(s.moneyIn, 600);
    EXPECT_EQ(s.moneyOut, 0);
    // The 600 seconds are exactly the amount now_ was moved on, so the session's length comes from
    // the keeper's clock.
    EXPECT_EQ(s.seconds, 600);
    // An empty history after the end shows the session was closed once, not recorded a second
    // time.
    EXPECT_TRUE(keeper_->history().points().empty()) << "the session ended once";
}

TEST_F(SessionRecord, NewGameRecordsTheSessionAndAnEmptyOneIsNot) {
    engine::NewGame();
    // A New Game with no spins writes nothing, so the record file is still missing.
    EXPECT_EQ(recorded().state, record::State::Missing) << "no spin, no session";
    spin(2);
    // File menu entry 0 is New Game; each use records the session so far and starts a new one.
    machine_->fileMenu()->items()[0]->trigger(); // New Game
    spin(1);
    machine_->fileMenu()->items()[0]->trigger();
    const record::Loaded loaded = recorded();
    ASSERT_EQ(loaded.record.sessions.size(), 2u);
    EXPECT_EQ(loaded.record.sessions[0].plays, 2);
    EXPECT_EQ(loaded.record.sessions[1].plays, 1);
}

TEST_F(SessionRecord, DamagedRecordIsSetAsideAndThePlayerTold) {
    std::ofstream(recordPath()) << "not a record\n";
    spin(1);
    std::string told;
    uitest::WhenShown<QMessageBox> box([&told](QMessageBox* b) {
        told = b->text().toStdString();
        b->accept();
    });
    engine::NewGame();
    EXPECT_EQ(box.seen, 1);
    // The player is told the name the damaged file was moved to, which starts with
    // kelto.record.damaged-.
    EXPECT_NE(told.find("kelto.record.damaged-"), std::string::npos) << told;
    const record::Loaded loaded = recorded();
    ASSERT_EQ(loaded.state, record::State::Fine);
    EXPECT_EQ(loaded.record.sessions.size(), 1u) << "the session is in the new record";
}

// A program that cannot record (no folder) keeps nothing and asks nothing.
TEST_F(SessionRecord, WithoutAFolderNothingIsKept) {
    keeper_.reset();
    // An empty record path, with no clock given, leaves the keeper nowhere to write.
    keeper_ = std::make_unique<app::SessionKeeper>(*machine_, "");
    spin(1);
    engine::NewGame();
    // The folder stays empty: neither the spin nor the New Game wrote anything.
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path().toStdString()));
}

// File > Export...: the session's spins in the file named; nothing without a spin or a name.
TEST_F(SessionRecord, ExportWritesTheSpinsAsCsv) {
    const std::string path = folder_.path().toStdString() + "/session.csv";
    int asked = 0;
    // Stands in for the file dialog and counts how often it is asked for a path.
    keeper_->askExportPath = [&] {
        ++asked;
        return path;
    };
    std::string told;
    {
        uitest::WhenShown<QMessageBox> box([&told](QMessageBox* b) {
            told = b->text().toStdString();
            b->accept();
        });
        machine_->onExport();
    }
    // With no spin there is nothing to export, so the path is never asked for; the player gets a
    // message instead.
    EXPECT_EQ(asked, 0);
    EXPECT_NE(told.find("no spin"), std::string::npos) << told;
    spin(2);
    machine_->onExport();
    EXPECT_EQ(asked, 1);
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(text.substr(0, 5), "spin,");
    // Each row ends with CRLF; after two 2.00 bets that paid nothing, spin 2 shows -4.00 net and
    // 996.00.
    EXPECT_NE(text.find("\r\n2,2.00,0.00,-4.00,996.00,"), std::string::npos) << text;
    keeper_->askExportPath = [] { return std::string(); };
    // An empty path counts as a cancelled dialog.
    machine_->onExport(); // cancelled: nothing happens
}

// The History window's Record view shows the sessions kept; Forget asks first.
TEST_F(SessionRecord, RecordViewAndForget) {
    spin(2);
    engine::NewGame();
    spin(1);
    engine::NewGame();
    keeper_->showHistory();
    display::HistoryWindow* w = keeper_->historyWindow();
    ASSERT_NE(w, nullptr);
    w->viewButton()->click();
    ASSERT_TRUE(w->showingRecord());
    EXPECT_EQ(w->record().sessions.size(), 2u);
    EXPECT_TRUE(w->forgetButton()->isVisible());
    EXPECT_NE(w->client()->accessibleDescription().toStdString().find("Your record: 2 sessions"),
              std::string::npos);
    // No leaves both sessions in place; Yes then forgets them all, and the record file is emptied
    // too.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        uitest::WhenShown<QMessageBox> box(
            [answer](QMessageBox* b) { b->button(answer)->click(); });
        w->forgetButton()->click();
        EXPECT_EQ(box.seen, 1);
        EXPECT_EQ(recorded().record.sessions.size(), answer == QMessageBox::Yes ? 0u : 2u);
    }
    // The window's own copy of the record is cleared as well.
    EXPECT_TRUE(w->record().sessions.empty());
    w->viewButton()->click();
    EXPECT_FALSE(w->showingRecord());
    EXPECT_FALSE(w->forgetButton()->isVisible());
}

// A loaded game's session carries the slot's name into the record.
TEST_F(SessionRecord, LoadedGameSessionTakesTheSlotsName) {
    ASSERT_TRUE(storage::CreateSaveFile());
    // The save goes into the files folder set in SetUp, so the Load dialog below lists slot 3 by
    // this name.
    ASSERT_TRUE(storage::SaveGameToSlot(3, "Friday night"));
    uitest::WhenShown<display::LoadSaveDialog> dialog([](display::LoadSaveDialog* d) {
        d->slotButton(3)->click();
        d->okButton()->click();
    });
    machine_->fileMenu()->items()[1]->trigger(); // "Load "
    EXPECT_EQ(dialog.seen, 1);
    spin(1);
    engine::NewGame();
    const record::Loaded loaded = recorded();
    ASSERT_EQ(loaded.record.sessions.size(), 1u);
    // The session started by the load carries the slot's name into the record.
    EXPECT_EQ(loaded.record.sessions[0].name, "Friday night");
}
