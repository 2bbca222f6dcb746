// The Payoffs window and the machine window under a real window manager, which
// frames them: a place read from the frame and set on the client (or the other
// way round) moves the window by the frame's size at every opening.
#include "desktop.h"
#include "display/payoffs_window.h"
#include "display/slots_window.h"
#include "engine/machine_state.h"
#include "machine_fixture.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace display;
using engine::machineState;

namespace {

class PayoffsOnADesktop : public MachineFixture {
  protected:
    void SetUp() override {
        MachineFixture::SetUp();
        machine_ = std::make_unique<SlotsWindow>();
        machine_->show();
        ASSERT_TRUE(desktop::waitUntilFramed(machine_.get()));
    }
    void TearDown() override {
        machine_.reset();
        MachineFixture::TearDown();
    }

    struct Opening {
        QRect frame;
        QRect client;
    };
    // Opens the Payoffs window as a winning spin does; once the window manager has
    // framed it, `whileOpen` may act on it, then the win is taken.
    Opening takeAWin(const std::function<void(PayoffsWindow*)>& whileOpen = {}) {
        Opening seen;
        QTimer::singleShot(0, [&] {
            auto* p = qobject_cast<PayoffsWindow*>(QApplication::activeModalWidget());
            if (!p) {
                ADD_FAILURE() << "the Payoffs window is not the modal window";
                if (QWidget* other = QApplication::activeModalWidget())
                    other->hide();
                return;
            }
            EXPECT_TRUE(desktop::waitUntilFramed(p));
            if (whileOpen)
                whileOpen(p);
            seen.frame = desktop::frameOf(p);
            seen.client = desktop::clientOf(p);
            p->takeButton()->click();
        });
        machine_->showPayoffs();
        return seen;
    }

    std::unique_ptr<SlotsWindow> machine_;
};

QPoint rememberedPlace() {
    return {machineState().PayoffsLeft / 15, machineState().PayoffsTop / 15};
}

} // namespace

TEST_F(PayoffsOnADesktop, OpensWhereItWasLeftWinAfterWin) {
    struct Case {
        const char* name;
        std::int32_t leftTwips, topTwips; // where the machine state says it was left
    } cases[] = {{"never placed: centred", 0, 0},
                 {"left at 300,200", 300 * 15, 200 * 15},
                 {"at the top", 15, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        machineState().PayoffsLeft = c.leftTwips;
        machineState().PayoffsTop = c.topTwips;
        const Opening first = takeAWin();
        ASSERT_TRUE(first.frame.isValid());
        EXPECT_NE(first.frame, first.client) << "the window manager framed the window";
        if (c.leftTwips <= 0)
            desktop::expectCentred(first.frame);
        else
            EXPECT_EQ(first.frame.topLeft(), QPoint(c.leftTwips / 15, c.topTwips / 15));
        EXPECT_EQ(rememberedPlace(), first.frame.topLeft()) << "the frame's place is remembered";
        for (int win = 2; win <= 5; ++win) {
            const Opening again = takeAWin();
            EXPECT_EQ(again.frame, first.frame) << "opening " << win;
            EXPECT_EQ(again.client, first.client) << "opening " << win;
            EXPECT_EQ(rememberedPlace(), first.frame.topLeft()) << "opening " << win;
        }
    }
}

TEST_F(PayoffsOnADesktop, OpensWhereThePlayerDraggedIt) {
    if (!desktop::hasXdotool())
        GTEST_SKIP() << "xdotool is not installed (tools/install-deps.sh installs it)";
    machineState().PayoffsLeft = 200 * 15;
    machineState().PayoffsTop = 150 * 15;
    const QPoint by(-130, 95);
    const Opening dragged = takeAWin([&](PayoffsWindow* p) {
        // Drag it by the middle of its title bar, as a player does.
        const QRect f = desktop::frameOf(p);
        const QPoint grab(f.center().x(), (f.top() + desktop::clientOf(p).top()) / 2);
        const QPoint drop = grab + by;
        auto n = [](int v) { return QString::number(v); };
        EXPECT_TRUE(desktop::xdotool({"mousemove", n(grab.x()), n(grab.y()), "mousedown", "1",
                                      "sleep", "0.1", "mousemove", n(drop.x() - 20), n(drop.y()),
                                      "sleep", "0.1", "mousemove", n(drop.x()), n(drop.y()),
                                      "sleep", "0.1", "mouseup", "1"}));
        (void)QTest::qWaitFor(
            [&] { return desktop::frameOf(p).topLeft() == QPoint(200, 150) + by; }, 3000);
    });
    ASSERT_EQ(dragged.frame.topLeft(), QPoint(200, 150) + by) << "the drag moved the window";
    EXPECT_EQ(rememberedPlace(), dragged.frame.topLeft());
    for (int win = 2; win <= 3; ++win)
        EXPECT_EQ(takeAWin().frame, dragged.frame) << "opening " << win;
}

TEST_F(PayoffsOnADesktop, MachineWindowIsCentredOnTheScreen) {
    desktop::expectCentred(desktop::frameOf(machine_.get()));
}
