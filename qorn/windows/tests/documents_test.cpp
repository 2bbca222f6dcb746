// The player's documents against the program: the manual page names all that
// the settings file keeps, and the guide says where the strategy chart opens
// as the program places it.
#include "fake_table.h"
#include "modal_helper.h"

#include "qorn/preferences.h"
#include "qorn/program.h"
#include "qorn/strategy_window.h"
#include "qorn/table_window.h"
#include "rules/state.h"
#include "ui/help.h"
#include "ui/places.h"
#include "ui/zoom.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace qorn::testing {
namespace {

QString sourceFile(const char* path) {
    QFile file(QStringLiteral(QORN_SOURCE_DIR "/") + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// The words of the manual page's entry for a file, from its .I line to the next entry.
QString filesEntry(const QString& page, const QString& file) {
    const QStringList lines = page.split('\n');
    QString entry;
    bool in = false;
    for (const QString& line : lines) {
        if (line == ".I " + file)
            in = true;
        else if (in && (line.startsWith(".TP") || line.startsWith(".SH")))
            break;
        else if (in)
            entry += line + ' ';
    }
    return entry;
}

TEST(Documents, TheManualPageNamesAllThatTheSettingsFileKeeps) {
    const QString organisation = "casino-tests", application = "qorn-documents";
    QFile::remove(
        QSettings(QSettings::NativeFormat, QSettings::UserScope, organisation, application)
            .fileName());
    QStringList kept;
    {
        // The program's own settings, written as a session writes them.
        QuietProgram quiet;
        ui::WindowPlaces places(organisation, application);
        rules::resetProgramState();
        rules::resetTableState();
        startUp();
        auto table = std::make_unique<TableWindow>();
        ui::setZoom(ui::zoom());
        setCoachOn(true);
        setCoachOn(false);
        table.reset();
        QSettings file(QSettings::NativeFormat, QSettings::UserScope, organisation, application);
        kept = file.allKeys();
        QFile::remove(file.fileName());
    }
    // What the page calls each kind of entry.
    const std::map<QString, QString> said = {{"places", "where the windows were"},
                                             {"zoom", "size"},
                                             {"coach", "whether the coach is on"}};
    const QString entry =
        filesEntry(sourceFile("doc/man/qorn.6"), "~/.config/casino/qorn.conf").simplified();
    ASSERT_FALSE(entry.isEmpty());
    ASSERT_FALSE(kept.isEmpty());
    for (const QString& key : kept) {
        const auto words = said.find(key.section('/', 0, 0));
        ASSERT_NE(words, said.end()) << "kept and not named: " << key.toStdString();
        EXPECT_TRUE(entry.contains(words->second, Qt::CaseInsensitive))
            << "qorn(6) does not say that qorn.conf keeps " << words->second.toStdString() << ": "
            << entry.toStdString();
    }
}

TEST(Documents, TheGuideSaysTheChartOpensBesideTheTableOnlyWhenThereIsRoom) {
    // A 1920 x 1080 screen, where the first run picks twice the size: the chart
    // opened at the centred table has no room beside it and lies over it.
    const QRect screen(0, 0, 1920, 1080);
    const int zoom = 2;
    const QSize frame(6, 25);
    const QSize table = tableSizeAtStart().client * zoom + frame;
    const QRect tableFrame(screen.center() - QPoint(table.width(), table.height()) / 2, table);
    StrategyWindow chart;
    const QSize chartFrame = QSize(chart.clientWidth(), chart.clientHeight()) * zoom + frame;
    const QRect place =
        ui::besideOrOver(tableFrame, tableFrame.top() + frame.height(), chartFrame, screen);
    ASSERT_TRUE(place.intersects(tableFrame));
    // So wherever the guide says the chart opens beside the table, it says when.
    QTextDocument guide;
    guide.setHtml(sourceFile("assets/help/QORN.html"));
    const QStringList sentences = guide.toPlainText().simplified().split(
        QRegularExpression(QStringLiteral("(?<=[.!?])\\s+")));
    int told = 0;
    for (const QString& sentence : sentences) {
        if (!sentence.contains("beside the table"))
            continue;
        ++told;
        EXPECT_TRUE(sentence.contains("room")) << sentence.toStdString();
    }
    EXPECT_GT(told, 0);
}

} // namespace
} // namespace qorn::testing
