#include "drill/drill.h"

#include <algorithm>

namespace drill {

namespace {

// A coin of the drill is one credit of the table, a hundred cents.
constexpr double kCentsPerCoin = 100;

} // namespace

record::Session roundEntry(const Score& score, std::int64_t began, std::int64_t ended) {
    record::Session s;
    s.kind = std::string(record::kStrategyDrill);
    s.began = began;
    s.seconds = std::max<std::int64_t>(0, ended - began);
    s.plays = score.questions();
    s.score = score.right;
    s.coach = record::CoachFigures{score.questions(), score.wrong,
                                   record::costUnits(score.cost * kCentsPerCoin)};
    return s;
}

} // namespace drill
