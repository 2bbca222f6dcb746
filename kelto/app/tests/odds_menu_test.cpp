// Help > Odds and Returns, chosen from the machine's menu as the player does: the
// window opens over the machine at the wager on the table and shows its figures.
#include "app/menus.h"
#include "connected_machine.h"
#include "core/sound.h"
#include "display/odds_window.h"
#include "display/slots_window.h"
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "ui/menu.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using engine::machineState;

namespace {

class OddsMenu : public ConnectedMachine {
  protected:
    ui::MenuItem* helpItem(const std::string& caption) const {
        for (const auto& item : machine_->helpMenu()->items())
            if (item->caption() == caption)
                return item.get();
        return nullptr;
    }
};

} // namespace

TEST_F(OddsMenu, OpensAtTheWagerOnTheTableAndEscapeClosesIt) {
    for (int i = 0; i < 13; ++i)
        engine::MachineButtonClick(1); // 13 coins at 25 cents
    ui::MenuItem* item = helpItem("Odds and Returns");
    ASSERT_TRUE(item);
    std::string shownReturn, described;
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* odds = qobject_cast<display::OddsWindow*>(QApplication::activeModalWidget());
        if (!odds) {
            ADD_FAILURE() << "Odds and Returns is not the modal window";
            if (QWidget* other = QApplication::activeModalWidget())
                other->hide();
            return;
        }
        opened = true;
        shownReturn = odds->figures()[0].second;
        described = odds->client()->accessibleDescription().toStdString();
        QTest::keyClick(odds->windowHandle(), Qt::Key_Escape);
    });
    item->trigger(); // returns when the window has closed
    EXPECT_TRUE(opened);
    // 13 coins (2 on lines 1 to 5, 1 on lines 6 to 8) return 110.44% in the long run.
    EXPECT_EQ(shownReturn, "110.44%");
    EXPECT_NE(described.find("13 coins at 25\u00a2"), std::string::npos) << described;
    EXPECT_EQ(machineState().Wager, 3.25) << "looking at the odds leaves the bet on the table";
}
