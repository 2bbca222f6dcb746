#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "headless.h"

#include <gtest/gtest.h>

namespace {

struct GameResult {
    float credits;
    std::int32_t spins;
    std::int64_t wins;
};

GameResult Play(std::uint64_t seed, int presses) {
    sim::HeadlessMachine machine(seed);
    engine::MachineButtonClick(2);
    for (int i = 1; i < presses; ++i) engine::MachineButtonClick(0);
    const auto& m = engine::Machine();
    return {m.Credits, m.SpinCount, machine.view.tally.wins};
}

TEST(HeadlessMachine, SameSeedReplaysTheSameGame) {
    const GameResult a = Play(11, 300), b = Play(11, 300), c = Play(12, 300);
    EXPECT_EQ(a.credits, b.credits);
    EXPECT_EQ(a.spins, b.spins);
    EXPECT_EQ(a.wins, b.wins);
    EXPECT_GE(a.spins, 300);
    EXPECT_NE(a.credits, c.credits) << "another seed plays another game";
}

} // namespace
