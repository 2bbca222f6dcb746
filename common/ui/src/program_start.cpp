#include "ui/program_start.h"

#include "cli/cli.h"
#include "core/files.h"
#include "core/sound.h"
#include "ui/places.h"
#include "ui/qt_sound.h"
#include "ui/signals.h"
#include "ui/zoom.h"

#include <QApplication>

namespace ui {

void ProgramStart::fitZoom(QSize mainClient, bool menuBar) const {
    startZoom(mainClient, menuBar);
    if (commandLine_.zoom()) {
        setZoom(commandLine_.zoom());
        commandLine_.reportZoom(zoom());
    }
}

namespace {

// The sound player for the program's life; silent again before the player goes,
// so that nothing plays through a player that no longer exists.
class InstalledSound {
  public:
    InstalledSound() { core::setSoundPlayer(&player_); }
    ~InstalledSound() { core::setSoundPlayer(nullptr); }
    InstalledSound(const InstalledSound&) = delete;
    InstalledSound& operator=(const InstalledSound&) = delete;

  private:
    QtSoundPlayer player_;
};

void warnWithoutData(const cli::WindowedCommandLine& commandLine, const ProgramFacts& facts) {
    const std::string name = facts.command.toStdString();
    const core::DataFolder data = core::findDataFolder(name, facts.dataMarker);
    if (data.found)
        return;
    commandLine.warn(QString("%1 are missing: %2 is neither in %3 nor in %4")
                         .arg(facts.dataLost, QString(facts.dataMarker),
                              QString::fromStdString(data.path),
                              QString::fromStdString(core::installedDataFolder(name))));
}

} // namespace

int runProgram(int argc, char** argv, const ProgramFacts& facts,
               const std::function<int(const ProgramStart&)>& play) {
    cli::WindowedCommandLine commandLine(
        argc, argv, facts.command,
        facts.description + "\nQt's own options, such as -platform offscreen, are accepted too.");
    QApplication app(argc, argv);
    commandLine.check();
    // Logging out or kill ends the program as Quit does, with its clean-up.
    quitOnSignals();
    warnWithoutData(commandLine, facts);
    QApplication::setDesktopFileName(facts.desktopFile);
    // Where the windows were last, and the player's switches.
    WindowPlaces places("casino", facts.command);
    InstalledSound sound;
    return play(ProgramStart(commandLine));
}

} // namespace ui
