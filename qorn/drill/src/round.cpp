/*
 * Turns the drill's judged answers into words and into the player's record. verdictText builds the
 * sentence for a Verdict and reads the insurance value from the hand's ev::Answer, valueLines
 * writes one line for each legal action, and roundEntry copies a round's Score into a
 * record::Session. No state is kept here: each call works only from its arguments.
 */
#include "drill/drill.h"

#include <algorithm>
#include <cmath>

namespace drill {

namespace {

// A coin of the drill is one credit of the table, a hundred cents.
constexpr double kCentsPerCoin = 100;

std::string lowered(std::string word) {
    // Only the first letter is lowered, and only when it is an ASCII capital: "Double down"
    // becomes "double down" and "No insurance" becomes "no insurance".
    if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z')
        word[0] = char(word[0] - 'A' + 'a');
    return word;
}

// A cost or a loss as a percentage without its sign: "1.79%".
std::string unsignedPercent(double value) {
    // The value is made positive before coach::percent formats it, so substr(1) only drops the
    // leading sign: 0.01789 gives "+1.79%", which becomes "1.79%".
    return coach::percent(std::abs(value)).substr(1);
}

} // namespace

std::string verdictText(const Verdict& v, const ev::Answer& values) {
    if (v.question == Question::Insurance) {
        // With no insurance value, 0 is used, and the wording falls to "loses".
        const double insured = values.insurance.value_or(0);
        const std::string each = insured > 0 ? "wins " : "loses ";
        if (v.right)
            return "Right: " + lowered(v.best) + "; each coin insured " + each +
                   unsignedPercent(insured) + " here.";
        // A wrong insurance answer costs |value|, so either wrong answer quotes the same figure:
        // with -0.0495, insuring gives "No insurance was best: insuring loses 4.95% of each coin
        // insured."
        return v.best +
               " was best: " + (insured > 0 ? "declining it gives up " : "insuring loses ") +
               unsignedPercent(v.cost) + " of each coin insured.";
    }
    if (v.right)
        return "Right: " + lowered(v.chosen) + " is the best play.";
    return v.best + " was best: your " + lowered(v.chosen) + " costs " + unsignedPercent(v.cost) +
           " of the bet.";
}

std::vector<std::string> valueLines(const ev::ActionValues& values) {
    std::vector<std::string> lines;
    for (ev::Action a : ev::kAllActions)
        if (values.isLegal(a))
            lines.push_back(coach::actionWord(a) + " " + coach::percent(values.value(a)));
    return lines;
}

record::Session roundEntry(const Score& score, std::int64_t began, std::int64_t ended) {
    record::Session s;
    s.kind = std::string(record::kStrategyDrill);
    s.began = began;
    // An end time before the start gives 0 seconds, never a negative count.
    s.seconds = std::max<std::int64_t>(0, ended - began);
    s.plays = score.questions();
    s.score = score.right;
    // The cost per coin is turned into cents, so 0.0179 per coin becomes 1.79 cents before
    // costUnits.
    s.coach = record::CoachFigures{score.questions(), score.wrong,
                                   record::costUnits(score.cost * kCentsPerCoin)};
    return s;
}

} // namespace drill
