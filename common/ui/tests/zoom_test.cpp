// Integer zoom: a zoomed window is the plain one with each pixel repeated, clicks
// land on the logical pixel under the mouse, keys still reach the window.
#include "play_check.h"
#include "ui/controls.h"
#include "ui/places.h"
#include "ui/window.h"
#include "ui/zoom.h"
#include "zoom_check.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A window with one of each kind of control over a drawn surface.
class Sampler : public ui::Window {
  public:
    Sampler() : ui::Window(160, 100) {
        setBackground(raster::rgb(0, 128, 0));
        label = new ui::Label(this, 4, 4, 90, 14, "Credits 12.50");
        label->setColour(raster::rgb(255, 255, 0));
        button = new ui::Button(this, 96, 70, 56, 24, "&Deal");
        button->onClick = [this] { events.push_back("deal"); };
        box = new ui::TextBox(this, 4, 70, 80, 22, "Lucky");
        picture = new ui::PictureButton(this, 110, 8, 30, 30);
        picture->onMouseDown = [this](int, int x, int y) {
            events.push_back("picture " + std::to_string(x) + "," + std::to_string(y));
        };
    }
    ui::Label* label;
    ui::Button* button;
    ui::TextBox* box;
    ui::PictureButton* picture;
    std::vector<std::string> events;

  protected:
    void onPaint() override {
        raster::fillRect(surface(), 20, 30, 59, 59, raster::rgb(200, 0, 0));
        raster::drawText(surface(), 22, 40, "Bet 8", raster::Font{}, raster::rgb(255, 255, 255));
    }
    void onMouseDown(int b, int x, int y) override {
        events.push_back("mouse " + std::to_string(b) + " " + std::to_string(x) + "," +
                         std::to_string(y));
    }
    void onKeyDown(int key) override { events.push_back("key " + std::to_string(key)); }
};

// Shows the window as the active one, so keys go where the player's would.
void activate(ui::Window& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Types as the window system does: to the widget that has the keyboard.
void type(QTest::KeyAction, Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key);
}

QImage shown(ui::Window& w) {
    return uitest::shownPicture(w);
}

using uitest::firstDifference;

class Zoom : public ::testing::Test {
  protected:
    // Room for every zoom on the test screen, whatever its size.
    void SetUp() override {
        ui::startZoom(QSize(100, 60), false);
        ui::setZoom(1);
    }
    void TearDown() override { ui::setZoom(1); }
};

TEST_F(Zoom, EveryZoomIsThePlainWindowWithEachPixelRepeated) {
    Sampler w;
    w.show();
    const QImage plain = shown(w);
    ASSERT_EQ(plain.size(), QSize(160, 100));
    for (int z : {2, 3, 4, 1}) {
        SCOPED_TRACE(z);
        w.setZoom(z);
        EXPECT_EQ(firstDifference(plain, shown(w), z), "");
        EXPECT_EQ(w.shownClient()->size(), QSize(160, 100) * z);
    }
    // Back at 1x the controls are the window's children again.
    EXPECT_EQ(w.findChild<ui::Button*>(), w.button);
}

TEST_F(Zoom, ControlsChangedWhileZoomedShowAtOnce) {
    Sampler w;
    w.show();
    w.setZoom(2);
    shown(w);
    w.label->setText("Credits 99.00");
    w.setBackground(raster::rgb(0, 0, 128));
    w.refresh();
    const QImage zoomed = shown(w);
    w.setZoom(1);
    EXPECT_EQ(firstDifference(shown(w), zoomed, 2), "");
}

TEST_F(Zoom, ClicksLandOnTheLogicalPixelUnderTheMouseAtThreeTimes) {
    Sampler w;
    w.show();
    w.setZoom(3);
    QApplication::processEvents();
    QWidget* screen = w.shownClient();
    struct Case {
        QPoint at; // screen pixels inside the zoomed client
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{1, 0}, "mouse 1 0,0"},
        {{2, 2}, "mouse 1 0,0"}, // the whole 3x3 block is pixel 0,0
        {{3 * 50 + 2, 3 * 5}, "mouse 1 50,5"},
        {{3 * 159 + 2, 3 * 99 + 2}, "mouse 1 159,99"},
        {{3 * 110 + 1, 3 * 8 + 2}, "picture 0,0"},    // the picture's own corner
        {{3 * 139 + 2, 3 * 37 + 2}, "picture 29,29"}, // and its last pixel
        {{3 * 96 + 30, 3 * 70 + 30}, "deal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        w.events.clear();
        QTest::mouseClick(screen, Qt::LeftButton, {}, c.at);
        ASSERT_FALSE(w.events.empty());
        EXPECT_EQ(w.events.front(), c.expected);
    }
}

TEST_F(Zoom, KeysReachTheFocusedControlAndThenTheWindow) {
    Sampler w;
    w.setZoom(2);
    activate(w);
    type(QTest::Click, Qt::Key_B);
    ASSERT_FALSE(w.events.empty());
    EXPECT_EQ(w.events.back(), "key " + std::to_string(Qt::Key_B));
    // Typing into the text box the player clicked goes to the box, not to the window.
    QTest::mouseClick(w.shownClient(), Qt::LeftButton, {}, QPoint(2 * 10, 2 * 75));
    w.box->clear();
    w.events.clear();
    type(QTest::Click, Qt::Key_A);
    type(QTest::Click, Qt::Key_B);
    EXPECT_EQ(w.box->text(), "ab");
    EXPECT_TRUE(w.events.empty());
}

// The window the player types into stays so through a size change: still the active
// window, its control still has the keyboard and takes the next key. (Sized by a view
// not shown yet, the window shrank to nothing, hid and came back inactive; without a
// window manager nothing gave the keyboard back.)
TEST_F(Zoom, AnActiveWindowStaysActiveWithItsFocusedControlAtEveryZoom) {
    Sampler w;
    activate(w);
    w.box->setFocus();
    w.box->clear();
    std::string typed;
    for (int z : {2, 3, 1, 2}) {
        SCOPED_TRACE(z);
        ui::setZoom(z);
        QApplication::processEvents();
        EXPECT_TRUE(w.isActiveWindow());
        EXPECT_TRUE(w.box->hasFocus());
        QTest::keyClick(w.windowHandle(), Qt::Key_A);
        typed += "a";
        EXPECT_EQ(w.box->text(), typed);
    }
}

TEST_F(Zoom, TheKeysChangeEveryWindowWithinWhatFitsAndTheChoiceIsKept) {
    const QString app = "zoom-kept";
    {
        ui::WindowPlaces places("casino-tests", app);
        ui::startZoom(QSize(100, 60), false);
        EXPECT_EQ(ui::zoom(), ui::fittingZoom()); // nothing kept yet
        ui::setZoom(1);
        Sampler a;
        Sampler b;
        a.show();
        b.show();
        QApplication::processEvents();
        QTest::keyClick(&a, Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(ui::zoom(), 2);
        EXPECT_EQ(b.zoom(), 2);
        QTest::keyClick(&a, Qt::Key_Equal, Qt::ControlModifier);
        EXPECT_EQ(ui::zoom(), 3);
        QTest::keyClick(&b, Qt::Key_Minus, Qt::ControlModifier);
        EXPECT_EQ(a.zoom(), 2);
        // A window opened now takes the zoom too.
        Sampler c;
        EXPECT_EQ(c.zoom(), 2);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(&a, Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(ui::zoom(), ui::largestZoom());
        QTest::keyClick(&a, Qt::Key_0, Qt::ControlModifier);
        EXPECT_EQ(ui::zoom(), ui::fittingZoom());
        ui::setZoom(2);
    }
    ui::setZoom(1);
    {
        // The next run starts at the zoom the player left.
        ui::WindowPlaces places("casino-tests", app);
        ui::startZoom(QSize(100, 60), false);
        EXPECT_EQ(ui::zoom(), 2);
        QFile::remove(places.fileName());
    }
}

TEST_F(Zoom, AWindowTooBigForTheScreenIsNotZoomedBeyondIt) {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    ui::startZoom(screen / 2, true); // 2x would fill the screen
    EXPECT_EQ(ui::largestZoom(), 1);
    ui::setZoom(3);
    EXPECT_EQ(ui::zoom(), 1);
    ui::startZoom(screen / 5, true);
    EXPECT_EQ(ui::largestZoom(), 4);
}

} // namespace

namespace {

TEST_F(Zoom, ControlsMadeWhileZoomedBeforeTheWindowShowsShowWithIt) {
    ui::setZoom(2);
    Sampler w; // its controls are made after its client is already enlarged
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.button->isVisible());
    w.events.clear();
    QTest::mouseClick(w.shownClient(), Qt::LeftButton, {}, QPoint(2 * 100, 2 * 80));
    EXPECT_EQ(w.events, std::vector<std::string>{"deal"});
    // And back at 1x, before or after showing.
    Sampler hidden;
    hidden.setZoom(1);
    hidden.show();
    QApplication::processEvents();
    EXPECT_TRUE(hidden.button->isVisible());
}

} // namespace

namespace {

// What the window system holds of the client area: the pixels last flushed to the
// screen, not a fresh rendering.
QImage onScreen(ui::Window& w) {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    return uitest::screenPicture(w);
}

TEST_F(Zoom, WhatChangesAfterShowingReachesTheScreenAtEveryZoom) {
    for (int z : {1, 2, 3}) {
        SCOPED_TRACE(z);
        Sampler w;
        w.button->hide();
        w.show();
        w.setZoom(z);
        onScreen(w);
        // A control shown, a label changed, a control hidden, all after showing.
        w.button->show();
        w.label->setText("Credits 99.00");
        w.label->repaint();
        w.box->hide();
        const QImage screen = onScreen(w);
        EXPECT_EQ(firstDifference(shown(w), screen, 1), "") << "the screen is a fresh picture";
        // And the picture on the screen at 1x, enlarged.
        w.setZoom(1);
        EXPECT_EQ(firstDifference(onScreen(w), screen, z), "");
    }
}

} // namespace

namespace {

TEST_F(Zoom, AWindowGrownWhileZoomedShowsAndTakesClicksInItsNewPart) {
    Sampler w;
    w.show();
    w.setZoom(2);
    onScreen(w);
    w.setClientSize(160, 200);
    w.button->move(96, 170);
    const QImage screen = onScreen(w);
    EXPECT_EQ(firstDifference(w.repaintedPicture(), screen, 2), "");
    w.events.clear();
    uitest::click(w, w.button);
    EXPECT_EQ(w.events, std::vector<std::string>{"deal"});
}

} // namespace

namespace {

TEST_F(Zoom, AControlIsLitOnlyWhileThePointerIsOverItAtEverySize) {
    for (int z : {1, 2}) {
        SCOPED_TRACE(z);
        Sampler w;
        w.show();
        w.setZoom(z);
        onScreen(w);
        const QPoint over = w.shownClient()->mapTo(&w, w.button->geometry().center() * z);
        QTest::mouseMove(w.windowHandle(), over);
        onScreen(w);
        EXPECT_TRUE(w.button->underMouse());
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, over);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w.windowHandle(), &leave);
        const QImage screen = onScreen(w);
        EXPECT_FALSE(w.button->underMouse());
        EXPECT_EQ(firstDifference(w.repaintedPicture(), screen, z), "");
    }
}

} // namespace

namespace {

// The test screen is 3840 x 2160.
TEST_F(Zoom, AWindowThatWouldNotFitShowsAtTheLargestZoomThatFits) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(3840, 2160));
    ui::setZoom(3);
    ui::Window big(1300, 150); // 3900 wide at 3x
    big.show();
    EXPECT_EQ(big.zoom(), 2);
    ui::Window small(100, 60);
    small.show();
    EXPECT_EQ(small.zoom(), 3) << "the program's zoom stays for what fits";
    // Grown beyond the screen it steps down; shrunk back, up again.
    small.setClientSize(100, 720); // 2160 high at 3x
    EXPECT_EQ(small.zoom(), 2);
    EXPECT_LE(big.frameGeometry().width(), 3840);
    small.setClientSize(100, 60);
    EXPECT_EQ(small.zoom(), 3);
    ui::Window huge(3900, 700);
    huge.show();
    EXPECT_EQ(huge.zoom(), 1) << "no zoom fits: as it is";
}

} // namespace

namespace {

// The accessibility tree from the program down, one line per node: its role, name,
// value and whether it is told as invisible.
void describe(QAccessibleInterface* node, int depth, std::string& out) {
    if (!node || depth > 12)
        return;
    out += std::string(std::size_t(depth) * 2, ' ') + std::to_string(int(node->role())) + " \"" +
           node->text(QAccessible::Name).toStdString() + "\" \"" +
           node->text(QAccessible::Value).toStdString() + "\"" +
           (node->state().invisible ? " invisible" : "") + "\n";
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* c = node->child(i);
        if (c && c->parent() && c->parent()->object() != node->object())
            out += "  (child " + std::to_string(i) + " names another parent)\n";
        describe(c, depth + 1, out);
    }
}
std::string programTree() {
    QApplication::processEvents();
    std::string out;
    describe(QAccessible::queryAccessibleInterface(qApp), 0, out);
    return out;
}

TEST_F(Zoom, ScreenReadersFindTheSameTreeAtEverySize) {
    Sampler shown;
    shown.setCaption("Shown");
    shown.show();
    Sampler hidden; // shown once, then hidden
    hidden.setCaption("Hidden");
    hidden.show();
    hidden.hide();
    const std::string plain = programTree();
    ASSERT_NE(plain.find("Deal"), std::string::npos) << plain;
    for (int z : {2, 3, 1}) {
        SCOPED_TRACE(z);
        ui::setZoom(z);
        EXPECT_EQ(programTree(), plain);
    }
}

} // namespace
