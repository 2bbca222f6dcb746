// Kelto Video Slots: the shared start-up, then the machine window until it closes.
#include "app/menus.h"
#include "app/session_keeper.h"
#include "core/files.h"
#include "display/slots_window.h"
#include "engine/game.h"
#include "engine/machine_state.h"
#include "storage/files_folder.h"
#include "ui/help.h"
#include "ui/program_start.h"

#include <QApplication>

int main(int argc, char** argv) {
    const ui::ProgramFacts kelto{
        "kelto", "Kelto Video Slots, a video slot machine of nine wheels and eight pay lines.",
        "com.example.kelto", engine::kDataMarker, "its sounds and manual"};
    return ui::runProgram(argc, argv, kelto, [](const ui::ProgramStart& start) {
        QApplication::setApplicationName("Kelto Video Slots");
        engine::startUp();
        storage::copyOldFiles();
        // The manual is an HTML document in the data folder.
        ui::setHelpFile(core::pathIn(engine::machineState().AppPath, "KELTO.html"));
        display::SlotsWindow machineWindow;
        start.fitZoom(QSize(machineWindow.clientWidth(), machineWindow.clientHeight()), true);
        app::connectMenus(machineWindow);
        // The session so far goes into the player's record when the program ends.
        app::SessionKeeper keeper(machineWindow, app::keltoRecordPath());
        return app::playUntilQuit(machineWindow, keeper);
    });
}
