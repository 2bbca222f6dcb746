/*
 * Drives the machine's bet, spin and Auto Spin cycle through the shared machine fixture. Buttons
 * are pressed by index (0 Spin, 1 Bet 1, 2 Bet 8), and each test then reads the machine state, the
 * calls and messages the fake view recorded, and the sounds played. Random draws are pinned with
 * setFallback or scriptGrid before any press that spins, so each spin's outcome is fixed.
 * Parameterised suites cover the 64-coin cap, every refusal, bets of the last cent, dealing coins
 * onto the eight lines and parsing of the Win Stop Value text. The other tests check the order of
 * view calls during a spin, free spins, and keyboard and mouse input.
 */
#include "core/numbers.h"
#include "engine/controls.h"
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "engine/options.h"
#include "engine/settle.h"
#include "machine_fixture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

// All wheels on one position: P = 15 gives stop 1, Lemon on every regular
// strip, so nothing pays; P = 0 gives stop 6, Bar everywhere.
constexpr double kAllLemons = (15 + 0.5) / 20;
// Both values have the form (P + 0.5) / 20, which lies in the middle of the P-th of twenty equal
// slots of [0, 1): 0.775 for P = 15 and 0.025 for P = 0.
constexpr double kAllBars = (0 + 0.5) / 20;

// Adds coin selection through the options and repeated clicks on top of the machine fixture; tests
// reach its state and fakes through machineState(), view_, sound_ and random_.
class CycleTest : public enginetest::MachineTest {
  protected:
    // Options > Bet Amount at the coin worth `value`.
    void setCoin(Money value) { ASSERT_TRUE(setCoinValue(coinIndexOf(value.dollars()))); }
    // Presses the button `times` times in a row; a count of zero or less presses nothing.
    void click(int index, int times = 1) {
        for (int i = 0; i < times; ++i)
            MachineButtonClick(index);
    }
};

// ---- bets ----

struct CoinCase {
    const char* name;
    Money coin;
    // 64 coins at `coin`, for example 64 × $0.10 = $6.40.
    Money maxWager;
    int button;
    // Total presses of `button` needed to reach 64 coins: 64 for Bet 1, 8 for Bet 8.
    int clicks;
};

class BetToMaximumTest : public CycleTest, public ::testing::WithParamInterface<CoinCase> {};

// Whole cents add exactly, so 64 coins are the maximum at every coin value and
// the bet that reaches it starts the spin, one cent coins included.
TEST_P(BetToMaximumTest, TheBetThatReachesSixtyFourCoinsSpins) {
    const auto& c = GetParam();
    setCoin(c.coin);
    random_.setFallback(kAllLemons);
    // Stops one press short of 64 coins, for example 7 Bet 8 presses = 56 quarters = $14.00, so no
    // spin may have started yet.
    click(c.button, c.clicks - 1);
    EXPECT_EQ(machineState().SpinCount, 0);
    // The last press lands on exactly 64 coins and spins at once with the whole wager.
    click(c.button);
    EXPECT_EQ(machineState().SpinCount, 1);
    EXPECT_EQ(machineState().LastWager, c.maxWager);
    EXPECT_EQ(machineState().TotalBets, c.maxWager);
    EXPECT_TRUE(view_.messages.empty());
}

// Each row's name becomes its test name through the lambda at the end.
INSTANTIATE_TEST_SUITE_P(Coins, BetToMaximumTest,
                         ::testing::Values(CoinCase{"Quarter64Bet1", 0.25, 16, 1, 64},
                                           CoinCase{"Quarter8Bet8", 0.25, 16, 2, 8},
                                           CoinCase{"Dollar64Bet1", 1, 64, 1, 64},
                                           CoinCase{"Half8Bet8", 0.5, 32, 2, 8},
                                           CoinCase{"Dime64Bet1", 0.1, 6.4, 1, 64},
                                           CoinCase{"Nickel64Bet1", 0.05, 3.2, 1, 64},
                                           CoinCase{"Dime8Bet8", 0.1, 6.4, 2, 8}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CycleTest, DimeBetPastSixtyFourCoinsIsRefusedWhole) {
    setCoin(0.1);
    click(1, 57);
    // 57 dimes = $5.70, compared in cents so the check is on an exact integer.
    EXPECT_EQ(machineState().Wager.cents(), 570);
    // One Bet 8 would make 65 coins, so the bet is refused as a whole and not filled up to 64.
    click(2);
    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_EQ(view_.messages[0].text,
              "You cannot wager more than 64 coins at a time.  At the current coin value of "
              "10\u00a2, your maximum bet is $6.40.");
}

TEST_F(CycleTest, AcceptedBetMovesMoneyAndRedraws) {
    auto& m = machineState();
    // Bet 8 at the start-up quarter coin: $2.00 is taken from the 1000 credits, and one coin is
    // dealt to each of the eight lines.
    click(2);
    EXPECT_EQ(m.Wager, 2);
    EXPECT_EQ(m.Credits, 998);
    EXPECT_EQ(m.TotalBets, 2);
    EXPECT_EQ(m.LineBets, (std::array<std::int16_t, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
    // The bet redraws the status panel and then the coin stacks, and nothing else.
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"status", "linebets"}));
    ASSERT_EQ(sound_.played.size(), 1u);
    // The bet sound is the fixture's program folder plus KELTO3.WAV, played without waiting.
    EXPECT_EQ(sound_.played[0].path, "/nonexistent/kelto-engine-test/KELTO3.WAV");
    EXPECT_EQ(sound_.played[0].wait, core::Wait::Async);
}

// Every refusal: its title, its exact text and the exclamation icon, with no
// state changed.
struct RefusalCase {
    const char* name;
    // Puts the machine into the refusing state; it runs before the snapshot, so only the click's
    // own effect is compared.
    std::function<void(MachineState&)> arrange;
    int button;
    const char* title;
    const char* text;
};

class RefusalTest : public CycleTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, ShowsTheMessageAndChangesNothing) {
    const auto& c = GetParam();
    auto& m = machineState();
    c.arrange(m);
    // A copy of the whole state, taken after arranging.
    const MachineState before = m;
    click(c.button);
    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_EQ(view_.messages[0].title, c.title);
    EXPECT_EQ(view_.messages[0].text, c.text);
    EXPECT_EQ(view_.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(m.Credits, before.Credits);
    EXPECT_EQ(m.Wager, before.Wager);
    EXPECT_EQ(m.TotalBets, before.TotalBets);
    EXPECT_EQ(m.SpinCount, before.SpinCount);
    EXPECT_EQ(m.AutoSpinOn, before.AutoSpinOn);
    EXPECT_TRUE(sound_.played.empty());
}

// Row arithmetic: a $15 wager is 60 quarters, and 8 more make 68; $0.20 and $0.24 are both short
// of a quarter; a spin with no Wager and no LastWager asks for a bet.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    ::testing::Values(
        RefusalCase{"Bet8PastSixtyFourCoins", [](MachineState& m) { m.Wager = 15; }, 2,
                    "Wager Not Allowed",
                    "You cannot wager more than 64 coins at a time.  At the current coin value "
                    "of 25\u00a2, your maximum bet is $16.00."},
        RefusalCase{"Bet1WithTooFewCredits", [](MachineState& m) { m.Credits = 0.2; }, 1,
                    "Wager Not Allowed", "You cannot wager more credits than you have!"},
        RefusalCase{"Bet1OneCentShort", [](MachineState& m) { m.Credits = 0.24; }, 1,
                    "Wager Not Allowed", "You cannot wager more credits than you have!"},
        RefusalCase{"Bet8OneCentShortAtDimes",
                    [](MachineState& m) {
                        // Set directly, not through setCoin, so MaxWager is set to match (64 ×
                        // $0.10); eight dimes cost $0.80, one cent more than the $0.79 held.
                        m.CoinValue = 0.1;
                        m.MaxWager = 6.4;
                        m.Credits = 0.79;
                    },
                    2, "Wager Not Allowed", "You cannot wager more credits than you have!"},
        RefusalCase{"SpinWithNoWagerEver", [](MachineState&) {}, 0, "No Wager Placed",
                    "Place a bet before spinning!"},
        RefusalCase{"RebetBeyondCredits",
                    [](MachineState& m) {
                        // A spin with no new wager re-bets LastWager: $2.00 against $1.50.
                        m.LastWager = 2;
                        m.Credits = 1.5;
                    },
                    0, "Invalid Wager",
                    "Your last wager is more than your available credits!  You need to borrow "
                    "more credits or place a new wager."},
        RefusalCase{"RebetOneCentShort",
                    [](MachineState& m) {
                        // A $0.30 re-bet against $0.29.
                        m.LastWager = 0.3;
                        m.CoinValue = 0.1;
                        m.Credits = 0.29;
                    },
                    0, "Invalid Wager",
                    "Your last wager is more than your available credits!  You need to borrow "
                    "more credits or place a new wager."}),
    [](const auto& row) { return std::string(row.param.name); });

// The other side of the one-cent refusals: a bet or re-bet of exactly the credits
// left goes through and leaves nothing.
struct LastCentCase {
    const char* name;
    // `credits` equals the exact cost of the press; `lastWager` matters only for the re-bet row.
    Money coin, credits, lastWager;
    int button;
    Money wager; // on the table (or bet again) afterwards
};

class LastCentTest : public CycleTest, public ::testing::WithParamInterface<LastCentCase> {};

TEST_P(LastCentTest, BetOfExactlyTheCreditsGoesThrough) {
    const auto& c = GetParam();
    setCoin(c.coin);
    auto& m = machineState();
    m.Credits = c.credits;
    m.LastWager = c.lastWager;
    // Lemons make the re-bet's spin pay nothing, so credits must end at exactly zero.
    random_.setFallback(kAllLemons);
    click(c.button);
    EXPECT_TRUE(view_.messages.empty());
    EXPECT_EQ(m.Credits, 0);
    EXPECT_EQ(m.TotalBets, c.wager);
    // A spin clears Wager and keeps the bet in LastWager, so the re-bet row checks LastWager. The
    // bet rows stay below 64 coins, do not spin, and leave the bet in Wager.
    EXPECT_EQ(c.button == 0 ? m.LastWager : m.Wager, c.wager);
}

INSTANTIATE_TEST_SUITE_P(Boundary, LastCentTest,
                         ::testing::Values(LastCentCase{"Bet1Quarter", 0.25, 0.25, 0, 1, 0.25},
                                           LastCentCase{"Bet8Dimes", 0.1, 0.8, 0, 2, 0.8},
                                           LastCentCase{"Bet1Nickel", 0.05, 0.05, 0, 1, 0.05},
                                           LastCentCase{"RebetThirtyCents", 0.1, 0.3, 0.3, 0, 0.3}),
                         [](const auto& row) { return std::string(row.param.name); });

// Line bets: coins dealt one at a time to lines 0..7, and nothing that can
// overflow the int16 stacks whatever the wager and coin value hold.
struct LineBetCase {
    const char* name;
    Money wager;
    Money coin;
    std::array<std::int16_t, 8> bets;
};

class LineBetTest : public CycleTest, public ::testing::WithParamInterface<LineBetCase> {};

TEST_P(LineBetTest, DealsTheCoinsOverTheLines) {
    const auto& c = GetParam();
    machineState().Wager = c.wager;
    machineState().CoinValue = c.coin;
    // Deals Wager / CoinValue coins from the state just written, without any click.
    computeLineBets();
    EXPECT_EQ(machineState().LineBets, c.bets);
}

// Used as Money rows to check inputs that are not finite.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Wagers, LineBetTest,
    ::testing::Values(
        LineBetCase{"TwelveQuarters", 3, 0.25, {2, 2, 2, 2, 1, 1, 1, 1}},
        LineBetCase{"SevenCoins", 1.75, 0.25, {1, 1, 1, 1, 1, 1, 1, 0}},
        LineBetCase{"SixtyFourDimes", 6.4, 0.1, {8, 8, 8, 8, 8, 8, 8, 8}},
        LineBetCase{"SixtyThreeNickels", 3.15, 0.05, {8, 8, 8, 8, 8, 8, 8, 7}},
        LineBetCase{"NoWager", 0, 0.25, {0, 0, 0, 0, 0, 0, 0, 0}},
        LineBetCase{"NegativeWager", -2, 0.25, {0, 0, 0, 0, 0, 0, 0, 0}},
        LineBetCase{"NoCoinValue", 2, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        LineBetCase{"NotANumber", kNaN, 0.25, {0, 0, 0, 0, 0, 0, 0, 0}},
        LineBetCase{
            "Infinite", kInf, 0.25, {32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767}},
        LineBetCase{
            "HugeWager", 1e30, 0.05, {32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CycleTest, ClicksAreIgnoredWhileSpinning) {
    // SpinReady 0 is the state during a spin; a bet press and a spin press must then do nothing,
    // not even redraw.
    machineState().SpinReady = 0;
    click(1);
    click(0);
    EXPECT_EQ(machineState().Wager, 0);
    EXPECT_TRUE(view_.calls.empty());
    EXPECT_TRUE(view_.messages.empty());
}

// ---- spin cycle ----

TEST_F(CycleTest, RunSpinLocksSpinsAndSettles) {
    click(2);
    // Only the spin's own view calls are kept.
    view_.calls.clear();
    random_.setFallback(kAllLemons);
    click(0);
    // The first four calls lock the window and update the count before the wheels move.
    const std::vector<std::string> head(view_.calls.begin(), view_.calls.begin() + 4);
    EXPECT_EQ(head,
              (std::vector<std::string>{"menus off", "clear banner", "buttons off", "spincount"}));
    // drawSpinFrame records each frame; one spin draws 131, and restarting the banner is the very
    // last call.
    EXPECT_EQ(view_.frames.size(), 131u);
    EXPECT_EQ(view_.calls.back(), "restart banner");
    EXPECT_EQ(tickCues(), 9);
    auto& m = machineState();
    // Settling moves the bet to LastWager, clears Wager and sets SpinReady back to 1.
    EXPECT_EQ(m.LastWager, 2);
    EXPECT_EQ(m.Wager, 0);
    EXPECT_EQ(m.SpinReady, 1);
    EXPECT_EQ(m.SpinCount, 1);
}

TEST_F(CycleTest, SpinWithoutNewBetRebetsTheLastWager) {
    auto& m = machineState();
    random_.setFallback(kAllLemons);
    click(2);
    click(0);
    // First spin: a $2.00 bet from 1000 credits, and lemons pay nothing.
    EXPECT_EQ(m.Credits, 998);
    // A second press with Wager at 0 re-bets LastWager, another $2.00, so TotalBets reaches $4.00.
    click(0);
    EXPECT_EQ(m.Credits, 996);
    EXPECT_EQ(m.TotalBets, 4);
    EXPECT_EQ(m.SpinCount, 2);
}

TEST_F(CycleTest, FreeSpinsRunWithinTheSamePress) {
    auto& m = machineState();
    // With A and C at 0 and only B at 1, the scripted top row of grapes is enough to complete the
    // bonus.
    m.BonusNeedA = 0;
    m.BonusNeedC = 0;
    m.BonusNeedB = 1;
    click(1, 3); // 75 cents on lines 0..2
    // Top row of grapes completes the bonus; the free spins then show blanks.
    scriptGrid("Grapes Grapes Grapes / Lemon Lemon Lemon / Lemon Lemon Lemon");
    random_.setFallback((0 + 14 + 0.5) / 20); // stop 0: Blank on the free-spin strip
    std::vector<Money> freeSpinWagers;
    std::vector<int> freeSpinMode;
    // Frame 0 of each spin samples the wager and the free-spin flag, giving one entry per spin,
    // the paid one included.
    view_.onFrame = [&](int frame) {
        if (frame == 0) {
            freeSpinWagers.push_back(m.Wager);
            freeSpinMode.push_back(m.InFreeSpin);
        }
    };
    const auto creditsAfterBet = m.Credits;
    click(0);
    // One press runs the paid spin and all three free spins: four spins.
    EXPECT_EQ(m.SpinCount, 4);
    EXPECT_EQ(freeSpinMode, (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(freeSpinWagers, (std::vector<Money>(4, 0.75)));
    // The free spins keep the $0.75 wager on screen but add nothing to TotalBets.
    EXPECT_EQ(m.TotalBets, 0.75f) << "free spins cost nothing";
    // Credits end 12 quarters ($3.00) above their level after the bet.
    EXPECT_EQ(m.Credits, creditsAfterBet + 12 * 0.25f);
    EXPECT_EQ(m.FreeSpinsLeft, 0);
    EXPECT_EQ(m.InFreeSpin, 0);
    EXPECT_EQ(m.WheelStrips[8][0], Star) << "regular strips are back";
    // The bonus label is shown once per free spin and hidden just before the banner restarts.
    EXPECT_EQ(view_.count("bonus label"), 3);
    EXPECT_EQ(view_.calls.back(), "restart banner");
    EXPECT_EQ(view_.calls[view_.calls.size() - 2], "no bonus label");
    // The next press bets the wager of the spin that earned them.
    random_.setFallback(kAllLemons);
    click(0);
    // The next press re-bets $0.75, so TotalBets doubles to $1.50.
    EXPECT_EQ(m.TotalBets, 1.5f);
    EXPECT_EQ(m.LastWager, 0.75f);
}

// ---- Auto Spin ----

TEST_F(CycleTest, AutoSpinToggleAsksForTheWinStopValue) {
    auto& m = machineState();
    // Parsed as winStopValueFromText parses it: 250.5 rounds half to even, down to 250, and the
    // trailing words are ignored.
    view_.winStopAnswer = " 250.5 dollars";
    m.AutoSpinCount = 7;
    // Switching on ticks the menu before asking, and it clears the count.
    toggleAutoSpin();
    EXPECT_EQ(m.AutoSpinOn, 1);
    EXPECT_EQ(m.WinStopValue, 250);
    EXPECT_EQ(m.AutoSpinCount, 0);
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"auto ticked", "win stop dialog"}));
    EXPECT_EQ(m.SpinCount, 0) << "switching on does not spin";
    // Switching off clears the count again and asks nothing.
    m.AutoSpinCount = 3;
    toggleAutoSpin();
    EXPECT_EQ(m.AutoSpinOn, 0);
    EXPECT_EQ(m.AutoSpinCount, 0);
    EXPECT_EQ(view_.calls.back(), "auto unticked");
}

TEST_F(CycleTest, AutoSpinStopsAfter200Spins) {
    auto& m = machineState();
    // The fake view answers the win stop dialog with its default "0".
    toggleAutoSpin();
    random_.setFallback(kAllBars); // every spin wins; the fake Payoffs window takes
    // One coin a spin. Winning bars keep credits rising, so only the 200-spin limit ends the chain
    // that the single Spin press starts.
    click(1);
    view_.calls.clear();
    click(0);
    EXPECT_EQ(m.SpinCount, 200);
    EXPECT_EQ(m.AutoSpinOn, 0);
    EXPECT_EQ(m.AutoSpinCount, 0);
    EXPECT_EQ(view_.count("auto unticked"), 1);
    EXPECT_EQ(view_.count("restart banner"), 1) << "the banner restarts once the chain ends";
    // Every spin won, so the Payoffs window opened once per spin.
    EXPECT_EQ(view_.payoffsShown, 200);
}

TEST_F(CycleTest, AutoSpinStopsWhenCreditsRunShort) {
    auto& m = machineState();
    toggleAutoSpin();
    m.Credits = 5;
    random_.setFallback(kAllLemons);
    click(2); // $2.00 bet, $3.00 left: one re-bet is covered, the next is not
    view_.calls.clear();
    click(0);
    // Spin 1 uses the bet and spin 2 a re-bet, leaving $1.00; the third $2.00 re-bet is refused,
    // and that ends Auto Spin.
    EXPECT_EQ(m.SpinCount, 2);
    EXPECT_EQ(m.Credits, 1);
    EXPECT_EQ(m.AutoSpinOn, 0);
    // The refusal message comes first, then the Auto Spin notice.
    ASSERT_EQ(view_.messages.size(), 2u);
    EXPECT_EQ(view_.messages[0].title, "Invalid Wager");
    EXPECT_EQ(view_.messages[1].title, "Auto Spin Off");
    EXPECT_EQ(view_.messages[1].text,
              "Auto Spin mode turned off due to lack of available credits.  Maybe you should "
              "borrow some credits!");
    EXPECT_EQ(view_.messages[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(view_.count("auto unticked"), 1);
    EXPECT_EQ(view_.calls.back(), "restart banner");
}

TEST_F(CycleTest, AutoSpinSwitchedOffMidSpinEndsTheChainAfterThatSpin) {
    auto& m = machineState();
    toggleAutoSpin();
    random_.setFallback(kAllLemons);
    click(1);
    // Switches Auto Spin off 60 frames into the third spin; that spin still finishes and no fourth
    // one starts.
    view_.onFrame = [&](int frame) {
        if (m.SpinCount == 3 && frame == 60)
            toggleAutoSpin();
    };
    click(0);
    EXPECT_EQ(m.SpinCount, 3);
    EXPECT_EQ(m.AutoSpinOn, 0);
    EXPECT_EQ(m.SpinReady, 1);
}

TEST_F(CycleTest, AutoSpinOnDuringASpinStartsTheChainWithThatSpin) {
    auto& m = machineState();
    random_.setFallback(kAllLemons);
    click(1);
    // Auto Spin is off at the press. Switching it on 10 frames into spin 1 chains further spins
    // from that spin, and switching it off in spin 4 ends the chain there.
    view_.onFrame = [&](int frame) {
        if (m.SpinCount == 1 && frame == 10)
            toggleAutoSpin();
        if (m.SpinCount == 4 && frame == 10)
            toggleAutoSpin();
    };
    click(0);
    EXPECT_EQ(m.SpinCount, 4);
}

// ---- Win Stop Value text ----

struct WinStopCase {
    const char* name;
    const char* text;
    std::int32_t value;
};

// More digits than a double can hold: still a huge value, not "never stop".
const std::string k401Digits(401, '9');
// Kept at namespace scope so the c_str() pointers held by the rows stay valid for the whole run.
const std::string kMinus401Digits = "-" + k401Digits;

class WinStopTextTest : public ::testing::TestWithParam<WinStopCase> {};

TEST_P(WinStopTextTest, ReadsTheNumberAtTheStart) {
    EXPECT_EQ(winStopValueFromText(GetParam().text), GetParam().value);
}

// Reading stops at the first character that cannot continue the number ("1,000" gives 1). Text
// with no number gives 0, halves round to even, and results outside int32 clamp to its limits. The
// lowest limit is written -2147483647 - 1 because the literal 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Texts, WinStopTextTest,
    ::testing::Values(
        WinStopCase{"Zero", "0", 0}, WinStopCase{"Plain", "1000", 1000},
        WinStopCase{"ThousandsCommaStopsTheNumber", "1,000", 1},
        WinStopCase{"NotANumber", "abc", 0}, WinStopCase{"Empty", "", 0},
        WinStopCase{"HalfToEvenDown", "2.5", 2}, WinStopCase{"HalfToEvenUp", "3.5", 4},
        WinStopCase{"Blanks", "  42  ", 42}, WinStopCase{"Negative", "-7", -7},
        WinStopCase{"LargestInt32", "2147483647", 2147483647},
        WinStopCase{"ClampedHigh", "99999999999", 2147483647},
        WinStopCase{"ClampedLow", "-99999999999", -2147483647 - 1},
        WinStopCase{"HugeDigits", "9999999999999999999999999999999999999999", 2147483647},
        WinStopCase{"MoreDigitsThanADouble", k401Digits.c_str(), 2147483647},
        WinStopCase{"MoreDigitsThanADoubleNegative", kMinus401Digits.c_str(), -2147483647 - 1}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- buttons and keys ----

TEST_F(CycleTest, PressedFacesNeedAWagerAndAnEnabledButton) {
    // With no wager ever placed, pressing Bet 1 leaves its face alone.
    machineMouseDown(MachineButton::Bet1, true);
    EXPECT_TRUE(view_.calls.empty()) << "no wager was ever placed";
    // A LastWager of 1 counts as a wager, yet with false as the last argument the face still stays
    // unchanged.
    machineState().LastWager = 1;
    machineMouseDown(MachineButton::Bet1, false);
    EXPECT_TRUE(view_.calls.empty());
    machineMouseDown(MachineButton::Bet1, true);
    machineMouseUp(MachineButton::Bet1, true);
    machineMouseDown(MachineButton::Spin, true);
    machineMouseUp(MachineButton::Spin, true);
    // Bet 1 goes down and back up (faces 1, then 0); Spin shows face 1 on press, and its release
    // logs nothing more.
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"face 1 1", "face 1 0", "face 0 1"}));
}

TEST_F(CycleTest, KeysBetAndSpin) {
    // Two codes map to Bet 1; a code with no key gives an empty optional.
    EXPECT_EQ(machineKeyForCode(66), MachineKey::Bet1);
    EXPECT_EQ(machineKeyForCode(92), MachineKey::Bet1);
    EXPECT_EQ(machineKeyForCode(13), MachineKey::Enter);
    EXPECT_FALSE(machineKeyForCode(67).has_value());

    // Key down returns false when the last argument is false and true when it is true.
    EXPECT_FALSE(machineKeyDown(MachineKey::Bet1, KeyTarget::MachineWindow, false));
    EXPECT_TRUE(machineKeyDown(MachineKey::Bet1, KeyTarget::MachineWindow, true));
    EXPECT_TRUE(machineKeyRelease(MachineKey::Bet1, KeyTarget::MachineWindow, true));
    // The bet is placed on release: one quarter.
    EXPECT_EQ(machineState().Wager, 0.25f);
    // 8 (main keys or keypad) bets eight coins, showing Bet 8 pressed while held.
    EXPECT_EQ(machineKeyForCode(56), MachineKey::Bet8);
    EXPECT_EQ(machineKeyForCode(104), MachineKey::Bet8);
    view_.calls.clear();
    EXPECT_FALSE(machineKeyDown(MachineKey::Bet8, KeyTarget::MachineWindow, false));
    EXPECT_TRUE(machineKeyDown(MachineKey::Bet8, KeyTarget::MachineWindow, true));
    EXPECT_EQ(view_.calls.front(), "face 2 1");
    EXPECT_TRUE(machineKeyRelease(MachineKey::Bet8, KeyTarget::MachineWindow, true));
    // $0.25 plus $2.00 from the Bet 8 release.
    EXPECT_EQ(machineState().Wager, 2.25f);
    // Back to one coin, with the $2.00 returned and the line bets dealt again, so the spin below
    // plays a single quarter.
    machineState().Wager = 0.25f;
    machineState().Credits += 2;
    computeLineBets();

    random_.setFallback(kAllLemons);
    view_.calls.clear();
    // Enter spins even when aimed at PictureStore with false as the last argument.
    EXPECT_TRUE(machineKeyDown(MachineKey::Enter, KeyTarget::PictureStore, false));
    EXPECT_TRUE(machineKeyRelease(MachineKey::Enter, KeyTarget::PictureStore, false));
    EXPECT_EQ(machineState().SpinCount, 1);
    const std::vector<std::string> head(view_.calls.begin(), view_.calls.begin() + 4);
    // The Spin face goes to 1 on key down, then each of the three faces is set to 2 in button
    // order.
    EXPECT_EQ(head, (std::vector<std::string>{"face 0 1", "face 0 2", "face 1 2", "face 2 2"}));
}

} // namespace
