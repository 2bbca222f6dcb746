// Where the table's rules change the best play, the chart says so; where they
// cannot (what a blackjack pays), it does not.
#include "ev/engine.h"

#include <gtest/gtest.h>

#include <string>

namespace ev::testing {
namespace {

house::Rules preset(const char* id) {
    return house::presetById(id)->rules;
}

house::Rules oneDeckDoublingAny() {
    house::Rules r = preset("single-deck");
    r.doubleOn = house::DoubleOn::AnyTwo;
    return r;
}

enum class Row { Hard, Soft, Pair };

struct PlayCase {
    const char* name;
    house::Rules rules;
    Row row;
    int total; // for a pair, the card's value
    int up;    // 1 is the ace
    Action best;
};

const PlayCase kCases[] = {
    // The dealer standing on a soft 17 makes hitting better than doubling.
    {"six_decks_s17_11_v_ace_hits", preset("six-deck"), Row::Hard, 11, 1, Action::Hit},
    {"six_decks_h17_11_v_ace_doubles", preset("six-deck-h17"), Row::Hard, 11, 1, Action::Double},
    {"six_decks_9_v_2_hits", preset("six-deck"), Row::Hard, 9, 2, Action::Hit},
    {"one_deck_9_v_2_doubles", oneDeckDoublingAny(), Row::Hard, 9, 2, Action::Double},
    // At one deck the few small cards left make 8 against a 5 or 6 a double.
    {"one_deck_8_v_5_doubles", oneDeckDoublingAny(), Row::Hard, 8, 5, Action::Double},
    {"one_deck_8_v_6_doubles", oneDeckDoublingAny(), Row::Hard, 8, 6, Action::Double},
    {"six_decks_8_v_6_hits", preset("six-deck"), Row::Hard, 8, 6, Action::Hit},
    // Where 8 cannot be doubled (10 and 11 only), it is hit.
    {"one_deck_ten_eleven_8_v_6_hits", preset("single-deck"), Row::Hard, 8, 6, Action::Hit},
    // A double after a split makes splitting small pairs pay.
    {"das_splits_4s_v_5", preset("six-deck"), Row::Pair, 4, 5, Action::Split},
    {"machine_hits_4s_v_5", house::kMachine, Row::Pair, 4, 5, Action::Hit},
};

class RulesChangeThePlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(RulesChangeThePlay, AsTheChartSays) {
    const PlayCase& c = GetParam();
    Engine engine(c.rules);
    const StrategyTable chart = engine.strategyTable();
    const ActionValues& cell = c.row == Row::Hard   ? chart.hard(c.total, c.up)
                               : c.row == Row::Soft ? chart.soft(c.total, c.up)
                                                    : chart.pair(c.total, c.up);
    EXPECT_EQ(cell.best(), c.best) << actionName(cell.best());
}

INSTANTIATE_TEST_SUITE_P(Cases, RulesChangeThePlay, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(BlackjackPayout, ChangesNoPlay) {
    Engine threeToTwo(preset("six-deck-h17"));
    Engine sixToFive(preset("six-to-five"));
    const StrategyTable a = threeToTwo.strategyTable();
    const StrategyTable b = sixToFive.strategyTable();
    for (int up = 1; up <= kValues; ++up) {
        for (int total = 4; total <= 21; ++total)
            EXPECT_EQ(a.hard(total, up).best(), b.hard(total, up).best()) << total << " v " << up;
        for (int total = 12; total <= 21; ++total)
            EXPECT_EQ(a.soft(total, up).best(), b.soft(total, up).best()) << total << " v " << up;
        for (int value = 1; value <= kValues; ++value)
            EXPECT_EQ(a.pair(value, up).best(), b.pair(value, up).best())
                << value << "," << value << " v " << up;
    }
}

} // namespace
} // namespace ev::testing
