// Window places kept between runs. Each test keeps its places in a settings file of
// its own, in the temporary configuration folder the test program runs with.
#include "ui/help.h"
#include "ui/places.h"
#include "ui/window.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// A 240x160 window with one menu, standing in for a game's main window.
class Plain : public ui::Window {
  public:
    Plain() : ui::Window(240, 160) { addMenu("&Game"); }
};

// Organisation and application name together choose the settings file, so each test's own
// application name gives it a file of its own.
const QString kOrganisation = "casino-tests";

// One run of a program: its place book, and a window that centres itself as the
// games' windows do, remembered under "plain".
class ProgramRun {
  public:
    // places is declared before window, so the place book is built first and destroyed last: the
    // window is gone while the book still exists.
    explicit ProgramRun(const QString& application) : places(kOrganisation, application) {
        window.rememberPlaceAs("plain");
        window.centreOnScreen();
    }
    ui::WindowPlaces places;
    Plain window;
};

// Integer halves of the spare room: on a 1024x768 screen a 250x190 frame goes at (387, 289).
QPoint centredFrame(QSize frame) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return screen.topLeft() +
           QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2);
}

class Places : public ::testing::Test {
  protected:
    // A settings file named after the test, removed afterwards.
    QString application_ =
        QString("places-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The file is named after the test, so removing it stops a later run of the same test from
    // seeing this run's places.
    void TearDown() override { forget(); }
    void forget() { QFile::remove(settings()->fileName()); }
    std::unique_ptr<QSettings> settings() {
        // Opens the same file the place book uses, with the same organisation and application
        // name.
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           kOrganisation, application_);
    }
    void saveRaw(const QString& key, const QVariant& value) {
        // Writes straight to the file, past the place book, so a test can plant values the book
        // would never write, such as a string.
        settings()->setValue("places/" + key, value);
    }
    std::optional<QPoint> saved(const QString& key) {
        // A fresh place book reads the file as the next run of the program would.
        return ui::WindowPlaces(kOrganisation, application_).place(key);
    }
};

} // namespace

TEST_F(Places, AWindowOpensWhereItWasLeftInTheLastRun) {
    {
        ProgramRun first(application_);
        first.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&first.window));
        // Runs 2 and 3 both expect 100,80, so reading the place neither clears nor moves what is
        // saved.
        first.window.moveTo(100, 80);
        first.window.hide();
    }
    for (int run = 2; run <= 3; ++run) {
        ProgramRun next(application_);
        next.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&next.window));
        EXPECT_EQ(next.window.position(), QPoint(100, 80)) << "run " << run;
        // The remembered place is the frame's top-left, not the client area's.
        EXPECT_EQ(ui::frameRect(&next.window).topLeft(), QPoint(100, 80)) << "run " << run;
    }
}

// The player quits without closing the window first: its last move is kept.
TEST_F(Places, AMoveIsKeptWithoutTheWindowClosing) {
    {
        ProgramRun first(application_);
        first.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&first.window));
        first.window.moveTo(30, 40);
    }
    // The window was never hidden; the place was written while the book still existed, before
    // ProgramRun's members were destroyed.
    EXPECT_EQ(saved("plain"), QPoint(30, 40));
}

TEST_F(Places, APlaceNotWhollyOnTheScreenIsCentredInstead) {
    // The edge cases are built on the available area of the primary screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        QString key;
        QVariant saved;
        bool kept;
    } cases[] = {
        {"none saved", "", {}, false},
        {"on the screen", "plain", QPoint(100, 80), true},
        {"at the top-left corner", "plain", screen.topLeft(), true},
        {"saved for another window", "other", QPoint(100, 80), false},
        {"far right and below (a screen since unplugged)", "plain", QPoint(3000, 2000), false},
        {"left of the screen", "plain", QPoint(-2000, 100), false},
        {"above the screen", "plain", QPoint(100, -400), false},
        {"partly off the right edge", "plain", QPoint(screen.right() - 100, 100), false},
        {"partly off the bottom", "plain", QPoint(100, screen.bottom() - 50), false},
        {"not a place (an edited file)", "plain", QString("100,80"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.key.isEmpty())
            saveRaw(c.key, c.saved);
        {
            ProgramRun run(application_);
            run.window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&run.window));
            const QRect frame = ui::frameRect(&run.window);
            if (c.kept)
                EXPECT_EQ(frame.topLeft(), c.saved.toPoint());
            else
                EXPECT_EQ(frame.topLeft(), centredFrame(frame.size()));
        }
        // The next case starts with no saved place.
        forget();
    }
}

struct SwitchRow {
    const char* what;
    const char* key;    // the value under "coach" before the run, or null
    const char* former; // the value under "coach/on" before the run, or null
    bool on;
};

// A switch is kept under one key; the value an earlier version kept under another
// key is read once and moved, so the player keeps it; a hand-edited value is off.
TEST_F(Places, ASwitchIsReadFromItsKeyOrOnceFromItsFormerKey) {
    // When both keys hold a value, the current key decides and the former one is ignored.
    const SwitchRow rows[] = {
        {"never set", nullptr, nullptr, false},
        {"on", "true", nullptr, true},
        {"off", "false", nullptr, false},
        {"hand-edited", "yes", nullptr, false},
        {"on under the former key", nullptr, "true", true},
        {"off under the former key", nullptr, "false", false},
        {"the key wins over the former key", "false", "true", false},
    };
    for (const SwitchRow& row : rows) {
        SCOPED_TRACE(row.what);
        forget();
        if (row.key)
            settings()->setValue("coach", row.key);
        if (row.former)
            settings()->setValue("coach/on", row.former);
        {
            ui::WindowPlaces places(kOrganisation, application_);
            // The first key is read, the second is the former key consulted only when the first
            // holds nothing.
            EXPECT_EQ(ui::KeptSwitch("coach", "coach/on").on(), row.on);
        }
        const auto file = settings();
        // After the run, the former key may only remain when the current key was already set.
        EXPECT_FALSE(file->contains("coach/on") && !row.key) << "the former key is moved";
        if (row.former && !row.key) {
            EXPECT_EQ(file->value("coach").toString(), row.former);
        }
        {
            ui::WindowPlaces places(kOrganisation, application_);
            // A second book proves the moved value is read from its new key.
            EXPECT_EQ(ui::KeptSwitch("coach", "coach/on").on(), row.on) << "the next run";
        }
    }
}

TEST_F(Places, ASwitchSetIsKeptForTheNextRunOrWithoutAFileForItsOwnLife) {
    {
        ui::WindowPlaces places(kOrganisation, application_);
        // With a book alive, set writes the value to the file at once.
        ui::KeptSwitch("coach").set(true);
    }
    {
        ui::WindowPlaces places(kOrganisation, application_);
        ui::KeptSwitch coach("coach");
        EXPECT_TRUE(coach.on());
        coach.set(false);
        // A switch made after set(false) reads false, so the value reached the file without
        // waiting for the book to close.
        EXPECT_FALSE(ui::KeptSwitch("coach").on());
    }
    ui::KeptSwitch withoutFile("coach");
    // With no book, the file's "false" from the run above is not read either, and set only changes
    // this object.
    EXPECT_FALSE(withoutFile.on());
    withoutFile.set(true);
    EXPECT_TRUE(withoutFile.on());
    EXPECT_EQ(settings()->value("coach").toString(), "false") << "the file is not written";
}

// Tests and tools make no place book: nothing is read or written then.
TEST_F(Places, WithoutAPlaceBookNothingIsKept) {
    // A saved place exists, but no WindowPlaces is alive while the window lives.
    saveRaw("plain", QPoint(100, 80));
    {
        Plain w;
        w.rememberPlaceAs("plain");
        w.centreOnScreen();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.position(), centredFrame(ui::frameRect(&w).size()));
        w.moveTo(20, 30);
        w.hide();
    }
    // Neither the move to 20,30 nor the hide reached the file.
    EXPECT_EQ(saved("plain"), QPoint(100, 80)) << "the place saved before stays as it was";
}

TEST_F(Places, HelpOpensWhereItWasLeftOrElseBesideItsProgram) {
    QTemporaryDir dir;
    QFile f(dir.filePath("GUIDE.html"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><head><title>Guide</title></head><body><p>Rules.</p></body></html>");
    f.close();
    // The guide is a small page in a temporary folder, so help has a real file to show.
    ui::setHelpFile(f.fileName().toStdString());
    QWidget* help = ui::helpWindow();
    // Opens help from a program window at 10,20 in a run with `saved` as its last place.
    auto openHelp = [&](const QVariant& saved) {
        forget();
        if (saved.isValid())
            saveRaw("help", saved);
        // The book and the program are handed back to the caller, so both stay alive while it
        // checks and closes help.
        auto places = std::make_unique<ui::WindowPlaces>(kOrganisation, application_);
        auto program = std::make_unique<Plain>();
        program->moveTo(10, 20);
        program->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(program.get()));
        ui::showHelp(0, program.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
        return std::make_pair(std::move(places), std::move(program));
    };
    // With nothing saved, this is the place help takes beside the program at 10,20; the off-screen
    // case must fall back to it.
    const QPoint usual = [&] {
        auto run = openHelp({});
        return ui::frameRect(help).topLeft();
    }();
    // Hidden, so the next openHelp shows help anew and it takes its place again.
    help->hide();
    struct Case {
        const char* name;
        QPoint saved;
        QPoint opens;
    } cases[] = {
        {"left on the screen", {100, 20}, {100, 20}},
        {"left off the screen", {-3000, 150}, usual},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = openHelp(c.saved);
        EXPECT_EQ(ui::frameRect(help).topLeft(), c.opens);
        // Where the player closes it is where it opens next.
        help->move(help->pos() + QPoint(7, 9));
        const QPoint left = ui::frameRect(help).topLeft();
        // Escape closes help; the place it had then is written into the book of this run.
        QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
        ASSERT_FALSE(help->isVisible());
        EXPECT_EQ(run.first->place("help"), left);
    }
}
