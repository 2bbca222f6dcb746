#include "cli/cli.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace cli {

void setUp(QCommandLineParser& parser, const QString& name, const QString& description) {
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addVersionOption();
}

namespace {

QString arguments(qsizetype n) {
    return QString::number(n) + (n == 1 ? " argument" : " arguments");
}

} // namespace

void parse(QCommandLineParser& parser, qsizetype minPositional, qsizetype maxPositional) {
    // parse() rather than process(): process() exits with 1 on a mistake.
    if (!parser.parse(QCoreApplication::arguments()))
        fail(parser.errorText());
    if (parser.isSet("help") || parser.isSet("help-all"))
        parser.showHelp(0);
    if (parser.isSet("version"))
        parser.showVersion();
    const QStringList given = parser.positionalArguments();
    const qsizetype n = given.size();
    if (n < minPositional || n > maxPositional) {
        const QString expected = minPositional == maxPositional ? arguments(minPositional)
                                 : n < minPositional ? "at least " + arguments(minPositional)
                                                     : "at most " + arguments(maxPositional);
        fail(QStringLiteral("expects %1, not %2%3")
                 .arg(expected, QString::number(n), n > 0 ? ": " + given.join(' ') : QString()));
    }
}

void fail(const QString& problem) {
    const QString name = QCoreApplication::applicationName();
    // Qt's own messages end with a full stop, which would stand before the pointer to --help.
    const QString text = problem.endsWith('.') ? problem.chopped(1) : problem;
    std::fprintf(stderr, "%s: %s (see %s --help)\n", qPrintable(name), qPrintable(text),
                 qPrintable(name));
    std::exit(2);
}

namespace {

QtMessageHandler previousHandler = nullptr;
QString startingProgram;
QString startingPlatform;

bool asksForHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--")
            return false;
        if (a == "-h" || a == "-?" || a == "--help" || a == "--help-all" || a == "-v" ||
            a == "--version")
            return true;
    }
    return false;
}

// The platform the window system is asked for, as Qt reads it: -platform (or
// --platform) on the command line, else QT_QPA_PLATFORM.
QString platformAskedFor(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "-platform" || a == "--platform")
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

// Qt ends a start without a window system with a fatal message and an abort; this
// handler ends it with the message and exit code 1 instead. Exiting at once, without
// running destructors, because the application object is half made.
void endFailedStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (previousHandler)
            previousHandler(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    const QString platform =
        startingPlatform.isEmpty() ? QString() : " on the platform \"" + startingPlatform + "\"";
    std::fprintf(stderr, "%s: no window could be opened%s: %s\n", qPrintable(startingProgram),
                 qPrintable(platform), qPrintable(message.simplified()));
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

namespace {
void addGameOptions(QCommandLineParser& parser) {
    parser.addOption(
        {"zoom", "Shows the windows at <n> times their size, 1 to 4, and keeps that size.", "n"});
}
} // namespace

WindowedCommandLine::WindowedCommandLine(int argc, char** argv, const QString& name,
                                         const QString& description)
    : name_(name), description_(description) {
    if (asksForHelpOrVersion(argc, argv)) {
        int coreArgc = argc;
        QCoreApplication core(coreArgc, argv);
        QCommandLineParser parser;
        setUp(parser, name_, description_);
        addGameOptions(parser);
        // Qt's window options are unknown here: only --help and --version matter now.
        parser.parse(QCoreApplication::arguments());
        if (parser.isSet("help") || parser.isSet("help-all"))
            parser.showHelp(0);
        if (parser.isSet("version"))
            parser.showVersion();
    }
    startingProgram = name_;
    startingPlatform = platformAskedFor(argc, argv);
    previousHandler = qInstallMessageHandler(endFailedStart);
}

WindowedCommandLine::~WindowedCommandLine() {
    if (guarding_)
        qInstallMessageHandler(previousHandler);
}

void WindowedCommandLine::check() {
    // From here on a fatal message is a fault of the program, and aborts as it should.
    qInstallMessageHandler(previousHandler);
    guarding_ = false;
    QCommandLineParser parser;
    setUp(parser, name_, description_);
    addGameOptions(parser);
    parse(parser, 0, 0);
    if (parser.isSet("zoom"))
        zoom_ = int(wholeIn("--zoom", parser.value("zoom"), 1, 4));
}

void WindowedCommandLine::reportZoom(int shown) const {
    if (zoom_ != 0 && shown != zoom_)
        warn(QStringLiteral("%1x does not fit this screen; showing at %2x").arg(zoom_).arg(shown));
}

void WindowedCommandLine::warn(const QString& text) const {
    std::fprintf(stderr, "%s: %s\n", qPrintable(name_), qPrintable(text));
}

qlonglong wholeIn(const QString& what, const QString& text, qlonglong low, qlonglong high) {
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok || v < low || v > high)
        fail(QStringLiteral("%1 must be a whole number from %2 to %3, not \"%4\"")
                 .arg(what, QString::number(low), QString::number(high), text));
    return v;
}

QString oneOf(const QString& what, const QString& text, const QStringList& words) {
    if (!words.contains(text))
        fail(QStringLiteral("%1 must be %2, not \"%3\"").arg(what, words.join(" or "), text));
    return text;
}

} // namespace cli
