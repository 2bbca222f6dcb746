// Windows under a real window manager (openbox on Xvfb): frames that exist
// only once a window is shown.
#include "desktop.h"
#include "ui/window.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Plain : public ui::Window {
public:
    explicit Plain(QWidget* owner = nullptr) : ui::Window(240, 160, owner) {}
};

QRect screen() { return QGuiApplication::primaryScreen()->geometry(); }

void expectCentred(const QRect& frame) {
    EXPECT_LE(std::abs(frame.left() - (screen().right() - frame.right())), 1) << "left and right margins";
    EXPECT_LE(std::abs(frame.top() - (screen().bottom() - frame.bottom())), 1) << "top and bottom margins";
}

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

TEST(WindowOnADesktop, CentresItsFrameBeforeAndAfterShowing) {
    Plain w;
    w.addMenu("&Game");
    w.centreOnScreen();
    w.show();
    ASSERT_TRUE(desktop::waitUntilFramed(&w));
    expectCentred(desktop::frameOf(&w));
    w.setClientSize(500, 300);
    w.centreOnScreen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop::frameOf(&w).width() > 500; }));
    ASSERT_TRUE(desktop::waitUntilFramed(&w));
    expectCentred(desktop::frameOf(&w));
    // A place set on a shown window is its frame's place too.
    w.moveTo(40, 30);
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop::frameOf(&w).topLeft() == QPoint(40, 30); }))
        << desktop::frameOf(&w).x() << "," << desktop::frameOf(&w).y();
}
