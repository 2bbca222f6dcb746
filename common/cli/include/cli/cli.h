// The command line of the programs and the developer tools. Each answers --help and
// --version alike and refuses a mistake with one line on stderr and exit code 2, so
// that 1 keeps meaning the program's own failure (a file not written, books that do
// not balance, no window system).
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace cli {

// Names the program, gives it the project's version and adds --help and --version.
// The application object must exist: the usage line takes the program's path from it.
void setUp(QCommandLineParser& parser, const QString& name, const QString& description);

// Parses the application's arguments. --help and --version print and exit with 0; an
// unknown option, an option without its value, or fewer than minPositional or more
// than maxPositional arguments is refused through fail().
void parse(QCommandLineParser& parser, qsizetype minPositional, qsizetype maxPositional);

// Prints "name: problem (see name --help)" on stderr and exits with 2.
[[noreturn]] void fail(const QString& problem);

// The command line of a windowed program, which it shares with QApplication: Qt's
// own options (-platform offscreen, -style fusion and the others) keep working.
//
//     cli::WindowedCommandLine commandLine(argc, argv, "kelto", "...");
//     QApplication app(argc, argv);
//     commandLine.check();
//
// The constructor answers --help and --version at once, before any window system is
// opened, so they work without a display. Until check(), a window system that cannot
// be opened (a platform plugin that is missing or fails, no display) ends the program
// with Qt's reason on stderr and exit code 1, where Qt would abort and dump core.
// check() refuses what is left once Qt has taken its options: an unknown option or any
// argument, with exit code 2 as fail() does. The one option of every game, --zoom N,
// asks for its windows at N times their size (1 to 4).
class WindowedCommandLine {
  public:
    WindowedCommandLine(int argc, char** argv, const QString& name, const QString& description);
    ~WindowedCommandLine();
    WindowedCommandLine(const WindowedCommandLine&) = delete;
    WindowedCommandLine& operator=(const WindowedCommandLine&) = delete;

    void check();
    // The zoom --zoom asked for, or 0 when it was not given.
    int zoom() const { return zoom_; }
    // Given the zoom the windows show at after asking for zoom(): when the screen had no
    // room for the one asked for, says so in one line on stderr ("kelto: 3x does not fit
    // this screen; showing at 2x").
    void reportZoom(int shown) const;
    // Prints "name: text" on stderr and goes on.
    void warn(const QString& text) const;

  private:
    QString name_;
    QString description_;
    bool guarding_ = true;
    int zoom_ = 0;
};

// The whole number in [low, high] that text spells, or a refusal that names `what`.
qlonglong wholeIn(const QString& what, const QString& text, qlonglong low, qlonglong high);

// text when it is one of words, or a refusal that names `what` and the words.
QString oneOf(const QString& what, const QString& text, const QStringList& words);

} // namespace cli
