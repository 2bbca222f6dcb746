#include "app/session_keeper.h"

#include "engine/machine_state.h"
#include "engine/play_events.h"
#include "ui/dialogs.h"
#include "ui/signals.h"

#include <QApplication>
#include <QScreen>
#include <iostream>

namespace app {

SessionKeeper::SessionKeeper(display::SlotsWindow& machine, std::string recordPath,
                             history::Now now)
    : machine_(machine), history_(std::move(now)), file_(std::move(recordPath), "kelto") {
    history_.onEnded = [this](const record::Session& s) { keep(s); };
    history_.onChanged = [this] {
        if (window_ && window_->isVisible())
            window_->followPlay();
    };
    engine::setPlayListener(&history_);
    machine_.onHistory = [this] { showHistory(); };
}

SessionKeeper::~SessionKeeper() {
    engine::setPlayListener(nullptr);
    machine_.onHistory = nullptr;
}

void SessionKeeper::showHistory() {
    if (!window_) {
        window_ = std::make_unique<display::HistoryWindow>(history_, &machine_);
        // Beside the machine where the screen has room, so both show at once; a place
        // the player chose before wins over this (rememberPlaceAs).
        const QRect frame = machine_.frameGeometry();
        const QScreen* screen = machine_.screen();
        if (screen && frame.right() + 8 + window_->frameGeometry().width() <=
                          screen->availableGeometry().right())
            window_->moveTo(frame.right() + 8, frame.top());
    }
    window_->followPlay();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void SessionKeeper::endSession(Tell tell) {
    tell_ = tell;
    history_.end();
    tell_ = Tell::MessageBox;
}

void SessionKeeper::keep(const record::Session& session) {
    if (file_.path().empty())
        return;
    if (unsaved_) {
        const record::Changed earlier = file_.add(*unsaved_);
        if (earlier.done)
            unsaved_.reset();
    }
    const record::Changed changed = file_.add(session);
    if (!changed.done && changed.unsaved)
        unsaved_ = changed.unsaved;
    if (!changed.message.empty())
        tell(changed.message);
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
