// A player's road through the program: the opening screen, the table, a bet,
// a stacked deal, the stand and the settled credits, and back.
#include "fake_table.h"
#include "modal_helper.h"

#include "qorn/opening_window.h"
#include "qorn/program.h"
#include "qorn/table_window.h"
#include "rules/state.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace qorn::testing {
namespace {

TEST(EndToEnd, OpenBetDealStandAndCollect) {
    QuietProgram quiet;
    ModalAnswerer modals;
    rules::resetProgramState();
    rules::resetTableState();
    startUp();
    Opening opening;
    opening.show();

    pressAt(opening, Qt::LeftButton, 170, 60);
    TableWindow* table = opening.table();
    ASSERT_NE(table, nullptr);

    rules::testing::stackShoe("TH 7D 9C QS"); // 19 against 17
    for (int i = 0; i < 5; ++i)
        click(*table, table->controls().side[BetOneButton]);
    EXPECT_EQ(table->controls().credits->text(), "Credits: 95");
    click(*table, table->controls().side[DealButton]);
    EXPECT_EQ(table->controls().playerTotal->text(), "19");
    EXPECT_EQ(table->controls().dealerTotal->text(), "7") << "the hole card is not counted yet";
    ASSERT_TRUE(table->controls().stand->isVisible());
    EXPECT_FALSE(table->controls().doubleDown->isVisible()) << "no 2-X on 19";
    EXPECT_FALSE(table->controls().split->isVisible()) << "a ten and a nine are no pair";

    click(*table, table->controls().stand);
    EXPECT_EQ(table->controls().dealerTotal->text(), "17");
    EXPECT_EQ(table->controls().result->text(), "You Won!");
    EXPECT_EQ(table->controls().credits->text(), "Credits: 105");
    EXPECT_EQ(rules::Program.Credits, 105);

    // Deal again without a bet: the automatic re-bet of five coins.
    rules::testing::stackShoe("TH 7D 9C QS");
    click(*table, table->controls().side[DealButton]);
    EXPECT_EQ(table->controls().coinsIn->text(), "Coins In: 5");
    EXPECT_EQ(table->controls().credits->text(), "Credits: 100");

    click(*table, table->controls().side[Quit]);
    QApplication::processEvents();
    EXPECT_TRUE(opening.isVisible());
    EXPECT_TRUE(modals.messages.empty());
}

} // namespace
} // namespace qorn::testing
