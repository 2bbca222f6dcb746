/*
 * Keeps a record of each played session and lets the player look at it, export it and forget it.
 * The constructor registers the session history as the engine's play listener and wires callbacks
 * on the machine window. Each ended session reaches keep(), which appends it to the record file; a
 * session the file refused is held and tried again before the next one. Messages about the record
 * go to a message box, or to standard error while endSession() runs with Tell::StandardError. The
 * history window is built on first use and then reused.
 */
#include "app/session_keeper.h"

#include "core/text.h"
#include "engine/machine_state.h"
#include "engine/play_events.h"
#include "history/session_csv.h"
#include "record/csv.h"
#include "storage/saved_games.h"
#include "ui/dialogs.h"
#include "ui/signals.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <iostream>

namespace app {

SessionKeeper::SessionKeeper(display::SlotsWindow& machine, std::string recordPath,
                             history::Now now)
    : machine_(machine), history_(std::move(now)), file_(std::move(recordPath), "kelto") {
    // Every ended session passes through keep(), so the record file gains one entry per session.
    history_.onEnded = [this](const record::Session& s) { keep(s); };
    // A hidden history window is not refreshed here; showHistory() brings it up to date with
    // followPlay() when it is shown again.
    history_.onChanged = [this] {
        if (window_ && window_->isVisible())
            window_->followPlay();
    };
    // The destructor sets the listener back to null, so the engine never calls into a destroyed
    // keeper.
    engine::setPlayListener(&history_);
    machine_.onHistory = [this] { showHistory(); };
    machine_.onExport = [this] { exportSession(); };
    // A game loaded from a slot plays its session under the slot's name.
    machine_.onLoadSave = [this, loadSave = machine_.onLoadSave](int index) {
        // The previous handler is captured by value and still runs. loading_ is true only for
        // index 0 and only during that call, so onGameBegun renames only a game begun inside that
        // load.
        loading_ = index == 0;
        if (loadSave)
            loadSave(index);
        loading_ = false;
    };
    history_.onGameBegun = [this] {
        if (loading_)
            nameLoadedGame();
    };
    // A member rather than a direct dialog call, so it can be replaced; an empty result means the
    // player cancelled.
    askExportPath = [this] {
        return QFileDialog::getSaveFileName(&machine_, "Export the Session",
                                            QDir::home().filePath("kelto-session.csv"),
                                            "Comma-separated values (*.csv)")
            .toStdString();
    };
}

SessionKeeper::~SessionKeeper() {
    // Clears the hooks that capture this, so nothing calls back after the keeper is gone.
    engine::setPlayListener(nullptr);
    machine_.onHistory = nullptr;
    machine_.onExport = nullptr;
}

void SessionKeeper::nameLoadedGame() {
    // The slot is checked against the list read now. For example, slot 2 with three names takes
    // the third name without its trailing blanks. An unreadable list or an out-of-range slot
    // leaves the session's name as it was.
    const int slot = engine::machineState().LoadSlot;
    const auto names = storage::readSlotNames();
    if (names && slot >= 0 && slot < int(names->size()))
        history_.setName(core::trimTrailingBlanks((*names)[std::size_t(slot)]));
}

void SessionKeeper::exportSession() {
    // With no spin yet, the player gets a notice and no file dialog.
    if (history_.points().empty()) {
        ui::messageBox(&machine_, "Export", "There is no spin to export yet in this session.",
                       ui::MessageIcon::Information);
        return;
    }
    // No chooser, or a cancelled one, gives an empty path and nothing is written.
    const std::string path = askExportPath ? askExportPath() : std::string();
    if (path.empty())
        return;
    const core::FileError error =
        record::writeCsv(path, history::spinCsvHeader(), history::spinCsvRows(history_));
    // ReadOnly gets its own wording; every other failure is reported as refused by the folder or
    // disk.
    if (error != core::FileError::None)
        ui::messageBox(&machine_, "Export",
                       "The session could not be written to " + path +
                           (error == core::FileError::ReadOnly
                                ? ": the file may not be written."
                                : ": the folder or the disk refused it."),
                       ui::MessageIcon::Exclamation);
}

void SessionKeeper::showHistory() {
    if (!window_) {
        window_ = std::make_unique<display::HistoryWindow>(history_, &machine_);
        window_->readRecord = [this] { return readRecord(); };
        window_->forgetRecord = [this] { return forgetRecord(); };
        // Beside the machine where the screen has room, so both show at once; a place
        // the player chose before wins over this (rememberPlaceAs).
        const QRect frame = machine_.frameGeometry();
        // Example: with the machine's frame ending at x=700, a 300-wide history window and a
        // screen whose usable area ends at x=1279, 700+8+300=1008 fits, so the window goes to
        // x=708. Otherwise it keeps its own place.
        const QScreen* screen = machine_.screen();
        if (screen && frame.right() + 8 + window_->frameGeometry().width() <=
                          screen->availableGeometry().right())
            window_->moveTo(frame.right() + 8, frame.top());
    }
    // Runs on each call, so a reopened window catches up with the spins made while it was hidden.
    window_->followPlay();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void SessionKeeper::endSession(Tell tell) {
    // The mode holds only while history_.end() runs, because that call reaches keep() and tell()
    // through onEnded. It is then put back to message boxes.
    tell_ = tell;
    history_.end();
    tell_ = Tell::MessageBox;
}

void SessionKeeper::keep(const record::Session& session) {
    // An empty path (see keltoRecordPath) turns the record off: nothing is kept, read or
    // forgotten.
    if (file_.path().empty())
        return;
    // The held session is tried first, so it lands in the file before the newer one.
    if (unsaved_) {
        const record::Changed earlier = file_.add(*unsaved_);
        if (earlier.done)
            unsaved_.reset();
    }
    const record::Changed changed = file_.add(session);
    // A session is held only when the add failed and returned a copy to retry.
    if (!changed.done && changed.unsaved)
        unsaved_ = changed.unsaved;
    if (!changed.message.empty())
        tell(changed.message);
    if (window_ && window_->showingRecord())
        window_->showRecord(true);
}

record::Loaded SessionKeeper::readRecord() const {
    if (file_.path().empty())
        return {};
    return file_.load();
}

bool SessionKeeper::forgetRecord() {
    if (file_.path().empty())
        return false;
    // The confirmation belongs to the history window when one exists, otherwise to the machine. No
    // is the default answer.
    QWidget* owner = window_ ? static_cast<QWidget*>(window_.get()) : &machine_;
    if (QMessageBox::question(owner, "Forget Your Record",
                              "Forget every session of your record? This cannot be undone.",
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return false;
    const record::Changed changed = file_.forget();
    if (!changed.message.empty())
        tell(changed.message);
    // False when there is no record file, when the player declines, or when the file could not be
    // cleared.
    return changed.done;
}

void SessionKeeper::tell(const std::string& message) {
    if (tell_ == Tell::StandardError) {
        std::cerr << "kelto: " << message << "\n";
        return;
    }
    ui::messageBox(&machine_, "Your Record", message, ui::MessageIcon::Exclamation);
}

std::string keltoRecordPath() {
    const auto& m = engine::machineState();
    // filesPath is preferred and AppPath is the fallback; when both are empty, the empty result
    // turns the record off.
    const std::string& folder = m.filesPath.empty() ? m.AppPath : m.filesPath;
    return folder.empty() ? std::string() : record::recordPath(folder, "kelto");
}

int playUntilQuit(display::SlotsWindow& machine, SessionKeeper& keeper) {
    machine.show();
    const int status = QApplication::exec();
    // Ended by a signal (logging out, shutting down) nobody is there to answer a box.
    keeper.endSession(ui::endedBySignal() ? Tell::StandardError : Tell::MessageBox);
    return status;
}

} // namespace app
