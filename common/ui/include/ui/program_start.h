// The start-up both windowed games share, so that their command line, exit codes,
// messages, settings file and sound are the same: each main() names its program
// and opens its first window.
#pragma once

#include <QSize>
#include <QString>
#include <functional>

namespace cli {
class WindowedCommandLine;
}

namespace ui {

struct ProgramFacts {
    // The command's name ("kelto"): also the name of its settings file
    // (~/.config/casino/<command>.conf) and of its installed data folder.
    QString command;
    // What --help says the program is.
    QString description;
    // Desktops match the windows to the launcher and its icon by this name.
    QString desktopFile;
    // The file whose presence marks the program's data folder.
    const char* dataMarker = "";
    // What a missing data folder takes away ("its sounds and manual").
    QString dataLost;
};

// Handed to the game once the shared start-up is done.
class ProgramStart {
  public:
    explicit ProgramStart(const cli::WindowedCommandLine& commandLine)
        : commandLine_(commandLine) {}
    // Sizes the windows: the first run picks the biggest size the main window (its
    // client area `mainClient`, below a menu bar or not) fits comfortably at; then
    // --zoom asks for its size, and is told on stderr when the screen has no room.
    void fitZoom(QSize mainClient, bool menuBar) const;

  private:
    const cli::WindowedCommandLine& commandLine_;
};

// Runs a windowed game: answers --help and --version (before any display is
// opened), refuses a mistake with exit code 2 and a display that cannot be opened
// with 1, makes the application, ends it as Quit does on SIGTERM, SIGINT and
// SIGHUP, warns on stderr when the data folder is missing, keeps the window places
// and the player's switches in the settings file and installs the Qt sound player
// while `play` runs. `play` opens the first window and returns the event loop's
// exit status, which is returned.
int runProgram(int argc, char** argv, const ProgramFacts& facts,
               const std::function<int(const ProgramStart&)>& play);

} // namespace ui
