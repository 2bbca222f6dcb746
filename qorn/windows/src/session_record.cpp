#include "qorn/session_record.h"

#include "history/session_history.h"
#include "qorn/history_window.h"
#include "qorn/program.h"
#include "record/record_file.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <vector>

namespace qorn {

namespace {

std::string& path() {
    static std::string recordFile;
    return recordFile;
}

// Sessions a failed add gave back, oldest first.
std::vector<record::Session>& unsaved() {
    static std::vector<record::Session> sessions;
    return sessions;
}

// Adds `entry` (when given) and every session an earlier add gave back.
std::string addToRecord(const std::optional<record::Session>& entry) {
    if (path().empty())
        return {};
    if (entry)
        unsaved().push_back(*entry);
    const record::RecordFile file(path(), "qorn");
    std::string message;
    std::vector<record::Session> left;
    for (const record::Session& s : unsaved()) {
        const record::Changed changed = file.add(s);
        if (!changed.message.empty() && message.empty())
            message = changed.message;
        if (changed.unsaved)
            left.push_back(*changed.unsaved);
    }
    unsaved() = left;
    return message;
}

} // namespace

void setRecordPath(const std::string& recordFile) {
    path() = recordFile;
}

const std::string& recordPath() {
    return path();
}

std::string endSession() {
    history::SessionHistory& session = playerSession();
    if (session.ended())
        return {};
    session.end();
    if (HistoryWindow* open = openHistory())
        open->sessionChanged();
    return addToRecord(session.played() ? std::optional(session.entry()) : std::nullopt);
}

std::string recordDrillRound(const record::Session& round) {
    const std::string message = addToRecord(round);
    // The Record view shows it at once.
    if (HistoryWindow* open = openHistory(); open && open->view() == HistoryWindow::View::Record)
        open->showView(HistoryWindow::View::Record);
    return message;
}

void endSessionAtTable() {
    // Recorded at once; the line is told once the table has gone, over the window
    // that is left.
    if (const std::string message = endSession(); !message.empty())
        QTimer::singleShot(0, QCoreApplication::instance(), [message] {
            ui::messageBox(QApplication::activeWindow(), ProgramName, message,
                           ui::MessageIcon::Exclamation);
        });
}

void endSessionOnExit() {
    if (const std::string message = endSession(); !message.empty())
        std::fprintf(stderr, "qorn: %s\n", message.c_str());
}

} // namespace qorn
