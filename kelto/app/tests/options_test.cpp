/*
 * Checks that the Options, Bank and Bet Amount menus of a connected machine change the engine's
 * state and show it. Each test triggers menu items or the window's click handlers, then reads the
 * engine through machineState() and the menus through checkedIndex().
 */
#include "app/menus.h"
#include "connected_machine.h"
#include "core/sound.h"
#include "display/slots_window.h"
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "ui/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::machineState;

namespace {

// Records the refusals the engine shows instead of opening message boxes.
class Options : public ConnectedMachine {};

} // namespace

TEST_F(Options, CoinValueChangeDropsTheWagerWithoutRefund) {
    engine::MachineButtonClick(1); // one 25 cent coin
    ASSERT_EQ(machineState().Wager, 0.25);
    // Wager 0.25 is dropped, not refunded: credits stay at 1000-0.25=999.75 and TotalBets keeps
    // the 0.25.
    machine_->betAmountMenu()->items()[3]->trigger(); // 10 cents
    const auto& m = machineState();
    EXPECT_EQ(m.Wager, 0.f);
    EXPECT_EQ(m.LastWager, 0.f);
    EXPECT_EQ(m.Credits, 999.75f);
    EXPECT_EQ(m.TotalBets, 0.25f);
    EXPECT_EQ(m.CoinValue, 0.1f);
    EXPECT_EQ(m.CoinValueText, "10\u00a2");
    // 6.4 is 64 coins of 10 cents.
    EXPECT_EQ(m.MaxWager, 6.4f);
    EXPECT_EQ(machine_->betAmountMenu()->checkedIndex(), 3);
}

TEST_F(Options, SpinSpeedsAndBorrowing) {
    const int speeds[4] = {10, 25, 40, 60};
    for (int i = 0; i < 4; ++i) {
        machine_->spinSpeedClick(i);
        EXPECT_EQ(machineState().SpinSpeed, speeds[i]);
        EXPECT_EQ(machine_->spinSpeedMenu()->checkedIndex(), i);
    }
    for (int i = 0; i < 5; ++i)
        machine_->borrowClick(4);
    EXPECT_EQ(machineState().Credits, 1250.f);
    EXPECT_EQ(machineState().CreditsIn, 1250.f);
}

// The menus are built from the engine's tables, in their order.
TEST_F(Options, MenusListTheEnginesChoices) {
    const struct {
        ui::Menu* menu;
        std::vector<std::string> captions;
    } rows[] = {
        {machine_->spinSpeedMenu(), {"Very Fast", "Fast", "Medium", "Slow"}},
        {machine_->borrowMenu(), {"$1000", "$500", "$250", "$100", "$50"}},
        {machine_->digitColorsMenu(),
         {"Blue", "Cyan", "Green", "Purple", "Red", "White", "Yellow"}},
    };
    // The size is asserted first, so a short menu fails without indexing past its end.
    for (const auto& row : rows) {
        ASSERT_NE(row.menu, nullptr);
        ASSERT_EQ(row.menu->items().size(), row.captions.size());
        for (std::size_t i = 0; i < row.captions.size(); ++i)
            EXPECT_EQ(row.menu->items()[i]->caption(), row.captions[i]);
    }
}

// The menus show what the engine holds, however it came to hold it, and a saved
// game keeps the engine's choices.
TEST_F(Options, MenusShowTheEnginesOptions) {
    const auto& m = machineState();
    EXPECT_EQ(machine_->digitColorsMenu()->checkedIndex(), m.DigitColor);
    EXPECT_EQ(machine_->payLinesMenu()->checkedIndex(), 0);
    EXPECT_EQ(machine_->soundMenu()->checkedIndex(), 0);
    // These setters change only the engine. The menus show the new values only after
    // showOptions().
    engine::setSpinSpeed(3);
    engine::setDigitColor(6);
    engine::setPayLinesShown(1);
    engine::setBannerChoice(1);
    machine_->showOptions();
    EXPECT_EQ(machine_->spinSpeedMenu()->checkedIndex(), 3);
    EXPECT_EQ(machine_->digitColorsMenu()->checkedIndex(), 6);
    EXPECT_EQ(machine_->payLinesMenu()->checkedIndex(), 1);
    EXPECT_EQ(machine_->bannerMenu()->checkedIndex(), 1);
    // A menu trigger does update its own checked item, as the next two checks show.
    machine_->soundMenu()->items()[1]->trigger();
    EXPECT_EQ(m.SoundOn, 0);
    EXPECT_EQ(machine_->soundMenu()->checkedIndex(), 1);
    // The coin value is unchanged from the start choices.
    const engine::OptionChoices expected{engine::kStartChoices.coinValue, 1, 3};
    EXPECT_EQ(m.choices, expected);
}
