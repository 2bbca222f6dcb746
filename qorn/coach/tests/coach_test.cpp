// The coach's advice for hands on the table, checked against the exact engine
// asked directly, for hands where this machine's rules change the usual answer;
// and what the coach's record makes of a few mistakes.
#include "coach/chart.h"
#include "coach/coach.h"

#include "stacked_shoe.h"

#include <gtest/gtest.h>

namespace coach {
namespace {

using ev::Action;
using rules::testing::cardOf;
using rules::testing::cardsOf;

// A table in play: the hand (or the two split hands, the second one played
// when `secondHand`), the up card and a hole card the player cannot see.
rules::TableState tableOf(const std::string& hand, const std::string& up, int coinsIn,
                          const std::string& otherHand = "", bool secondHand = false) {
    rules::TableState t;
    t.HandActive = 1;
    t.CoinsIn = std::int16_t(coinsIn);
    t.DealerCards[1] = cardOf(up);
    t.DealerCards[2] = cardOf("TH"); // the hole card: never counted as seen
    const std::vector<std::int16_t> played = cardsOf(hand);
    const std::vector<std::int16_t> other = cardsOf(otherHand);
    if (other.empty()) {
        for (std::size_t i = 0; i < played.size(); ++i)
            t.PlayerCards[i + 1] = played[i];
        t.PlayerCardCount = std::int16_t(played.size());
        return t;
    }
    t.SplitMode = 1;
    t.SplitHand = secondHand ? 2 : 1;
    const std::vector<std::int16_t>& first = secondHand ? other : played;
    const std::vector<std::int16_t>& second = secondHand ? played : other;
    for (std::size_t i = 0; i < first.size(); ++i)
        t.PlayerCards[i + 1] = first[i];
    for (std::size_t i = 0; i < second.size(); ++i)
        t.PlayerCards[i + 6] = second[i];
    t.PlayerCardCount = std::int16_t(played.size());
    return t;
}

// The engine asked directly: every card the player sees is out of the shoe.
ev::ActionValues engineValues(ev::Engine& engine, const std::string& hand, const std::string& up,
                              const std::string& seenToo, bool splitHand) {
    ev::Query q;
    q.unseen = ev::RankCounts::decks(2);
    q.player = *ev::parseRanks(hand);
    q.up = *ev::parseRank(up);
    for (int rank : q.player)
        q.unseen.remove(rank);
    const std::vector<int> seen = ev::parseRanks(seenToo).value_or(std::vector<int>{});
    for (int rank : seen)
        q.unseen.remove(rank);
    q.unseen.remove(q.up);
    q.splitHand = splitHand;
    return engine.evaluate(q).actions;
}

struct HandRow {
    const char* name;
    const char* hand;
    const char* up;
    const char* otherHand; // the other split hand, or ""
    Offered offered;
    Action here;    // the best play on this machine
    Action usually; // in the common game (3 to 2, double any two, after a split too)
    const char* said;
};

constexpr Offered kHitOnly{true, false, false};
constexpr Offered kHitDouble{true, true, false};
constexpr Offered kHitSplit{true, false, true};

const HandRow kHands[] = {
    {"soft_18_against_5_stands", "AS 7D", "5C", "", kHitOnly, Action::Stand, Action::Double,
     "Soft 18 against 5"},
    {"soft_17_against_3_hits", "AS 6D", "3C", "", kHitOnly, Action::Hit, Action::Double,
     "Soft 17 against 3"},
    {"soft_13_against_5_hits", "AS 2D", "5C", "", kHitOnly, Action::Hit, Action::Double,
     "Soft 13 against 5"},
    {"fours_against_5_hit", "4S 4D", "5C", "", kHitSplit, Action::Hit, Action::Split,
     "Pair of 4s against 5"},
    {"twos_against_3_hit", "2S 2D", "3C", "", kHitSplit, Action::Hit, Action::Split,
     "Pair of 2s against 3"},
    {"sevens_against_8_hit", "7S 7D", "8C", "", kHitSplit, Action::Hit, Action::Split,
     "Pair of 7s against 8"},
    {"split_eleven_against_6_hits", "8S 3D", "6C", "8H 5C", kHitOnly, Action::Hit, Action::Double,
     "Hand 1: hard 11 against 6"},
    {"second_split_hand_eleven_hits", "8H 3C", "2C", "8S 9D", kHitOnly, Action::Hit, Action::Double,
     "Hand 2: hard 11 against 2"},
};

void PrintTo(const HandRow& row, std::ostream* out) {
    *out << row.name;
}

class HandsThisMachineChanges : public ::testing::TestWithParam<HandRow> {};

TEST_P(HandsThisMachineChanges, TheCoachGivesTheEnginesBestPlayAndValues) {
    const HandRow& row = GetParam();
    const bool split = row.otherHand[0] != '\0';
    const bool second = std::string(row.name).find("second") != std::string::npos;
    Coach coach;
    const std::optional<HandAdvice> advice =
        coach.advise(tableOf(row.hand, row.up, 4, row.otherHand, second), row.offered);
    ASSERT_TRUE(advice.has_value());
    EXPECT_EQ(advice->best, row.here);
    EXPECT_EQ(advice->hand, row.said);
    EXPECT_EQ(advice->stake, split ? 2 : 4);

    ev::Engine machine(house::kMachine);
    const ev::ActionValues exact = engineValues(machine, row.hand, row.up, row.otherHand, split);
    const bool offered[ev::kActions] = {true, row.offered.hit, row.offered.doubleDown,
                                        row.offered.split};
    for (Action a : ev::kAllActions) {
        ASSERT_EQ(advice->values.isLegal(a), offered[std::size_t(a)] && exact.isLegal(a))
            << ev::actionName(a);
        if (advice->values.isLegal(a)) {
            EXPECT_DOUBLE_EQ(advice->values.value(a), exact.value(a)) << ev::actionName(a);
        }
    }
    ev::Engine common(house::commonGame());
    EXPECT_EQ(engineValues(common, row.hand, row.up, row.otherHand, split).best(), row.usually)
        << "the usual answer differs";
}

INSTANTIATE_TEST_SUITE_P(Table, HandsThisMachineChanges, ::testing::ValuesIn(kHands),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Advice, OnlyTheButtonsShownCountAndTheHoleCardIsNotSeen) {
    Coach coach;
    // Hard 10 against 6: a double, when the credits cover it.
    const rules::TableState t = tableOf("6S 4D", "6C", 2);
    EXPECT_EQ(coach.advise(t, kHitDouble)->best, Action::Double);
    EXPECT_EQ(coach.advise(t, kHitOnly)->best, Action::Hit) << "2-X not shown";
    rules::TableState hidden = t;
    hidden.DealerCards[2] = cardOf("5H");
    EXPECT_DOUBLE_EQ(coach.advise(hidden, kHitOnly)->values.value(Action::Hit),
                     coach.advise(t, kHitOnly)->values.value(Action::Hit))
        << "the hole card changed the advice";
    rules::TableState settled = t;
    settled.HandActive = 0;
    EXPECT_FALSE(coach.advise(settled, kHitOnly).has_value());
    rules::TableState dealersTurn = tableOf("8S 3D", "6C", 4, "8H 5C");
    dealersTurn.SplitHand = 0;
    EXPECT_FALSE(coach.advise(dealersTurn, kHitOnly).has_value());
}

TEST(Insurance, NeverPaysOnTheCardsThePlayerSees) {
    Coach coach;
    // Two ten-cards out leave 30 of 101: 3 x 30/101 - 1.
    const InsuranceAdvice tens = coach.adviseInsurance(tableOf("TS KD", "AC", 2));
    EXPECT_DOUBLE_EQ(tens.perCoin, 3.0 * 30 / 101 - 1);
    EXPECT_FALSE(tens.pays());
    // Small cards out leave the most ten-cards there can be: still a loss.
    const InsuranceAdvice best = coach.adviseInsurance(tableOf("2S 3D", "AC", 2));
    EXPECT_DOUBLE_EQ(best.perCoin, 3.0 * 32 / 101 - 1);
    EXPECT_EQ(insuranceText(best),
              "Insurance does not pay here: each coin insured loses 4.95% on average.");
}

// The coach's record of mistakes: what each cost in percent of its bet and in
// credits, and the session's figures.
TEST(Record, MistakesCostTheirShortfallOnTheirOwnBet) {
    Coach coach;
    ev::Engine engine(house::kMachine);
    coach.noteHand(4);
    // Standing on 16 against a 10 with 4 coins in: hit was worth more.
    const HandAdvice sixteen = *coach.advise(tableOf("TS 6D", "TC", 4), kHitOnly);
    const ev::ActionValues exact = engineValues(engine, "TS 6D", "TC", "", false);
    const double lost = exact.value(Action::Hit) - exact.value(Action::Stand);
    ASSERT_GT(lost, 0);
    const std::optional<Mistake> stood = coach.noteDecision(sixteen, Action::Stand);
    ASSERT_TRUE(stood.has_value());
    EXPECT_DOUBLE_EQ(stood->percent, lost * 100);
    EXPECT_DOUBLE_EQ(stood->credits, lost * 4);
    EXPECT_EQ(stood->best, "Hit");
    EXPECT_FALSE(coach.noteDecision(sixteen, Action::Hit).has_value()) << "the best play";

    // A split hand carries half the coins in.
    coach.noteHand(3);
    const HandAdvice eleven = *coach.advise(tableOf("8S 3D", "6C", 6, "8H 5C"), kHitOnly);
    const std::optional<Mistake> stoodOnEleven = coach.noteDecision(eleven, Action::Stand);
    ASSERT_TRUE(stoodOnEleven.has_value());
    EXPECT_DOUBLE_EQ(stoodOnEleven->credits,
                     3 * (eleven.values.value(Action::Hit) - eleven.values.value(Action::Stand)));

    // Three coins of insurance on ten and nine against an ace.
    const std::optional<Mistake> insured =
        coach.noteInsurance(coach.adviseInsurance(tableOf("TS 9D", "AC", 4)), 3);
    ASSERT_TRUE(insured.has_value());
    EXPECT_DOUBLE_EQ(insured->credits, 3 * (1 - 3.0 * 31 / 101));
    EXPECT_FALSE(coach.noteInsurance(coach.adviseInsurance(tableOf("TS 9D", "AC", 4)), 0));

    const Summary s = coach.summary(-9);
    EXPECT_EQ(s.hands, 2);
    EXPECT_EQ(s.coinsBet, 7);
    EXPECT_EQ(s.decisions, 5);
    ASSERT_EQ(s.mistakes.size(), 3u);
    const double cost = stood->credits + stoodOnEleven->credits + insured->credits;
    EXPECT_DOUBLE_EQ(s.mistakesCost, cost);
    EXPECT_DOUBLE_EQ(s.expectedBest, 7 * machineReturn());
    EXPECT_DOUBLE_EQ(s.expected, 7 * machineReturn() - cost);
    EXPECT_EQ(s.actual, -9);
}

TEST(Words, HintsAndMistakesReadAsThePlayerSeesThem) {
    Coach coach;
    const HandAdvice a = *coach.advise(tableOf("TS 6D", "TC", 4), kHitOnly);
    const std::vector<std::string> lines = hintLines(a);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Hard 16 against 10");
    EXPECT_EQ(lines[1], "Best: hit");
    EXPECT_EQ(lines[2], "Stand " + percent(a.values.value(Action::Stand)));
    EXPECT_EQ(hintText(a), lines[0] + ". " + lines[1] + ". " + lines[2] + ". " + lines[3] + ".");
    EXPECT_EQ(mistakeText({"Hard 16 against 10", "Stand", "Hit", 6.1, 0.244}),
              "Hit was best: your stand cost 6.10% of the bet, 0.24 credits.");
    EXPECT_EQ(credits(-0.004), "+0.00");
    EXPECT_EQ(credits(12.345), "+12.35");
}

} // namespace
} // namespace coach
