/*
 * Checks the option setters against the size of each menu, the values a new machine starts with,
 * the speed and borrow tables, and the restore of a kept game. Each test runs on the freshly
 * started machine prepared by MachineTest.
 */
#include "engine/game_record.h"
#include "engine/machine_state.h"
#include "engine/options.h"
#include "machine_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

class OptionsTest : public enginetest::MachineTest {};

// Each option the menus offer: its setter, the menu's size, and what the engine
// holds for it. An index outside the menu is refused and changes nothing.
struct OptionRow {
    const char* name;
    std::function<bool(int)> set;
    int items;
    // Maps the engine's state back to a menu index. Pay lines held as 1 reads as item 0, any other
    // value as item 1.
    std::function<int()> held;
};

// Items are set from last to first, so item 0 is the last one accepted. Each refused index must
// leave it at 0, which shows that refusing changes nothing.
TEST_F(OptionsTest, EveryOptionKeepsTheItemChosenAndRefusesOthers) {
    const auto& m = machineState();
    const OptionRow rows[] = {
        {"coin value", setCoinValue, 5, [&] { return m.choices.coinValue; }},
        {"spin speed", setSpinSpeed, 4, [&] { return m.choices.spinSpeed; }},
        {"banner", setBannerChoice, 2, [&] { return m.choices.banner; }},
        {"pay lines", setPayLinesShown, 2, [&] { return m.PayLinesShown == 1 ? 0 : 1; }},
        {"digit colour", setDigitColor, 7, [&] { return int(m.DigitColor); }},
    };
    for (const auto& row : rows) {
        for (int i = row.items - 1; i >= 0; --i) {
            EXPECT_TRUE(row.set(i)) << row.name << " " << i;
            EXPECT_EQ(row.held(), i) << row.name;
        }
        // -1 and items lie just outside the two ends of the menu.
        for (int outside : {-1, row.items}) {
            EXPECT_FALSE(row.set(outside)) << row.name << " " << outside;
            EXPECT_EQ(row.held(), 0) << row.name << " after " << outside;
        }
    }
}

// The engine's spin speed must equal the table's milliseconds for every index. Borrow index 1 adds
// $500, and one index past the end of the borrow table is refused with credits left as they were.
TEST_F(OptionsTest, SpeedsAndBorrowingFollowTheirTables) {
    auto& m = machineState();
    for (int i = 0; i < int(kSpeedChoices.size()); ++i) {
        ASSERT_TRUE(setSpinSpeed(i));
        EXPECT_EQ(m.SpinSpeed, kSpeedChoices[std::size_t(i)].milliseconds);
    }
    const Money before = m.Credits;
    ASSERT_TRUE(borrow(1));
    EXPECT_EQ(m.Credits, before + 500);
    EXPECT_FALSE(borrow(int(kBorrowChoices.size())));
    EXPECT_EQ(m.Credits, before + 500);
}

// A new machine holds the start choices: a 25 ms spin speed, a $0.25 coin, the start digit colour,
// the first pay-lines item and sound on.
TEST_F(OptionsTest, TheMachineStartsWithTheStartChoices) {
    const auto& m = machineState();
    EXPECT_EQ(m.choices, kStartChoices);
    EXPECT_EQ(m.SpinSpeed, 25);
    EXPECT_EQ(m.CoinValue, 0.25);
    EXPECT_EQ(m.DigitColor, kStartDigitColor);
    EXPECT_EQ(m.PayLinesShown, 1);
    EXPECT_EQ(m.SoundOn, 1);
}

// A kept game comes back whole, its choices included, and reads back as it was kept.
TEST_F(OptionsTest, RestoredGameIsTheKeptOne) {
    GameRecord kept;
    kept.Credits = 12.5;
    kept.TotalBets = 40;
    kept.BonusPool = 3.75;
    kept.StatFreeSpinWon = 2;
    kept.StatReserved = -1;
    kept.StatPoolWon = 6;
    kept.CreditsIn = 1500;
    kept.CardGameNet = -7.5;
    kept.BonusNeedA = 0;
    kept.BonusNeedC = 1;
    kept.BonusNeedB = 2;
    kept.PoolNeed = 1;
    kept.SpinCount = 77;
    kept.LastWager = 3; // kept although the coin value changes after it was set
    kept.CoinValueIndex = 0;
    kept.BannerIndex = 1;
    kept.SpeedIndex = 3;
    auto& m = machineState();
    m.Wager = 2;
    m.InFreeSpin = 0;
    m.WheelStrips = {};
    restoreGame(kept);
    // The restore must round-trip: the record read back from the machine equals the one kept.
    EXPECT_EQ(recordOf(m), kept);
    // CoinValueIndex 0 gives a $1 coin, a maximum wager of 64 and, with speed index 3, a 60 ms
    // spin speed. The $2 wager set above does not survive the change of coin.
    EXPECT_EQ(m.Wager, 0) << "the coin value change drops the wager on the table";
    EXPECT_EQ(m.CoinValue, 1);
    EXPECT_EQ(m.MaxWager, 64);
    EXPECT_EQ(m.SpinSpeed, 60);
    EXPECT_EQ(m.WheelStrips[8][0], Star) << "the strips are built for the restored game";
}

} // namespace
