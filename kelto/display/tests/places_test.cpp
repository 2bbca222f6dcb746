// The machine window, the Payoffs window, the pay chart and the odds each open
// where the player left them in the last run.
#include "display/odds_window.h"
#include "display/paychart_window.h"
#include "display/payoffs_window.h"
#include "display/slots_window.h"
#include "machine_fixture.h"
#include "ui/places.h"

#include <QFile>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace display;

namespace {

class KeltoPlaces : public MachineFixture {
  protected:
    void TearDown() override {
        QFile::remove(ui::WindowPlaces("casino-tests", "kelto-places").fileName());
        MachineFixture::TearDown();
    }
};

} // namespace

TEST_F(KeltoPlaces, EachWindowOpensWhereItWasLeftInTheLastRun) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ui::Window>()> open;
        QPoint left; // each its own, so that windows sharing a place would show
    } cases[] = {
        {"machine window", [] { return std::make_unique<SlotsWindow>(); }, {31, 42}},
        {"Payoffs", [] { return std::make_unique<PayoffsWindow>(); }, {53, 64}},
        {"pay chart", [] { return std::make_unique<PayChartWindow>(); }, {75, 86}},
        {"odds and returns", [] { return std::make_unique<OddsWindow>(); }, {97, 108}},
    };
    {
        ui::WindowPlaces places("casino-tests", "kelto-places");
        for (const Case& c : cases) {
            const auto w = c.open();
            w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get())) << c.name;
            w->moveTo(c.left.x(), c.left.y());
            w->hide();
        }
    }
    ui::WindowPlaces places("casino-tests", "kelto-places");
    for (const Case& c : cases) {
        const auto w = c.open();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get())) << c.name;
        EXPECT_EQ(w->position(), c.left) << c.name;
        w->hide();
    }
}
