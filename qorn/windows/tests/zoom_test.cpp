// Every window of the blackjack machine at two and three times its size is its
// plain picture with each pixel repeated, and a click at three times lands where
// it would at one.
#include "modal_helper.h"

#include "qorn/insure_dialog.h"
#include "qorn/opening_window.h"
#include "qorn/program.h"
#include "qorn/strategy_window.h"
#include "qorn/table_window.h"
#include "rules/state.h"
#include "ui/zoom.h"
#include "zoom_check.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace qorn::testing {
namespace {

class QornZoom : public ::testing::Test {
  protected:
    void SetUp() override {
        rules::resetProgramState();
        rules::resetTableState();
        startUp();
        ui::startZoom(QSize(100, 60), false); // every zoom fits the test screen
        ui::setZoom(1);
    }
    void TearDown() override { ui::setZoom(1); }
};

TEST_F(QornZoom, EveryWindowIsItsPlainPictureEnlarged) {
    Opening opening;
    opening.show();
    EXPECT_EQ(uitest::zoomsExactly(opening), "");
    TableWindow table;
    // The demo hand would draw between two of the check's pictures on a slow machine,
    // and so would the blinking "place your bet" (half a second a step).
    table.demoTimer().setEnabled(false);
    table.show();
    table.blinkTimer().setEnabled(false);
    EXPECT_EQ(uitest::zoomsExactly(table), "") << "small cards";
    table.ToggleCardMode();
    EXPECT_EQ(uitest::zoomsExactly(table), "") << "large cards";
    Insure insure(&table);
    insure.show();
    if (auto* b = insure.client()->findChild<QPushButton*>())
        b->setFocus();
    EXPECT_EQ(uitest::zoomsExactly(insure), "");
    insure.hide();
}

TEST_F(QornZoom, TheSideButtonsAnswerClicksAtThreeTimes) {
    TableWindow table;
    table.show();
    ui::setZoom(3);
    QApplication::processEvents();
    const int before = rules::Table.CoinsIn;
    ui::PictureButton* bet = table.controls().side[BetOneButton];
    // The button's last logical pixel, at its screen pixels' far corner.
    const QPoint last = bet->geometry().bottomRight() * 3 + QPoint(2, 2);
    QTest::mouseClick(table.shownClient(), Qt::LeftButton, {}, last);
    EXPECT_EQ(rules::Table.CoinsIn, before + 1);
    QTest::mouseClick(table.shownClient(), Qt::LeftButton, {}, last + QPoint(1, 1));
    EXPECT_EQ(rules::Table.CoinsIn, before + 1) << "one logical pixel past the button";
}

} // namespace
} // namespace qorn::testing
