/*
 * Tests the option menus of the slots window: coin value, spin speed and borrowing. They drive
 * menu actions and the storage click handlers against a freshly reset machine and check the
 * machine state and which menu item is checked.
 */
#include "display/slots_window.h"
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "storage/menus.h"
#include "storage/options.h"
#include "ui/menu.h"
#include "ui/sound.h"

#include <gtest/gtest.h>

using engine::Machine;

namespace {

// Records the refusals the engine shows instead of opening message boxes.
class Options : public ::testing::Test {
  protected:
    // The machine is reset before the window is built and its menus connected, so the menus start
    // from default state. The recording sound player is installed first, so nothing plays during
    // tests.
    void SetUp() override {
        engine::ResetMachine();
        ui::setSoundPlayer(&sounds);
        machine = std::make_unique<display::SlotsWindow>();
        storage::ConnectMenus(*machine);
    }
    void TearDown() override {
        // The window is destroyed before the sound player is cleared, so it never outlives the
        // player it may use.
        machine.reset();
        ui::setSoundPlayer(nullptr);
    }
    ui::RecordingSoundPlayer sounds;
    std::unique_ptr<display::SlotsWindow> machine;
};

} // namespace

TEST_F(Options, CoinValueChangeDropsTheWagerWithoutRefund) {
    // Button 1 inserts one 25-cent coin, which takes 0.25 from the 1000 starting credits.
    engine::MachineButtonClick(1); // one 25 cent coin
    ASSERT_EQ(Machine().Wager, 0.25);
    machine->betAmountMenu()->items()[3]->trigger(); // 10 cents
    const auto& m = Machine();
    // Changing the coin value clears the wager without returning it. Credits stay at 999.75 and
    // TotalBets keeps the 0.25 already bet.
    EXPECT_EQ(m.Wager, 0.f);
    EXPECT_EQ(m.LastWager, 0.f);
    EXPECT_EQ(m.Credits, 999.75f);
    EXPECT_EQ(m.TotalBets, 0.25f);
    EXPECT_EQ(m.CoinValue, 0.1f);
    EXPECT_EQ(m.CoinValueText, "10\u00a2");
    // The maximum is 64 coins of the new value: 64 × 0.10 = 6.4.
    EXPECT_EQ(m.MaxWager, 6.4f);
    EXPECT_EQ(storage::CheckedIndex(machine->betAmountMenu()), 3);
}

TEST_F(Options, EveryCoinValueAndItsMaximum) {
    struct Case {
        int index;
        engine::Money value;
        const char* text;
        engine::Money max;
    } cases[] = {
        {0, 1.f, "$1.00", 64.f},     {1, 0.5f, "50\u00a2", 32.f}, {2, 0.25f, "25\u00a2", 16.f},
        {3, 0.1f, "10\u00a2", 6.4f}, {4, 0.05f, "5\u00a2", 3.2f},
    };
    // Each coin value sets the maximum wager to 64 coins, for example 0.05 × 64 = 3.2.
    for (const auto& c : cases) {
        storage::BetAmountClick(*machine, c.index);
        EXPECT_EQ(Machine().CoinValue, c.value);
        EXPECT_EQ(Machine().CoinValueText, c.text);
        EXPECT_EQ(Machine().MaxWager, c.max);
        EXPECT_EQ(storage::CheckedIndex(machine->betAmountMenu()), c.index);
    }
}

TEST_F(Options, SpinSpeedsAndBorrowing) {
    const int speeds[4] = {10, 25, 40, 60};
    for (int i = 0; i < 4; ++i) {
        storage::SpinSpeedClick(*machine, i);
        EXPECT_EQ(Machine().SpinSpeed, speeds[i]);
        EXPECT_EQ(storage::CheckedIndex(machine->spinSpeedMenu()), i);
    }
    // The comma expression calls qmenu() and then BorrowClick(…, 4) on each pass. Five borrows
    // take credits from 1000 to 1250, 50 each, and CreditsIn grows by the same amount.
    for (int i = 0; i < 5; ++i)
        machine->bankMenu()->qmenu(), storage::BorrowClick(*machine, 4);
    EXPECT_EQ(Machine().Credits, 1250.f);
    EXPECT_EQ(Machine().CreditsIn, 1250.f);
}
