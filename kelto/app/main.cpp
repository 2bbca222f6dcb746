// Kelto Video Slots: start-up, then the machine window until it closes.
#include "app/menus.h"
#include "cli/cli.h"
#include "display/slots_window.h"
#include "engine/game.h"
#include "engine/machine_state.h"
#include "storage/files_folder.h"
#include "ui/files.h"
#include "ui/help.h"
#include "ui/places.h"
#include "ui/qt_sound.h"
#include "ui/signals.h"
#include "ui/zoom.h"

#include <QApplication>

int main(int argc, char** argv) {
    cli::WindowedCommandLine commandLine(
        argc, argv, "kelto",
        "Kelto Video Slots, a video slot machine of nine wheels and eight pay lines.\n"
        "Qt's own options, such as -platform offscreen, are accepted too.");
    QApplication app(argc, argv);
    commandLine.check();
    // Logging out or kill ends the program as Quit does, with its clean-up.
    ui::quitOnSignals();
    QApplication::setApplicationName("Kelto Video Slots");
    // Desktops match the windows to the launcher and its icon by this name.
    QApplication::setDesktopFileName("com.example.kelto");
    // Where the windows were last: ~/.config/casino/kelto.conf.
    ui::WindowPlaces places("casino", "kelto");
    ui::QtSoundPlayer sound;
    ui::setSoundPlayer(&sound);

    engine::StartUp();
    const std::string& data = engine::Machine().AppPath;
    if (!ui::fileExists(ui::pathIn(data, engine::kDataMarker)))
        commandLine.warn(QString("its sounds and manual are missing: %1 is neither in %2 nor in %3")
                             .arg(QString(engine::kDataMarker), QString::fromStdString(data),
                                  QString::fromStdString(ui::installedDataFolder("kelto"))));
    storage::CopyOldFiles();
    // The manual is an HTML document in the data folder.
    ui::setHelpFile(ui::pathIn(data, "KELTO.html"));

    display::SlotsWindow machineWindow;
    // The first run picks the biggest size the machine fits comfortably at.
    ui::startZoom(QSize(machineWindow.clientWidth(), machineWindow.clientHeight()), true);
    if (commandLine.zoom()) {
        ui::setZoom(commandLine.zoom());
        commandLine.reportZoom(ui::zoom());
    }
    app::ConnectMenus(machineWindow);
    machineWindow.show();
    const int status = app.exec();
    ui::setSoundPlayer(nullptr);
    return status;
}
