// Windows and the help viewer under a real window manager (openbox on Xvfb):
// frames that exist only once a window is shown, and modality that the window
// system enforces.
#include "desktop.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/places.h"
#include "ui/window.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class Plain : public ui::Window {
  public:
    explicit Plain(QWidget* owner = nullptr) : ui::Window(240, 160, owner) {}
};

} // namespace

TEST(WindowOnADesktop, ReopensWhereItWasLeft) {
    Plain owner;
    owner.show();
    ASSERT_TRUE(desktop::waitUntilFramed(&owner));
    for (QWidget* ownerOf : {static_cast<QWidget*>(nullptr), static_cast<QWidget*>(&owner)}) {
        SCOPED_TRACE(ownerOf ? "owned window" : "program window");
        QPoint place(300, 200);
        for (int opening = 1; opening <= 3; ++opening) {
            Plain w(ownerOf);
            w.addMenu("&Game");
            w.moveTo(place.x(), place.y());
            w.show();
            ASSERT_TRUE(desktop::waitUntilFramed(&w));
            EXPECT_EQ(desktop::frameOf(&w).topLeft(), QPoint(300, 200)) << "opening " << opening;
            EXPECT_EQ(w.position(), QPoint(300, 200)) << "opening " << opening;
            place = w.position();
        }
    }
}

// Run after run, a window dragged by the player opens where it was dropped, to the
// pixel: its frame's place is kept, not its client's, which would creep by the
// frame's size at every opening.
TEST(WindowOnADesktop, OpensWhereThePlayerDraggedItInTheLastRun) {
    if (!desktop::hasXdotool())
        GTEST_SKIP() << "xdotool is not installed (tools/install-deps.sh installs it)";
    auto n = [](int v) { return QString::number(v); };
    QRect dropped;
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        ui::WindowPlaces places("casino-tests", "desktop-places");
        Plain w;
        w.addMenu("&Game");
        w.rememberPlaceAs("plain");
        w.centreOnScreen();
        w.show();
        ASSERT_TRUE(desktop::waitUntilFramed(&w));
        if (run == 1) {
            desktop::expectCentred(desktop::frameOf(&w));
            const QRect f = desktop::frameOf(&w);
            const QPoint grab(f.center().x(), (f.top() + desktop::clientOf(&w).top()) / 2);
            const QPoint drop = grab + QPoint(-170, -120);
            EXPECT_TRUE(desktop::xdotool({"mousemove", n(grab.x()), n(grab.y()), "mousedown", "1",
                                          "sleep", "0.1", "mousemove", n(drop.x() - 20),
                                          n(drop.y()), "sleep", "0.1", "mousemove", n(drop.x()),
                                          n(drop.y()), "sleep", "0.1", "mouseup", "1"}));
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return desktop::frameOf(&w).topLeft() == f.topLeft() + QPoint(-170, -120); },
                3000))
                << "the drag did not move the window";
            dropped = desktop::frameOf(&w);
        } else {
            EXPECT_EQ(desktop::frameOf(&w), dropped);
        }
        w.close();
    }
}

TEST(WindowOnADesktop, CentresItsFrameBeforeAndAfterShowing) {
    Plain w;
    w.addMenu("&Game");
    w.centreOnScreen();
    w.show();
    ASSERT_TRUE(desktop::waitUntilFramed(&w));
    desktop::expectCentred(desktop::frameOf(&w));
    w.setClientSize(500, 300);
    w.centreOnScreen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop::frameOf(&w).width() > 500; }));
    ASSERT_TRUE(desktop::waitUntilFramed(&w));
    desktop::expectCentred(desktop::frameOf(&w));
    // A place set on a shown window is its frame's place too.
    w.moveTo(40, 30);
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop::frameOf(&w).topLeft() == QPoint(40, 30); }))
        << desktop::frameOf(&w).x() << "," << desktop::frameOf(&w).y();
}

TEST(DialogOnADesktop, MessageBoxIsCentredOverItsOwner) {
    Plain owner;
    owner.setClientSize(617, 432);
    owner.addMenu("&Game");
    owner.centreOnScreen();
    owner.show();
    ASSERT_TRUE(desktop::waitUntilFramed(&owner));
    QRect box;
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        if (!shown)
            return ADD_FAILURE() << "no message box";
        EXPECT_TRUE(desktop::waitUntilFramed(shown));
        box = desktop::frameOf(shown);
        shown->close();
    });
    ui::messageBox(&owner, "Note", "A message for the player.", ui::MessageIcon::Information);
    const QPoint off = box.center() - desktop::frameOf(&owner).center();
    EXPECT_LE(std::abs(off.x()), 1) << "frame centres " << off.x() << "," << off.y() << " apart";
    EXPECT_LE(std::abs(off.y()), 1) << "frame centres " << off.x() << "," << off.y() << " apart";
}

namespace {

// A long help document, so that it scrolls.
class HelpOnADesktop : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!desktop::hasXdotool())
            GTEST_SKIP() << "xdotool is not installed (tools/install-deps.sh installs it)";
        QFile f(dir_.filePath("GUIDE.html"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray body = "<html><head><title>Guide</title></head><body>";
        for (int i = 0; i < 120; ++i)
            body += "<p>Every line pays from the left.</p>";
        f.write(body + "</body></html>");
        f.close();
        ui::setHelpFile(f.fileName().toStdString());
    }
    void TearDown() override { ui::helpWindow()->hide(); }

    static QScrollBar* helpScrollBar() {
        return ui::helpWindow()->findChild<QTextBrowser*>()->verticalScrollBar();
    }
    static QString n(int v) { return QString::number(v); }

    QTemporaryDir dir_;
};

} // namespace

TEST_F(HelpOnADesktop, AnswersTheMouseWhileAModalWindowIsOpen) {
    Plain program;
    program.moveTo(20, 20);
    program.show();
    ASSERT_TRUE(desktop::waitUntilFramed(&program));
    Plain modal(&program);
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(desktop::waitUntilFramed(&modal));
        QTest::keyClick(modal.windowHandle(), Qt::Key_F1);
        QWidget* help = ui::helpWindow();
        EXPECT_TRUE(desktop::waitUntilFramed(help));
        // The mouse wheel over the document scrolls it.
        const QPoint middle = desktop::clientOf(help).center();
        EXPECT_TRUE(desktop::xdotool(
            {"mousemove", n(middle.x()), n(middle.y()), "click", "--repeat", "3", "5"}));
        EXPECT_TRUE(QTest::qWaitFor([] { return helpScrollBar()->value() > 0; }, 2000))
            << "the wheel did not scroll";
        // The close box (at the right end of the title bar) closes it.
        const QRect frame = desktop::frameOf(help);
        const int titleMiddle = (frame.top() + desktop::clientOf(help).top()) / 2;
        EXPECT_TRUE(
            desktop::xdotool({"mousemove", n(frame.right() - 10), n(titleMiddle), "click", "1"}));
        EXPECT_TRUE(QTest::qWaitFor([help] { return !help->isVisible(); }, 2000))
            << "the close box did not close it";
        EXPECT_TRUE(modal.isModalRunning());
        modal.hide();
    });
    modal.showModal();
}

TEST_F(HelpOnADesktop, OpensBesideOrOverItsProgramWindowAndEscapeClosesIt) {
    struct Case {
        const char* name;
        QSize client;
        bool centred;
    } cases[] = {{"room beside it", {240, 160}, false}, {"no room beside it", {617, 432}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Plain program;
        program.setClientSize(c.client.width(), c.client.height());
        program.addMenu("&Game");
        if (c.centred)
            program.centreOnScreen();
        else
            program.moveTo(30, 60);
        program.show();
        ASSERT_TRUE(desktop::waitUntilFramed(&program));
        QTest::keyClick(program.windowHandle(), Qt::Key_F1);
        QWidget* help = ui::helpWindow();
        ASSERT_TRUE(desktop::waitUntilFramed(help));
        const QRect frame = desktop::frameOf(help);
        const QRect programFrame = desktop::frameOf(&program);
        const QRect menuBar(program.menuWidget()->mapToGlobal(QPoint(0, 0)),
                            program.menuWidget()->size());
        EXPECT_TRUE(help->screen()->availableGeometry().contains(frame));
        EXPECT_FALSE(frame.intersects(menuBar)) << "the program's menu bar stays in sight";
        if (!c.centred)
            EXPECT_EQ(frame.topLeft(), QPoint(programFrame.right() + 1, programFrame.top()));
        else
            EXPECT_TRUE(frame.intersects(programFrame)) << "over it";
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        EXPECT_TRUE(desktop::xdotool({"key", "Escape"}));
        EXPECT_TRUE(QTest::qWaitFor([help] { return !help->isVisible(); }, 2000))
            << "Escape did not close it";
    }
}
