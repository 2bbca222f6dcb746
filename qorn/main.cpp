// ZUNO Video Blackjack.
#include "cli/cli.h"
#include "qorn/preferences.h"
#include "qorn/program.h"
#include "qorn/table_window.h"
#include "ui/files.h"
#include "ui/places.h"
#include "ui/qt_sound.h"
#include "ui/signals.h"
#include "ui/zoom.h"

#include <QApplication>

int main(int argc, char** argv) {
    cli::WindowedCommandLine commandLine(
        argc, argv, "qorn",
        "ZUNO Video Blackjack, a video blackjack machine against a dealer.\n"
        "Qt's own options, such as -platform offscreen, are accepted too.");
    QApplication app(argc, argv);
    commandLine.check();
    // Logging out or kill ends the program as Quit does, with its clean-up.
    ui::quitOnSignals();
    if (const ui::DataFolder data = ui::findDataFolder("qorn", qorn::kDataMarker); !data.found)
        commandLine.warn(QString("its sounds and guide are missing: %1 is neither in %2 nor in %3")
                             .arg(QString(qorn::kDataMarker), QString::fromStdString(data.path),
                                  QString::fromStdString(ui::installedDataFolder("qorn"))));
    // Desktops match the windows to the launcher and its icon by this name.
    QApplication::setDesktopFileName("com.example.qorn");
    // Where the windows were last: ~/.config/casino/qorn.conf.
    ui::WindowPlaces places("casino", "qorn");
    // And whether the coach is on, in the same file.
    qorn::Preferences preferences("casino", "qorn");
    ui::QtSoundPlayer sound;
    ui::setSoundPlayer(&sound);
    // The first run picks the biggest size the table fits comfortably at as it opens
    // (with small cards; the large ones may then need Ctrl+Minus on a small screen).
    ui::startZoom(qorn::tableSizeAtStart().client, false);
    if (commandLine.zoom()) {
        ui::setZoom(commandLine.zoom());
        commandLine.reportZoom(ui::zoom());
    }
    const int status = qorn::Main();
    ui::setSoundPlayer(nullptr);
    return status;
}
