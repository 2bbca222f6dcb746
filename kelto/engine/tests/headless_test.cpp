#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "headless.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace {

struct GameResult {
    engine::Money credits;
    std::int32_t spins;
    std::int64_t wins;
    std::int64_t runs;
    bool operator==(const GameResult&) const = default;
};

enum class Frames { Skipped, Shown };

GameResult play(std::uint64_t seed, int presses, Frames frames = Frames::Skipped) {
    sim::HeadlessMachine machine(seed);
    machine.view.framesShown = frames == Frames::Shown;
    engine::MachineButtonClick(2);
    for (int i = 1; i < presses; ++i)
        engine::MachineButtonClick(0);
    const auto& m = engine::machineState();
    return {m.Credits, m.SpinCount, machine.view.tally.wins, machine.view.tally.freeSpinRuns};
}

TEST(HeadlessMachine, SameSeedReplaysTheSameGame) {
    const GameResult a = play(11, 300), b = play(11, 300), c = play(12, 300);
    EXPECT_EQ(a.credits, b.credits);
    EXPECT_EQ(a.spins, b.spins);
    EXPECT_EQ(a.wins, b.wins);
    EXPECT_GE(a.spins, 300);
    EXPECT_NE(a.credits, c.credits) << "another seed plays another game";
}

// The simulator skips the frame schedule and the paced animation: the game it
// plays must be the one the window would have shown.
TEST(HeadlessMachine, SkippingTheFramesPlaysTheSameGame) {
    for (std::uint64_t seed : {1, 11, 12}) {
        const GameResult shown = play(seed, 300, Frames::Shown);
        EXPECT_EQ(play(seed, 300), shown) << "seed " << seed;
        EXPECT_GT(shown.runs, 0) << "free spins were played, seed " << seed;
    }
}

// kelto-sim plays one machine a thread: the machine record, the window, the
// random source, the clock and the sound player are each thread's own.
TEST(HeadlessMachine, EachThreadPlaysItsOwnMachine) {
    const GameResult alone11 = play(11, 2000), alone12 = play(12, 2000);
    GameResult there11{}, there12{};
    {
        std::jthread a([&] { there11 = play(11, 2000); });
        std::jthread b([&] { there12 = play(12, 2000); });
    }
    EXPECT_EQ(there11, alone11);
    EXPECT_EQ(there12, alone12);
}

// Single-precision dollars went wrong by a cent within a few hundred spins at 5 and
// 10 cent coins (0.05 and 0.10 have no exact binary value). Books kept beside the
// machine in plain integer cents must match its credits and statistics exactly.
struct BooksCase {
    const char* name;
    double coin;
    int coins;
    std::uint64_t seed;
};

class ExactBooksTest : public ::testing::TestWithParam<BooksCase> {};

TEST_P(ExactBooksTest, CreditsMatchIntegerBooksAfterALongGame) {
    const auto& c = GetParam();
    sim::HeadlessMachine machine(c.seed);
    ASSERT_TRUE(sim::HeadlessMachine::setCoin(c.coin));
    auto& m = engine::machineState();
    const std::int64_t wager = std::llround(c.coin * 100) * c.coins;
    std::int64_t bets = 0, borrowed = 0, poolWins = 0;
    for (int i = 0; i < c.coins; ++i)
        engine::MachineButtonClick(1);
    engine::MachineButtonClick(0);
    bets += wager;
    while (m.SpinCount < 100000) {
        if (m.Credits.cents() < wager) {
            m.Credits += 1000;
            m.CreditsIn += 1000;
            borrowed += 100000;
        }
        const auto before = m.SpinCount;
        const std::int64_t poolBefore = m.StatPoolWon.cents();
        engine::MachineButtonClick(0);
        ASSERT_GT(m.SpinCount, before);
        bets += wager;
        poolWins += m.StatPoolWon.cents() - poolBefore;
    }
    const std::int64_t won = machine.view.tally.won.cents();
    EXPECT_EQ(m.Credits.cents(), 100000 + borrowed + won - bets);
    EXPECT_EQ(m.TotalBets.cents(), bets);
    EXPECT_EQ(m.CreditsIn.cents(), 100000 + borrowed);
    EXPECT_EQ(m.StatPoolWon.cents(), poolWins);
    EXPECT_GT(won, 0);
}

INSTANTIATE_TEST_SUITE_P(SmallCoins, ExactBooksTest,
                         ::testing::Values(BooksCase{"FiveCents", 0.05, 8, 5},
                                           BooksCase{"TenCents", 0.10, 8, 10},
                                           BooksCase{"TenCentsOddCoins", 0.10, 13, 7}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
