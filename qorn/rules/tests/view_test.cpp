// The registered view: a hand plays without a window, and each thread has its own
// view and its own game records.
#include "fake_table.h"

#include "rules/blackjack.h"
#include "rules/state.h"

#include <thread>

namespace rules::testing {
namespace {

using RegisteredView = TableTest;

TEST_F(RegisteredView, WithoutAWindowAHandPlaysSilentlyAndDeclinesInsurance) {
    setTableView(nullptr);
    ASSERT_NE(dynamic_cast<SilentTableView*>(&tableView()), nullptr);
    dealHand("TC TD", "AH 5C", "TD 8D");
    EXPECT_EQ(Table.HandActive, 1);
    EXPECT_EQ(Program.InsuranceBet, 0);
    EXPECT_EQ(Program.Credits, 95);
    Stand(); // the dealer draws to a hard 16, then busts
    EXPECT_EQ(Table.HandActive, 0);
    EXPECT_EQ(Program.Credits, 105);
    EXPECT_TRUE(view_.drawn.empty() && view_.readouts.empty() && view_.insuranceDialogs == 0)
        << "the unregistered fake heard nothing";
}

TEST_F(RegisteredView, EachThreadHasItsOwn) {
    ASSERT_EQ(&tableView(), &view_);
    TableView* seenThere = nullptr;
    std::thread([&] {
        seenThere = &tableView();
        FakeTable other;
        setTableView(&other); // a second table on its own thread
        setTableView(nullptr);
    }).join();
    EXPECT_NE(dynamic_cast<SilentTableView*>(seenThere), nullptr);
    EXPECT_EQ(&tableView(), &view_) << "another thread's registration reached this one";
}

TEST_F(RegisteredView, EachThreadPlaysItsOwnTable) {
    dealHand("TC 9D", "7H 8C");
    const auto cards = Table.PlayerCards;
    std::int16_t creditsThere = 0;
    std::thread([&] {
        EXPECT_EQ(Program.Credits, 100) << "a new thread starts from the program's start";
        EXPECT_EQ(Table.HandActive, 0);
        // 20 against 5 + 9; the dealer draws the 2 and then the ace: a hard 17.
        stackShoe("KC 5H QD 9S 2C AC");
        BetOne();
        Deal();
        Stand();
        creditsThere = Program.Credits;
    }).join();
    EXPECT_EQ(creditsThere, 101) << "the other thread's hand was won there";
    EXPECT_EQ(Program.Credits, 95) << "another thread's hand reached this one's meter";
    EXPECT_EQ(Table.HandActive, 1);
    EXPECT_EQ(Table.PlayerCards, cards);
}

} // namespace
} // namespace rules::testing
