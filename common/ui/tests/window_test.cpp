#include "ui/controls.h"
#include "ui/help.h"
#include "ui/menu.h"
#include "ui/readout.h"
#include "ui/timer.h"
#include "ui/window.h"
#include "ui/zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <type_traits>

namespace {

class Probe : public ui::Window {
  public:
    explicit Probe(QWidget* owner = nullptr) : ui::Window(120, 80, owner) {}
    int paints = 0;
    int loads = 0;
    int paintsBeforeLoad = -1;
    std::vector<std::string> events;

  protected:
    void onLoad() override {
        ++loads;
        paintsBeforeLoad = paints;
    }
    void onPaint() override {
        ++paints;
        raster::fillRect(surface(), 10, 10, 19, 19, raster::rgb(255, 0, 0));
    }
    void onKeyDown(int key) override { events.push_back("down " + std::to_string(key)); }
    void onKeyPress(int c) override { events.push_back("press " + std::to_string(c)); }
    void onKeyUp(int key) override { events.push_back("up " + std::to_string(key)); }
    void onMouseDown(int b, int x, int y) override {
        events.push_back("mouse " + std::to_string(b) + " " + std::to_string(x) + "," +
                         std::to_string(y));
    }
};

} // namespace

TEST(Window, ClientAreaHasItsFixedSizeAndPaintsFromTheHandler) {
    Probe w;
    w.setBackground(raster::rgb(0, 0, 255));
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.client()->size(), QSize(120, 80));
    EXPECT_GE(w.paints, 1);
    EXPECT_EQ(w.surface().pixel(15, 15), raster::rgb(255, 0, 0));
    EXPECT_EQ(w.surface().pixel(5, 5), raster::rgb(0, 0, 255));
    QImage shown = w.client()->grab().toImage();
    EXPECT_EQ(shown.pixel(15, 15) & 0xFFFFFF, 0xFF0000u);
    int before = w.paints;
    w.refresh();
    QApplication::processEvents();
    EXPECT_EQ(w.paints, before + 1);
}

TEST(Window, LoadRunsOnceBeforeTheFirstPaint) {
    Probe w;
    EXPECT_EQ(w.loads, 0);
    w.show();
    QApplication::processEvents();
    w.hide();
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.loads, 1);
    EXPECT_EQ(w.paintsBeforeLoad, 0);
    EXPECT_GE(w.paints, 1);
}

TEST(Window, ShowModalReturnsWhenTheWindowHidesItself) {
    Probe w;
    bool ranInside = false;
    QTimer::singleShot(20, [&] {
        ranInside = w.isModalRunning();
        w.hide();
    });
    w.showModal();
    EXPECT_TRUE(ranInside);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.isModalRunning());
}

TEST(Window, KeysAndMouseReachTheHandlersWithClientPositions) {
    Probe w;
    w.show();
    QApplication::processEvents();
    QTest::keyPress(&w, Qt::Key_B);
    QTest::keyRelease(&w, Qt::Key_B);
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::mousePress(w.client(), Qt::RightButton, {}, QPoint(30, 40));
    // Released, or later tests' clicks would come with this button still held.
    QTest::mouseRelease(w.client(), Qt::RightButton, {}, QPoint(30, 40));
    std::vector<std::string> want = {"down 66",  "press 98",    "up 66",        "down 16777220",
                                     "press 13", "up 16777220", "mouse 2 30,40"};
    EXPECT_EQ(w.events, want);
}

TEST(Menu, CheckMarksBelongToTheProgram) {
    Probe w;
    ui::Menu* options = w.addMenu("&Options");
    ui::Menu* speed = options->addSubmenu("Spin Speed");
    std::vector<int> chosen;
    for (int i = 0; i < 3; ++i)
        speed->addCheckItem(i == 0   ? "Fast"
                            : i == 1 ? "Medium"
                                     : "Slow",
                            i == 0, [&, i] {
                                chosen.push_back(i);
                                speed->checkOnly(i);
                            });
    ui::MenuItem* toggle = options->addCheckItem("Auto Spin", false, [] {});
    speed->items()[2]->trigger();
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_FALSE(speed->items()[0]->isChecked());
    EXPECT_TRUE(speed->items()[2]->isChecked());
    EXPECT_TRUE(speed->items()[2]->action()->isChecked());
    // A handler that does nothing leaves the mark alone.
    toggle->trigger();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(toggle->action()->isChecked());
    options->setEnabled(false);
    EXPECT_FALSE(options->isEnabled());
    EXPECT_FALSE(options->qmenu()->menuAction()->isEnabled());
}

TEST(Controls, PictureButtonReportsDownUpAndClick) {
    Probe w;
    ui::PictureButton button(&w, 10, 10, 40, 30);
    std::vector<std::string> log;
    button.onMouseDown = [&](int b, int x, int y) {
        log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    };
    button.onMouseUp = [&](int, int, int) { log.push_back("up"); };
    button.onClick = [&] { log.push_back("click"); };
    w.show();
    QApplication::processEvents();
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 6));
    EXPECT_EQ(log, (std::vector<std::string>{"down 5,6", "up", "click"}));
    log.clear();
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 6));
    EXPECT_TRUE(log.empty());
}

// A copy would share the Qt timer and delete it twice.
static_assert(!std::is_copy_constructible_v<ui::Timer> && !std::is_copy_assignable_v<ui::Timer>);

TEST(Timer, FiresRepeatedlyAtItsInterval) {
    ui::Timer t;
    int fired = 0;
    t.onTimer = [&] {
        if (++fired == 3)
            t.setEnabled(false);
    };
    t.setInterval(5);
    t.setEnabled(true);
    QElapsedTimer clock;
    clock.start();
    while (t.isEnabled() && clock.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(fired, 3);
}

TEST(Help, F1OpensTheDocumentAtTheWindowsTopic) {
    // Left open, the help window would stay where this test had it when the next one
    // opens it, and the help file named would be gone.
    struct HelpPutBack {
        std::string file = ui::helpFile();
        ~HelpPutBack() {
            ui::helpWindow()->hide();
            ui::setHelpFile(file);
        }
    } putBack;
    QTemporaryDir dir;
    QString path = dir.filePath("GAME.html");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><head><title>Guide</title></head><body><h1>Guide</h1>"
            "<h2 id=\"topic-41002\"><a name=\"topic-41002\"></a>Rules</h2></body></html>");
    f.close();
    ui::setHelpFile(path.toStdString());
    Probe w;
    w.setHelpContext(41002);
    w.show();
    QApplication::processEvents();
    QTest::keyClick(&w, Qt::Key_F1);
    std::string url = ui::helpWindowUrl();
    EXPECT_NE(url.find("GAME.html"), std::string::npos);
    EXPECT_NE(url.find("#topic-41002"), std::string::npos);
}

TEST(Window, ClientSizeCanChange) {
    Probe w;
    w.setBackground(raster::rgb(0, 0, 255));
    w.show();
    w.setClientSize(200, 150);
    QApplication::processEvents();
    EXPECT_EQ(w.client()->size(), QSize(200, 150));
    EXPECT_EQ(w.surface().width(), 200);
    EXPECT_EQ(w.surface().pixel(199, 149), raster::rgb(0, 0, 255));
}

// Centring goes by the frame, which a window only has once it is shown.
TEST(Window, CentresItsFrameOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    auto expectCentred = [&](const QRect& frame) {
        EXPECT_LE(std::abs(frame.left() - (screen.right() - frame.right())), 1);
        EXPECT_LE(std::abs(frame.top() - (screen.bottom() - frame.bottom())), 1);
    };
    Probe w;
    w.addMenu("&File");
    w.centreOnScreen();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    expectCentred(ui::frameRect(&w));
    // A shown window that grows is centred again at its new size.
    w.setClientSize(300, 200);
    w.centreOnScreen();
    QApplication::processEvents();
    expectCentred(ui::frameRect(&w));
    EXPECT_EQ(ui::frameRect(&w).topLeft(), w.position());
}

// A help document with a link at its top to a topic far below.
class HelpDocument : public ::testing::Test {
  protected:
    void SetUp() override {
        QFile f(dir_.filePath("GUIDE.html"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray body = "<html><head><title>Guide</title></head><body>"
                          "<p><a href=\"#topic-7\">Scoring</a></p>";
        for (int i = 0; i < 80; ++i)
            body += "<p>Every line pays from the left.</p>";
        body += "<h2><a name=\"topic-7\"></a>Scoring</h2></body></html>";
        f.write(body);
        f.close();
        ui::setHelpFile(f.fileName().toStdString());
    }
    void TearDown() override { ui::helpWindow()->hide(); }

    // Clicks a link the way the window system delivers a click.
    static void clickLink(const QString& text) {
        QApplication::processEvents(); // lays the document out
        QWidget* help = ui::helpWindow();
        auto* view = help->findChild<QTextBrowser*>();
        QTextCursor at = view->document()->find(text);
        ASSERT_FALSE(at.isNull()) << text.toStdString();
        at.setPosition(at.selectionStart() + 2);
        const QPoint spot = view->viewport()->mapTo(help, view->cursorRect(at).center());
        QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, spot);
    }
    static bool atTopic7() { return ui::helpWindowUrl().find("#topic-7") != std::string::npos; }

    QTemporaryDir dir_;
};

// Help shows at the program's zoom, as every window does: as wide as its plain size
// times the zoom (where the screen has room) and its text that much larger, sharp rather
// than its pixels repeated. It opens so and follows a change while it is open.
TEST_F(HelpDocument, FollowsTheProgramsZoom) {
    ui::startZoom(QSize(100, 60), false);
    ui::setZoom(1);
    Probe program;
    program.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program));
    QWidget* help = ui::helpWindow();
    auto* view = help->findChild<QTextBrowser*>();
    auto lineHeight = [view] {
        QApplication::processEvents(); // lays the document out
        return double(view->cursorRect(view->document()->find("Every line pays")).height());
    };
    auto expectZoom = [&](int z, double plainLine) {
        SCOPED_TRACE("zoom " + std::to_string(z));
        const int room = help->screen()->availableGeometry().width() -
                         (ui::frameRect(help).width() - help->width());
        EXPECT_EQ(help->width(), std::min(620 * z, room));
        EXPECT_NEAR(lineHeight() / plainLine, z, 0.15);
    };
    QTest::keyClick(program.windowHandle(), Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    const double plain = lineHeight();
    ASSERT_GT(plain, 0);
    expectZoom(1, plain);
    for (int z : {2, 1}) {
        ui::setZoom(z); // while it is open
        expectZoom(z, plain);
    }
    help->hide();
    ui::setZoom(2);
    QTest::keyClick(program.windowHandle(), Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    expectZoom(2, plain);
    ui::setZoom(1);
}

TEST_F(HelpDocument, AnswersWhileAModalWindowIsOpen) {
    enum class HelpOpened { FromTheModalWindow, BeforeTheModalWindow };
    for (HelpOpened opened : {HelpOpened::FromTheModalWindow, HelpOpened::BeforeTheModalWindow}) {
        SCOPED_TRACE(opened == HelpOpened::FromTheModalWindow ? "F1 in the modal window"
                                                              : "help already open");
        Probe program;
        program.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program));
        if (opened == HelpOpened::BeforeTheModalWindow)
            QTest::keyClick(program.windowHandle(), Qt::Key_F1);
        Probe modal(&program);
        QTimer::singleShot(0, [&] {
            if (opened == HelpOpened::FromTheModalWindow)
                QTest::keyClick(modal.windowHandle(), Qt::Key_F1);
            QWidget* help = ui::helpWindow();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
            clickLink("Scoring");
            EXPECT_TRUE(atTopic7()) << "the link was not followed: " << ui::helpWindowUrl();
            QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
            EXPECT_FALSE(help->isVisible()) << "Escape did not close the help window";
            EXPECT_TRUE(modal.isModalRunning());
            modal.hide();
        });
        modal.showModal();
    }
}

TEST_F(HelpDocument, OpensBesideItsProgramWindowAndEscapeClosesIt) {
    Probe program;
    program.moveTo(20, 40);
    program.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program));
    Probe modal(&program); // F1 in an owned window opens help beside its program window
    modal.moveTo(500, 300);
    modal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal));
    QTest::keyClick(modal.windowHandle(), Qt::Key_F1);
    QWidget* help = ui::helpWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    const QRect frame = ui::frameRect(help);
    const QRect programFrame = ui::frameRect(&program);
    EXPECT_EQ(frame.topLeft(), QPoint(programFrame.right() + 1, programFrame.top()))
        << "flush beside it";
    EXPECT_TRUE(program.screen()->availableGeometry().contains(frame));
    QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

TEST(Help, OpensBesideItsProgramWindowOrOverItBelowItsMenuBar) {
    const QRect screen(0, 0, 1024, 768);
    const QSize help(622, 581);
    struct Case {
        const char* name;
        QRect program;
        int contentTop; // below the program's caption and menu bar
        QRect area;
        QRect want;
    } cases[] = {
        {"room on the right", {10, 50, 300, 200}, 90, screen, {310, 50, 622, 581}},
        {"more room on the left", {700, 50, 300, 200}, 90, screen, {78, 50, 622, 581}},
        {"low program window: kept on screen",
         {10, 600, 300, 100},
         640,
         screen,
         {310, 187, 622, 581}},
        {"program window above the screen", {10, -300, 300, 200}, -260, screen, {310, 0, 622, 581}},
        {"second screen", {1100, 100, 300, 200}, 140, {1024, 0, 1280, 1024}, {1400, 100, 622, 581}},
        {"no room beside: over it, below its menu bar",
         {202, 148, 619, 472},
         188,
         screen,
         {402, 188, 622, 580}},
        {"over it from the left, shortened", {150, 400, 800, 368}, 440, screen, {0, 440, 622, 328}},
        {"too little room below the menu bar",
         {150, 400, 800, 368},
         500,
         screen,
         {0, 187, 622, 581}},
        {"screen smaller than help", {0, 0, 300, 200}, 40, {0, 0, 600, 500}, {0, 40, 600, 460}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::besideOrOver(c.program, c.contentTop, help, c.area), c.want) << c.name;
}

#include "ui/qt_sound.h"

#include <QElapsedTimer>

TEST(Sound, SynchronousCuesLastAsLongAsTheirSoundWithOrWithoutADevice) {
    QTemporaryDir dir;
    // 0.2 s of silence, 16-bit mono at 22050 Hz.
    const std::uint32_t rate = 22050, bytes = rate * 2 / 5;
    core::Bytes wav;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        wav.push_back(std::uint8_t(v));
        wav.push_back(std::uint8_t(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            wav.push_back(std::uint8_t(t[i]));
    };
    tag("RIFF");
    put32(36 + bytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(bytes);
    wav.resize(wav.size() + bytes);
    const std::string path = dir.filePath("cue.wav").toStdString();
    ASSERT_TRUE(core::replaceFile(path, wav));

    ui::QtSoundPlayer player;
    QElapsedTimer clock;
    clock.start();
    player.playFile(path, core::Wait::Sync, core::Fallback::Silent);
    EXPECT_GE(clock.elapsed(), 190);
    clock.restart();
    player.playMemory(wav, core::Wait::Sync, core::Fallback::Silent);
    EXPECT_GE(clock.elapsed(), 190);
    // A missing file or an empty image is not an error.
    player.playFile(dir.filePath("none.wav").toStdString(), core::Wait::Sync,
                    core::Fallback::Silent);
    player.playMemory({}, core::Wait::Async, core::Fallback::Silent);
    player.stop();
}

TEST(Accessible, ReadoutsTellTheirValueAndPictureButtonsArePushButtons) {
    Probe w;
    auto* credits = new ui::Readout(&w, 10, 10, 40, 12, "Credits");
    w.show();
    QApplication::processEvents();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(credits);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::StaticText);
    EXPECT_EQ(a->text(QAccessible::Name), "Credits");
    credits->setValue("$100.00");
    EXPECT_EQ(a->text(QAccessible::Value), "$100.00");
    EXPECT_EQ(a->text(QAccessible::Name), "Credits: $100.00");
    // A picture button is a push button that a screen reader can press.
    auto* picture = new ui::PictureButton(&w, 60, 10, 20, 20);
    picture->show(); // made after its window showed
    int clicks = 0;
    picture->onClick = [&clicks] { ++clicks; };
    QAccessibleInterface* p = QAccessible::queryAccessibleInterface(picture);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->role(), QAccessible::Button);
    ASSERT_NE(p->actionInterface(), nullptr);
    p->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    picture->setEnabled(false);
    p->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    picture->setEnabled(true);
    picture->hide();
    p->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    // The drawing under it still shows and still gets the clicks.
    EXPECT_EQ(w.client()->grab().toImage().pixel(15, 15) & 0xFFFFFF, 0xFF0000u);
    // Through the window, as the window system delivers it, so the readout is passed by.
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.client()->mapTo(&w, QPoint(15, 15)));
    ASSERT_FALSE(w.events.empty());
    EXPECT_EQ(w.events.back(), "mouse 1 15,15");
}

TEST(WindowKeys, ALetterPressesTheButtonThatUnderlinesItAndEscapeTheCloseButton) {
    Probe w;
    std::vector<std::string> pressed;
    auto button = [&](int y, const char* caption) {
        auto* b = new ui::Button(&w, 0, y, 60, 20, caption);
        b->onClick = [&pressed, caption] { pressed.push_back(caption); };
        return b;
    };
    ui::Button* take = button(0, "&Take");
    ui::Button* dbl = button(20, "&Double");
    button(40, "Fish && &Chips");
    ui::Button* close = button(60, "Close");
    auto* box = new ui::TextBox(&w, 60, 0, 60, 20);
    w.setEscapeButton(close);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<void()> state;
        std::string pressed; // empty: none, and the window hears the key
    };
    const std::vector<Case> cases = {
        {Qt::Key_T, {}, [] {}, "&Take"},
        {Qt::Key_D, Qt::ShiftModifier, [] {}, "&Double"},
        {Qt::Key_C, {}, [] {}, "Fish && &Chips"},
        {Qt::Key_F, {}, [] {}, ""}, // "&&" marks no key
        {Qt::Key_T, {}, [&] { take->setEnabled(false); }, ""},
        {Qt::Key_D, {}, [&] { dbl->hide(); }, ""},
        {Qt::Key_T, Qt::ControlModifier, [] {}, ""},
        {Qt::Key_Escape, {}, [] {}, "Close"},
        {Qt::Key_Escape, {}, [&] { close->setEnabled(false); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed + " key " + std::to_string(c.key));
        take->setEnabled(true);
        dbl->show();
        close->setEnabled(true);
        w.setFocus();
        c.state();
        pressed.clear();
        w.events.clear();
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        const bool windowHeardIt = std::find(w.events.begin(), w.events.end(),
                                             "down " + std::to_string(c.key)) != w.events.end();
        if (c.pressed.empty()) {
            EXPECT_TRUE(pressed.empty());
            EXPECT_TRUE(windowHeardIt);
        } else {
            EXPECT_EQ(pressed, std::vector<std::string>{c.pressed});
            EXPECT_FALSE(windowHeardIt);
        }
    }
    // Letters typed into a text box stay there.
    box->setFocus();
    pressed.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T);
    EXPECT_EQ(box->text(), "t");
    EXPECT_TRUE(pressed.empty());
}

// A modal window that closes gives the keyboard back to the window it was opened
// over, to the control that had it, so the player types on without a click. Without a
// window manager nobody else would.
TEST(WindowKeys, AModalWindowClosedGivesTheKeyboardBackToItsOwner) {
    Probe owner;
    auto* box = new ui::TextBox(&owner, 0, 0, 60, 20);
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    box->setFocus();
    for (const char* closing : {"hidden", "closed"}) {
        SCOPED_TRACE(closing);
        box->clear();
        Probe modal(&owner);
        QTimer::singleShot(0, [&] {
            // Closed once it has the keyboard, as the player closes it.
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return QApplication::activeWindow() == &modal; }, 1000));
            if (std::string(closing) == "hidden")
                modal.hide();
            else
                modal.close();
        });
        modal.showModal();
        EXPECT_TRUE(QTest::qWaitFor([&] { return owner.isActiveWindow(); }, 1000));
        EXPECT_TRUE(box->hasFocus());
        // Typed as the window system delivers it: to the window that has the keyboard.
        QWindow* keyboard = QGuiApplication::focusWindow();
        ASSERT_NE(keyboard, nullptr) << "no window has the keyboard";
        QTest::keyClick(keyboard, Qt::Key_A);
        EXPECT_EQ(box->text(), "a");
    }
}

// A screen reader tells the key of a command button as the window takes it: the
// underlined letter alone, not Alt with it. And that key presses the button.
TEST(WindowKeys, AButtonsKeyForScreenReadersIsItsLetterAlone) {
    Probe w;
    struct Case {
        const char* caption;
        std::string key; // of the press action
        std::string name;
    };
    const std::vector<Case> cases = {
        {"&Take", "T", "Take"},
        {"&double", "D", "double"},
        {"Fish && &Chips", "C", "Fish & Chips"},
        {"Close", "", "Close"},
    };
    std::vector<ui::Button*> buttons;
    for (const Case& c : cases)
        buttons.push_back(new ui::Button(&w, 0, 20 * int(buttons.size()), 60, 20, c.caption));
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.caption);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(buttons[i]);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.name);
        EXPECT_EQ(a->text(QAccessible::Accelerator).toStdString(), c.key);
        QAccessibleActionInterface* actions = a->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        const QStringList keys =
            actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(keys.join(' ').toStdString(), c.key);
        int clicks = 0;
        QObject::connect(buttons[i], &QPushButton::clicked, [&clicks] { ++clicks; });
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }, 1000)) << "not pressed";
        if (!c.key.empty()) {
            w.setFocus();
            QTest::keyClick(QApplication::focusWidget(), char(std::tolower(c.key[0])));
            EXPECT_EQ(clicks, 2) << "the key told does not press it";
        }
        buttons[i]->disconnect();
    }
}
