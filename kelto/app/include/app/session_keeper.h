// The running session: its history (drawn by File > History) and, when it ends, its
// entry in the player's lifetime record, kelto.record beside the saved games. A session
// ends at File > New Game, at a load, and when the program ends (Quit, the window
// closed, logging out or shutting down: SIGTERM ends the event loop the same way).
#pragma once

#include "display/history_window.h"
#include "display/slots_window.h"
#include "history/session_history.h"
#include "record/record_file.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app {

// How the player hears of a record that could not be kept or was set aside.
enum class Tell { MessageBox, StandardError };

class SessionKeeper {
  public:
    // Keeps the sessions in the record at `recordPath`; with an empty path, none is kept.
    SessionKeeper(display::SlotsWindow& machine, std::string recordPath,
                  history::Now now = history::systemNow);
    ~SessionKeeper();
    SessionKeeper(const SessionKeeper&) = delete;
    SessionKeeper& operator=(const SessionKeeper&) = delete;

    history::SessionHistory& history() { return history_; }
    // File > History: opens the window, or brings it to the front.
    void showHistory();
    display::HistoryWindow* historyWindow() const { return window_.get(); }
    // File > Export...: the session's spins as CSV, into a file the player names.
    void exportSession();
    // Asks where the export goes; empty when the player cancels (tests replace it).
    std::function<std::string()> askExportPath;
    // Ends the running session and adds it to the record (the program ends).
    void endSession(Tell tell);
    const std::string& recordPath() const { return file_.path(); }

    // The record as it is now; Forget (after asking the player), true when done.
    record::Loaded readRecord() const;
    bool forgetRecord();

  private:
    void keep(const record::Session& session);
    void nameLoadedGame();
    void tell(const std::string& message);

    display::SlotsWindow& machine_;
    history::SessionHistory history_;
    record::RecordFile file_;
    std::unique_ptr<display::HistoryWindow> window_;
    // A session the record refused (a read-only file), tried again with the next one.
    std::optional<record::Session> unsaved_;
    Tell tell_ = Tell::MessageBox;
    bool loading_ = false; // File > Load is under way
};

// Where kelto keeps the record: beside the files it writes (the saved games); empty
// while the machine has no such folder.
std::string keltoRecordPath();

// Shows the machine, runs the event loop until the program is to end, then ends the
// session into the record: the one end path of Quit, a closed window and a signal.
int playUntilQuit(display::SlotsWindow& machine, SessionKeeper& keeper);

} // namespace app
