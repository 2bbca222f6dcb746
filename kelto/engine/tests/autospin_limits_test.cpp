// Auto Spin's limits: how many spins, a credit floor and the win stop, played
// through whole chains of scripted spins.
#include "engine/controls.h"
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "engine/settle.h"
#include "machine_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// One coin on line 1: the top row of Bars pays 50 coins, $12.50 at 25 cents.
constexpr const char* kWin = "Bar Bar Bar / Apple Grapes Lemon / Watermelon Lemon Grapes";
constexpr const char* kLoss =
    "Lemon Watermelon Apple / Apple Grapes Lemon / Watermelon Lemon Grapes";
// Every wheel on Lemon: nothing pays. Spins past the scripted ones show this.
constexpr double kAllLemons = (15 + 0.5) / 20;

struct LimitCase {
    const char* name;
    int spins;                         // the spin limit
    Money creditFloor;                 // 0: off
    std::int32_t winStop;              // 0: off
    Money credits;                     // before the first bet of 25 cents
    std::vector<const char*> outcomes; // the first spins; every later one loses
    int stopsAt;                       // the spin after which the chain ends
    const char* message;               // what the player is told; empty: nothing
};

class AutoSpinLimitTest : public enginetest::MachineTest,
                          public ::testing::WithParamInterface<LimitCase> {};

TEST_P(AutoSpinLimitTest, TheChainEndsAtTheLimitAndSaysWhy) {
    const auto& c = GetParam();
    auto& m = machineState();
    applyAutoSpinSettings({{c.spins, c.creditFloor}, c.winStop});
    m.Credits = c.credits;
    // Switching Auto Spin on asks for the Win Stop Value; the player confirms it.
    view_.winStopAnswer = std::to_string(c.winStop);
    toggleAutoSpin();
    ASSERT_EQ(m.WinStopValue, c.winStop);
    MachineButtonClick(1);
    for (const char* grid : c.outcomes)
        scriptGrid(grid);
    random_.setFallback(kAllLemons);
    view_.calls.clear();
    MachineButtonClick(0);

    EXPECT_EQ(m.SpinCount, c.stopsAt);
    EXPECT_EQ(m.AutoSpinOn, 0);
    EXPECT_EQ(m.AutoSpinCount, 0);
    EXPECT_EQ(view_.count("auto unticked"), 1);
    EXPECT_EQ(view_.calls.back(), "restart banner") << "the banner restarts once the chain ends";
    if (*c.message == '\0') {
        EXPECT_TRUE(view_.messages.empty());
    } else {
        ASSERT_EQ(view_.messages.size(), 1u);
        EXPECT_EQ(view_.messages[0].title, "Auto Spin Off");
        EXPECT_EQ(view_.messages[0].text, c.message);
        EXPECT_EQ(view_.messages[0].icon, MessageIcon::Information);
    }
    EXPECT_EQ(autoSpinSettings(), (AutoSpinSettings{{c.spins, c.creditFloor}, c.winStop}))
        << "a limit ends one chain; the settings stay for the next";
}

INSTANTIATE_TEST_SUITE_P(
    Limits, AutoSpinLimitTest,
    ::testing::Values(
        // The machine as it always was: 200 spins, then off without a word.
        LimitCase{"Defaults", 200, 0, 0, 1000, {}, 200, ""},
        LimitCase{"DefaultsWithWinsOnTheWay", 200, 0, 0, 1000, {kWin, kLoss, kWin}, 200, ""},
        LimitCase{"FiftySpins", 50, 0, 0, 1000, {}, 50, "Auto Spin stopped: 50 spins played."},
        LimitCase{"OneSpin", 1, 0, 0, 1000, {}, 1, "Auto Spin stopped: 1 spin played."},
        // $1,000.00 less 25 cents a spin reaches $999.00 after the fourth: "at or below".
        LimitCase{"CreditFloorReachedExactly",
                  200,
                  999,
                  0,
                  1000,
                  {},
                  4,
                  "Auto Spin stopped: credits at or below $999.00."},
        LimitCase{"CreditFloorWithCents",
                  200,
                  999.1,
                  0,
                  1000,
                  {},
                  4,
                  "Auto Spin stopped: credits at or below $999.10."},
        // Already below the floor: the pressed spin still plays, the chain goes no further.
        LimitCase{"CreditsAlreadyBelowTheFloor",
                  200,
                  2000,
                  0,
                  1000,
                  {},
                  1,
                  "Auto Spin stopped: credits at or below $2,000.00."},
        // The floor is checked before the next re-bet, so it speaks instead of the
        // lack of credits.
        LimitCase{"FloorBeforeCreditsRunOut",
                  200,
                  0.5,
                  0,
                  1,
                  {},
                  2,
                  "Auto Spin stopped: credits at or below $0.50."},
        // A win at the Win Stop Value waits for the player on the Payoffs window, and
        // the chain goes on once it is taken, as it always has: it is no limit.
        LimitCase{"WinAtTheStopOnlyWaits",
                  5,
                  0,
                  10,
                  1000,
                  {kLoss, kLoss, kWin},
                  5,
                  "Auto Spin stopped: 5 spins played."},
        LimitCase{"WinJustBelowTheStop",
                  5,
                  0,
                  13,
                  1000,
                  {kLoss, kWin, kWin},
                  5,
                  "Auto Spin stopped: 5 spins played."},
        // A win lifts the credits back over the floor: the chain goes on.
        LimitCase{"WinLiftsCreditsOverTheFloor",
                  6,
                  999.5,
                  0,
                  1000,
                  {kLoss, kWin},
                  6,
                  "Auto Spin stopped: 6 spins played."},
        LimitCase{"WinStopOnTheLastSpin",
                  3,
                  0,
                  12,
                  1000,
                  {kLoss, kLoss, kWin},
                  3,
                  "Auto Spin stopped: 3 spins played."},
        LimitCase{"FloorAndSpinLimitTogether",
                  4,
                  999,
                  0,
                  1000,
                  {},
                  4,
                  "Auto Spin stopped: credits at or below $999.00."}),
    [](const auto& row) { return std::string(row.param.name); });

class AutoSpinTest : public enginetest::MachineTest {};

// Without a limit of the player's, running out of credits ends the chain with the
// two messages it always had.
TEST_F(AutoSpinTest, LackOfCreditsStillSpeaksForItself) {
    auto& m = machineState();
    applyAutoSpinSettings({{50, 0}, 0});
    toggleAutoSpin();
    m.Credits = 0.75;
    random_.setFallback(kAllLemons);
    MachineButtonClick(1);
    MachineButtonClick(0);
    EXPECT_EQ(m.SpinCount, 3);
    ASSERT_EQ(view_.messages.size(), 2u);
    EXPECT_EQ(view_.messages[0].title, "Invalid Wager");
    EXPECT_EQ(view_.messages[1].title, "Auto Spin Off");
    EXPECT_EQ(view_.messages[1].icon, MessageIcon::Exclamation);
}

// A spin played by hand never shows an Auto Spin message, whatever it wins.
TEST_F(AutoSpinTest, LimitsOnlyEndAChain) {
    auto& m = machineState();
    applyAutoSpinSettings({{1, 999.9}, 5});
    MachineButtonClick(1);
    scriptGrid(kWin);
    MachineButtonClick(0);
    EXPECT_EQ(m.SpinCount, 1);
    EXPECT_TRUE(view_.messages.empty());
    EXPECT_EQ(view_.count("auto unticked"), 0);
}

// ---- the settings as typed ----

struct SettingsTextCase {
    const char* name;
    const char* spins;
    const char* floor;
    const char* winStop;
    bool readable;
    AutoSpinSettings settings; // when readable
    AutoSpinField badField;    // when not
};

class AutoSpinSettingsTextTest : public ::testing::TestWithParam<SettingsTextCase> {};

TEST_P(AutoSpinSettingsTextTest, ReadsOrNamesTheBoxAtFault) {
    const auto& c = GetParam();
    const AutoSpinSettingsReading r = readAutoSpinSettings(c.spins, c.floor, c.winStop);
    ASSERT_EQ(r.settings.has_value(), c.readable) << r.problem;
    if (c.readable) {
        EXPECT_EQ(*r.settings, c.settings);
        EXPECT_TRUE(r.problem.empty());
    } else {
        EXPECT_EQ(r.badField, c.badField);
        EXPECT_FALSE(r.problem.empty());
    }
}

constexpr AutoSpinField kSpins = AutoSpinField::Spins;
constexpr AutoSpinField kFloor = AutoSpinField::CreditFloor;
constexpr AutoSpinField kStop = AutoSpinField::WinStop;

INSTANTIATE_TEST_SUITE_P(
    Texts, AutoSpinSettingsTextTest,
    ::testing::Values(
        SettingsTextCase{"Defaults", "200", "0.00", "0", true, {{200, 0}, 0}, kSpins},
        SettingsTextCase{"AllSet", "50", "20.00", "100", true, {{50, 20}, 100}, kSpins},
        SettingsTextCase{"DollarsCommasBlanks",
                         " 1 ",
                         " $1,000.5 ",
                         "$2,500",
                         true,
                         {{1, 1000.5}, 2500},
                         kSpins},
        SettingsTextCase{"LargestOfEach",
                         "200",
                         "99,999,999.99",
                         "2147483647",
                         true,
                         {{200, Money::fromCents(9'999'999'999)}, 2147483647},
                         kSpins},
        SettingsTextCase{
            "WholeDollarsWithZeroCents", "10", ".5", "12.00", true, {{10, 0.5}, 12}, kSpins},
        SettingsTextCase{"NoSpins", "0", "0", "0", false, {}, kSpins},
        SettingsTextCase{"TooManySpins", "201", "0", "0", false, {}, kSpins},
        SettingsTextCase{"HalfASpin", "2.5", "0", "0", false, {}, kSpins},
        SettingsTextCase{"SpinsAsWords", "lots", "0", "0", false, {}, kSpins},
        SettingsTextCase{"SpinsEmpty", "", "0", "0", false, {}, kSpins},
        SettingsTextCase{"SpinsInDollars", "$5", "0", "0", false, {}, kSpins},
        SettingsTextCase{"SpinsWithTrailingText", "50 spins", "0", "0", false, {}, kSpins},
        SettingsTextCase{"NegativeFloor", "5", "-20", "0", false, {}, kFloor},
        SettingsTextCase{"FloorPastTheLargest", "5", "100000000", "0", false, {}, kFloor},
        SettingsTextCase{"AbsurdFloor", "5", "99999999999999999999", "0", false, {}, kFloor},
        SettingsTextCase{"FloorOfThreeDecimals", "5", "1.005", "0", false, {}, kFloor},
        SettingsTextCase{"FloorWithExponent", "5", "1e3", "0", false, {}, kFloor},
        SettingsTextCase{"FloorEmpty", "5", "", "0", false, {}, kFloor},
        SettingsTextCase{"WinStopWithCents", "5", "0", "12.50", false, {}, kStop},
        SettingsTextCase{"WinStopPastTheField", "5", "0", "2147483648", false, {}, kStop},
        SettingsTextCase{"NegativeWinStop", "5", "0", "-7", false, {}, kStop},
        SettingsTextCase{"WinStopAsText", "5", "0", "a lot", false, {}, kStop},
        // The first box at fault is the one named, so the dialog can go back to it.
        SettingsTextCase{"FirstFaultFirst", "x", "y", "z", false, {}, kSpins}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AutoSpinSettingsText, ProblemsSayWhatEachBoxTakes) {
    EXPECT_EQ(readAutoSpinSettings("0", "0", "0").problem,
              "Spins must be a whole number from 1 to 200.");
    EXPECT_EQ(readAutoSpinSettings("1", "x", "0").problem,
              "The credit floor must be an amount in dollars and cents from $0.00 (off) to "
              "$99,999,999.99.");
    EXPECT_EQ(readAutoSpinSettings("1", "0", "x").problem,
              "The win stop value must be a whole number of dollars from 0 (off) to "
              "2,147,483,647.");
}

// What the boxes start with reads back as the same settings.
TEST(AutoSpinSettingsText, TheBoxesTextsReadBack) {
    for (const AutoSpinSettings& s :
         {AutoSpinSettings{}, AutoSpinSettings{{1, 0.05}, 1},
          AutoSpinSettings{{137, Money::fromCents(9'999'999'999)}, 2147483647}}) {
        const auto r = readAutoSpinSettings(spinsText(s), creditFloorText(s), winStopText(s));
        ASSERT_TRUE(r.settings) << r.problem;
        EXPECT_EQ(*r.settings, s);
    }
}

} // namespace
