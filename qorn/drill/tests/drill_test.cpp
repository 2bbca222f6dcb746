/*
 * Checks the strategy drill against ev::Engine's exact values. It covers which play is judged
 * right under different rules, the claim that a blackjack payout changes no play, what each
 * question accepts, the cost of a wrong answer, and that deals keep to the kind and the shoe. It
 * also checks that a wrong hand comes back, how a cell's weight rises and falls, the round's
 * record entry and the verdict words. Tests that deal point core::rng() at their own source and
 * reset it with nullptr before they end; ScriptedDeals does this for scripted draws.
 */
#include "drill/drill.h"

#include "cards/codes.h"
#include "core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace drill {
namespace {

using ev::Action;

// "5S 3D 5C": the player's two cards, then the up card.
FlashHand handOf(const std::string& text) {
    std::istringstream in(text);
    std::string a, b, up;
    in >> a >> b >> up;
    return {{*cards::parseCard(a), *cards::parseCard(b)}, *cards::parseCard(up)};
}

// Starts from the machine's rules and changes only decks, soft 17 and doubling, so each table
// differs from house::kMachine in just these.
house::Rules tableOf(int decks, house::Soft17 soft17, house::DoubleOn doubleOn) {
    house::Rules r = house::kMachine;
    r.decks = decks;
    r.soft17 = soft17;
    r.doubleOn = doubleOn;
    return r;
}

// Six decks, and the dealer stands on soft 17.
const house::Rules kSixS17 = tableOf(6, house::Soft17::Stand, house::DoubleOn::AnyTwo);
// One deck, and the dealer hits soft 17; both tables here double on any two cards.
const house::Rules kOneDeck = tableOf(1, house::Soft17::Hit, house::DoubleOn::AnyTwo);

// A scripted source for one test, put back when it ends.
class ScriptedDeals : public ::testing::Test {
  protected:
    // Drill::deal draws through core::rng(), so this points it at the fixture's script for the
    // test.
    void SetUp() override { core::setRng(&random_); }
    // The reset keeps later tests from drawing through a member of a fixture that no longer
    // exists.
    void TearDown() override { core::setRng(nullptr); }
    core::ScriptedRandom random_;
};

// ---------------------------------------------------------------------------
// The best answer, and where the rules change it.

struct BestCase {
    const char* name;
    house::Rules rules;
    const char* hand;
    Action best;
};

class BestPlay : public ::testing::TestWithParam<BestCase> {};

TEST_P(BestPlay, IsTheOneJudgedRight) {
    const BestCase& c = GetParam();
    Drill drill(c.rules);
    drill.pose(handOf(c.hand));
    // With an ace up, the play is refused until insurance is answered; declining here only moves
    // the hand on to the play.
    if (drill.question() == Question::Insurance) {
        ASSERT_TRUE(drill.answerInsurance(false));
    }
    // best() is checked before answering, so a wrong expectation is reported with its hand.
    ASSERT_EQ(drill.best(), c.best) << c.hand;
    const std::optional<Verdict> v = drill.answerPlay(c.best);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->right);
    // A right answer costs exactly 0, not merely a value within the tie margin.
    EXPECT_EQ(v->cost, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BestPlay,
    ::testing::Values(
        // Six decks, the dealer stands on soft 17: 11 against an ace is no double,
        // nor 9 against 2; the machine's two decks hitting soft 17 double both.
        BestCase{"SixDeckElevenVsAce", kSixS17, "6S 5D AC", Action::Hit},
        BestCase{"MachineElevenVsAce", house::kMachine, "6S 5D AC", Action::Double},
        BestCase{"SixDeckNineVsTwo", kSixS17, "5S 4D 2C", Action::Hit},
        BestCase{"MachineNineVsTwo", house::kMachine, "5S 4D 2C", Action::Double},
        // One deck with a double on any two cards: 8 against 5 and 6 doubles; the
        // machine doubles 9 to 11 only, so 8 hits.
        BestCase{"OneDeckEightVsFive", kOneDeck, "5S 3D 5C", Action::Double},
        BestCase{"OneDeckEightVsSix", kOneDeck, "5S 3D 6C", Action::Double},
        BestCase{"MachineEightVsSix", house::kMachine, "5S 3D 6C", Action::Hit},
        // Plays that hold at every table here.
        BestCase{"EightsVsTen", kSixS17, "8S 8D TC", Action::Split},
        BestCase{"SixteenVsTen", house::kMachine, "9S 7D KC", Action::Hit},
        BestCase{"TwelveVsFour", kSixS17, "7S 5D 4C", Action::Stand},
        BestCase{"SoftEighteenVsNine", house::kMachine, "AS 7D 9C", Action::Hit},
        BestCase{"AcesVsAce", kOneDeck, "AS AD AC", Action::Split},
        BestCase{"TensVsSix", kSixS17, "KS QD 6C", Action::Stand}),
    [](const auto& row) { return std::string(row.param.name); });

// A blackjack's payout is paid at the deal, before any decision: it changes no play.
TEST(BlackjackPayout, ChangesNoPlay) {
    // The hands include doubles, soft totals, pairs of aces and eights, and ace-up hands that ask
    // insurance first.
    const std::vector<const char*> hands = {"6S 5D AC", "5S 4D 2C", "AS 7D 9C", "8S 8D TC",
                                            "AS AD 6C", "9S 9D 7C", "AS 6D 3C", "TS 2D 3C"};
    // Each payout is set on a copy of kSixS17 and compared against kSixS17 itself.
    for (const house::Odds payout : {house::Odds{3, 2}, house::Odds{6, 5}}) {
        house::Rules other = kSixS17;
        other.blackjack = payout;
        Drill a(kSixS17), b(other);
        for (const char* hand : hands) {
            a.pose(handOf(hand));
            b.pose(handOf(hand));
            EXPECT_EQ(a.best(), b.best()) << hand;
            // The best play's value must also agree, within EXPECT_DOUBLE_EQ's few units in the
            // last place.
            EXPECT_DOUBLE_EQ(a.values().actions.value(a.best()), b.values().actions.value(b.best()))
                << hand;
        }
    }
}

// ---------------------------------------------------------------------------
// Answers: what is asked, what is offered, and the cost of a wrong one.

TEST(Answers, WrongPlayCostsTheDifferenceToTheBest) {
    Drill drill(house::kMachine);
    drill.pose(handOf("9S 7D KC"));
    // The values are copied before answering; since hit is best here, the cost must be hit's value
    // less stand's.
    const ev::ActionValues values = drill.values().actions;
    const std::optional<Verdict> v = drill.answerPlay(Action::Stand);
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->right);
    EXPECT_DOUBLE_EQ(v->cost, values.value(Action::Hit) - values.value(Action::Stand));
    EXPECT_GT(v->cost, 0);
    EXPECT_EQ(v->chosen, "Stand");
    EXPECT_EQ(v->best, "Hit");
    // One answer a hand: the next needs a new deal.
    EXPECT_FALSE(drill.answerPlay(Action::Hit));
    EXPECT_EQ(drill.score().wrong, 1);
    EXPECT_EQ(drill.score().right, 0);
    EXPECT_DOUBLE_EQ(drill.score().cost, v->cost);
}

struct OfferCase {
    const char* name;
    house::Rules rules;
    const char* hand;
    Action action;
    bool offered;
};

class Offers : public ::testing::TestWithParam<OfferCase> {};

TEST_P(Offers, OnlyWhatTheRulesAllowIsJudged) {
    const OfferCase& c = GetParam();
    Drill drill(c.rules);
    drill.pose(handOf(c.hand));
    // An action that is not offered returns none and is not scored.
    EXPECT_EQ(drill.answerPlay(c.action).has_value(), c.offered);
    // Refused, it leaves the question open.
    EXPECT_EQ(drill.question(), c.offered ? Question::Done : Question::Play);
    EXPECT_EQ(drill.score().questions(), c.offered ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Offers,
    ::testing::Values(
        OfferCase{"MachineNoDoubleOnEight", house::kMachine, "5S 3D 6C", Action::Double, false},
        OfferCase{"AnyTwoDoublesEight", kOneDeck, "5S 3D 6C", Action::Double, true},
        OfferCase{"MachineDoublesTen", house::kMachine, "6S 4D 6C", Action::Double, true},
        OfferCase{"NoSplitOfKingAndQueen", kSixS17, "KS QD 6C", Action::Split, false},
        OfferCase{"SplitOfTwoKings", kSixS17, "KS KD 6C", Action::Split, true},
        OfferCase{"StandAlways", house::kMachine, "AS 7D 9C", Action::Stand, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Answers, InsuranceIsAskedFirstWithAnAceUp) {
    Drill drill(kOneDeck);
    drill.pose(handOf("8S 8D AC"));
    ASSERT_EQ(drill.question(), Question::Insurance);
    // The split is refused while the insurance question is open.
    EXPECT_FALSE(drill.answerPlay(Action::Split));
    // One deck less two eights and the ace: 16 ten-cards of 49 under the ace, and
    // insurance pays its stake back and twice it when one is there.
    const double insured = 3.0 * 16 / 49 - 1;
    ASSERT_TRUE(drill.values().insurance);
    EXPECT_NEAR(*drill.values().insurance, insured, 1e-12);
    const std::optional<Verdict> v = drill.answerInsurance(true);
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->right);
    // The cost is the value's magnitude, so it equals −insured.
    EXPECT_NEAR(v->cost, -insured, 1e-12);
    EXPECT_EQ(v->best, "No insurance");
    EXPECT_EQ(drill.question(), Question::Play);
    // Once insurance is answered it cannot be answered again; the play is now asked.
    EXPECT_FALSE(drill.answerInsurance(false));
    ASSERT_TRUE(drill.answerPlay(Action::Split));
    EXPECT_EQ(drill.score().questions(), 2);
    // Two questions are scored: the wrong insurance answer and the split, which is the right play.
    EXPECT_EQ(drill.score().right, 1);
}

TEST(Answers, NoInsuranceQuestionWithoutAnAce) {
    Drill drill(kOneDeck);
    drill.pose(handOf("8S 8D TC"));
    EXPECT_EQ(drill.question(), Question::Play);
    EXPECT_FALSE(drill.answerInsurance(false));
}

// ---------------------------------------------------------------------------
// Dealing.

struct KindCase {
    Kind kind;
    int decks;
};

class Deals : public ::testing::TestWithParam<KindCase> {};

TEST_P(Deals, OnlyHandsOfTheKindFromTheShoe) {
    // A fixed seed makes the 200 deals repeat from run to run.
    core::MixingRandom random(7);
    core::setRng(&random);
    house::Rules rules = house::kMachine;
    rules.decks = GetParam().decks;
    Drill drill(rules);
    drill.setKind(GetParam().kind);
    std::set<coach::RowKind> rows;
    for (int i = 0; i < 200; ++i) {
        const FlashHand h = drill.deal();
        ASSERT_TRUE(dealtIn(GetParam().kind, h)) << handName(h);
        const int a = cards::RankOf(h.player[0]), b = cards::RankOf(h.player[1]);
        // An ace and a ten-card make 11 by rank value; dealtIn must keep such hands out.
        EXPECT_FALSE(ev::valueOfRank(a) + ev::valueOfRank(b) == 11 && (a == 1 || b == 1))
            << "a natural asks nothing";
        if (rules.decks == 1) {
            // One deck holds each card once.
            EXPECT_NE(h.player[0], h.player[1]);
            EXPECT_NE(h.player[0], h.up);
            EXPECT_NE(h.player[1], h.up);
        }
        rows.insert(cellOf(h).row.kind);
    }
    core::setRng(nullptr);
    // The All kind is expected to reach hard, soft and pair rows within 200 deals; each other kind
    // reaches only its own row.
    EXPECT_EQ(rows.size(), GetParam().kind == Kind::All ? 3u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Deals,
                         ::testing::Values(KindCase{Kind::All, 2}, KindCase{Kind::Hard, 6},
                                           KindCase{Kind::Soft, 1}, KindCase{Kind::Pairs, 1}),
                         [](const auto& row) {
                             std::string name = kindName(row.param.kind);
                             // Test names cannot hold spaces: "Hard totals" with 6 decks becomes
                             // "Hardtotals6Decks".
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name + std::to_string(row.param.decks) + "Decks";
                         });

TEST_F(ScriptedDeals, TheDrawsFixTheDeal) {
    // The first draw picks the ranks among every deal in order (ace, ace, ace
    // first), the next three the suits (clubs first).
    random_ = core::ScriptedRandom{0.0, 0.0, 0.0, 0.99};
    Drill drill(house::kMachine);
    drill.setKind(Kind::Pairs);
    EXPECT_EQ(drill.deal(), handOf("AC AC AS"));
}

// Answers every question of the hand: right (the best) or wrong (another offered).
void answer(Drill& drill, bool right) {
    // insurance is declined when a right answer is wanted and taken when a wrong one is; the test
    // asserts only that the answer was accepted.
    if (drill.question() == Question::Insurance) {
        ASSERT_TRUE(drill.answerInsurance(!right));
    }
    Action pick = drill.best();
    if (!right)
        pick = pick == Action::Stand ? Action::Hit : Action::Stand;
    ASSERT_TRUE(drill.answerPlay(pick));
}

TEST_F(ScriptedDeals, AWrongHandComesBackAndRightOnesDoNot) {
    for (const bool wrong : {true, false}) {
        random_ = core::ScriptedRandom{};
        // A drawn hand takes four draws: the first picks the ranks, the next three the suits. A
        // hand coming back takes none.
        for (double d : {0.11, 0.5, 0.5,  0.5, 0.37, 0.5, 0.5,  0.5, 0.62, 0.5,
                         0.5,  0.5, 0.85, 0.5, 0.5,  0.5, 0.23, 0.5, 0.5,  0.5})
            random_.push(d);
        Drill drill(house::kMachine);
        const FlashHand first = drill.deal();
        answer(drill, !wrong);
        std::vector<FlashHand> next;
        // Traced: the wrong first hand waits with 2. The first and second deals draw and count it
        // down to 1 and then 0, and the third deal returns it.
        for (int i = 0; i <= kReturnAfter; ++i) {
            next.push_back(drill.deal());
            answer(drill, true);
        }
        for (int i = 0; i < kReturnAfter; ++i)
            EXPECT_NE(next[std::size_t(i)], first);
        // A right first hand is never queued, so the third deal draws new ranks from 0.23 instead.
        EXPECT_EQ(next.back() == first, wrong) << handName(first);
    }
}

TEST(Weights, RiseWithWrongAnswersAndFallWithRightOnes) {
    Drill drill(kSixS17);
    const FlashHand hand = handOf("9S 7D KC");
    const Cell cell = cellOf(hand);
    // Traced from 1: each wrong answer adds 2 (3, 5; later 6, 8, then 10 capped to 9, and 9
    // again). Each right answer takes 1 away, down to 1, where it stays.
    const std::vector<std::pair<bool, double>> steps = {
        {false, 3}, {false, 5}, {true, 4}, {false, 6}, {false, 8}, {false, 9},
        {false, 9}, {true, 8},  {true, 7}, {true, 6},  {true, 5},  {true, 4},
        {true, 3},  {true, 2},  {true, 1}, {true, 1}};
    for (const auto& [right, weight] : steps) {
        // The hand is posed again each step, because a hand takes one play and posing reopens the
        // question.
        drill.pose(hand);
        answer(drill, right);
        EXPECT_EQ(drill.weight(cell), weight);
    }
    // Another cell, even with the same total, keeps its own.
    EXPECT_EQ(drill.weight(cellOf(handOf("TS 6D 9C"))), 1);
}

TEST(Weights, AHeavierCellIsDealtMoreOften) {
    // The seed fixes both counts, so the comparison repeats from run to run.
    core::MixingRandom random(11);
    core::setRng(&random);
    Drill drill(house::kMachine);
    drill.setKind(Kind::Pairs);
    const FlashHand eights = handOf("8S 8D 6C");
    auto count = [&] {
        int n = 0;
        for (int i = 0; i < 2000; ++i)
            n += cellOf(drill.deal()) == cellOf(eights);
        return n;
    };
    const int before = count();
    // Five wrong answers take the weight through 3, 5, 7 and 9; the fifth stays at the cap.
    for (int i = 0; i < 5; ++i) {
        drill.pose(eights);
        answer(drill, false);
    }
    ASSERT_EQ(drill.weight(cellOf(eights)), kMostWeight);
    const int after = count();
    core::setRng(nullptr);
    // About one pair deal in 170 is eights against a six; nine times as likely
    // now, about one in 20.
    EXPECT_LT(before, 40);
    // With the chance nine times higher, requiring more than five times as many deals leaves room
    // for random spread.
    EXPECT_GT(after, 5 * before);
}

// ---------------------------------------------------------------------------
// The round in the record.

TEST(Round, GoesIntoTheRecordAsAStrategyDrill) {
    Drill drill(house::kMachine);
    drill.pose(handOf("9S 7D KC"));
    answer(drill, false);
    drill.pose(handOf("TS 7D AC"));
    answer(drill, true);
    const Score& s = drill.score();
    // Three questions: the first hand's play (a ten up), then the second hand's insurance and play
    // (an ace up).
    ASSERT_EQ(s.questions(), 3);
    const record::Session entry = roundEntry(s, 1000, 1090);
    EXPECT_EQ(entry.kind, record::kStrategyDrill);
    EXPECT_EQ(entry.began, 1000);
    // 1090 − 1000 seconds.
    EXPECT_EQ(entry.seconds, 90);
    EXPECT_EQ(entry.plays, 3);
    // The two right answers are the second hand's insurance and play.
    EXPECT_EQ(entry.score, 2);
    ASSERT_TRUE(entry.coach);
    EXPECT_EQ(entry.coach->decisions, 3);
    EXPECT_EQ(entry.coach->mistakes, 1);
    // The cost of one credit's bet, in hundredths of a cent.
    EXPECT_EQ(entry.coach->mistakesCost, record::costUnits(s.cost * 100));
    EXPECT_GT(entry.coach->mistakesCost, 0);
    EXPECT_EQ(record::sessionFault(entry), "");
}

// ---------------------------------------------------------------------------
// Words.

struct WordsCase {
    const char* name;
    Verdict verdict;
    // Set on the Answer; verdictText reads it only for insurance verdicts.
    std::optional<double> insurance;
    const char* text;
};

class Words : public ::testing::TestWithParam<WordsCase> {};

TEST_P(Words, TellTheVerdict) {
    ev::Answer values;
    values.insurance = GetParam().insurance;
    EXPECT_EQ(verdictText(GetParam().verdict, values), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, Words,
    ::testing::Values(
        WordsCase{"RightPlay",
                  {Question::Play, true, 0, "Hit", "Hit"},
                  {},
                  "Right: hit is the best play."},
        WordsCase{"WrongPlay",
                  {Question::Play, false, 0.01789, "Stand", "Hit"},
                  {},
                  "Hit was best: your stand costs 1.79% of the bet."},
        WordsCase{"WrongDouble",
                  {Question::Play, false, 0.2, "Double down", "Split"},
                  {},
                  "Split was best: your double down costs 20.00% of the bet."},
        WordsCase{"RightNoInsurance",
                  {Question::Insurance, true, 0, "No insurance", "No insurance"},
                  -0.0495,
                  "Right: no insurance; each coin insured loses 4.95% here."},
        WordsCase{"WrongInsurance",
                  {Question::Insurance, false, 0.0495, "Insurance", "No insurance"},
                  -0.0495,
                  "No insurance was best: insuring loses 4.95% of each coin insured."},
        WordsCase{"WrongDecline",
                  {Question::Insurance, false, 0.02, "No insurance", "Insurance"},
                  0.02,
                  "Insurance was best: declining it gives up 2.00% of each coin insured."}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Words, ListTheOfferedActionsInOrder) {
    ev::ActionValues v;
    // The values are set out of order; valueLines follows ev::kAllActions, and the unset double is
    // left out.
    v.set(Action::Split, 0.125);
    v.set(Action::Stand, -0.5419);
    v.set(Action::Hit, -0.524);
    EXPECT_EQ(valueLines(v),
              (std::vector<std::string>{"Stand -54.19%", "Hit -52.40%", "Split +12.50%"}));
}

} // namespace
} // namespace drill
