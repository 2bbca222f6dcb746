/*
 * Reads a typed count and runs a Hi-Lo counting drill. start() shuffles one deck and takes a run
 * of random length from it. In the Showing stage, nextGroup() hands the run out a few cards at a
 * time and adds each card's tag. The drill moves to Asking once a call returns no cards, and to
 * Told after answer() scores one reply. Pace and group size are clamped settings, and the question
 * and right tallies carry over from one start to the next.
 */
#include "coach/count_drill.h"

#include "cards/codes.h"
#include "coach/count.h"
#include "core/random.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace coach {

std::optional<int> parseCount(std::string_view typed) {
    bool negative = false;
    // Only one leading sign is taken. So "-0" reads as 0, and "--1" fails because the second sign
    // is not a digit.
    if (!typed.empty() && (typed.front() == '-' || typed.front() == '+')) {
        negative = typed.front() == '-';
        typed.remove_prefix(1);
    }
    // No count of one deck passes two digits; more is a slip of the keys.
    if (typed.empty() || typed.size() > 3)
        return std::nullopt;
    // With at most three digits, the value stays below 1000 and cannot overflow.
    int value = 0;
    for (char c : typed) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

void CountDrill::setGroupSize(int cards) {
    // A group holds one to three cards, so 0 becomes 1 and 5 becomes 3.
    groupSize_ = std::clamp(cards, 1, 3);
}

void CountDrill::faster() {
    // pace_ is an index into the pace table, kept between 0 and kDrillPaceCount - 1.
    pace_ = std::min(pace_ + 1, kDrillPaceCount - 1);
}

void CountDrill::slower() {
    pace_ = std::max(pace_ - 1, 0);
}

void CountDrill::start() {
    // The deck holds one card per code, from 1 to kDeckCards.
    std::vector<std::int16_t> deck(static_cast<std::size_t>(cards::kDeckCards));
    std::iota(deck.begin(), deck.end(), std::int16_t(1));
    core::RandomSource& random = core::rng();
    // Fisher-Yates from the top: each place takes one of the cards not yet placed.
    for (std::size_t i = 0; i + 1 < deck.size(); ++i) {
        const int left = int(deck.size() - i);
        // The drawn offset is added to i, so the pick always lies at place i or later and never
        // disturbs places already filled.
        const auto pick =
            i + std::size_t(core::drawPlace(random.next(), left, core::DrawPrecision::Double));
        std::swap(deck[i], deck[pick]);
    }
    const int spread = kMostDrillCards - kLeastDrillCards + 1;
    // The run length falls between kLeastDrillCards and kMostDrillCards, both included. The tests
    // show that a draw of 0 gives the least and 0.999 the most.
    const int cards =
        kLeastDrillCards + core::drawPlace(random.next(), spread, core::DrawPrecision::Double);
    run_.assign(deck.begin(), deck.begin() + cards);
    // Every field of the run is reset here, but questions_ and right_ are left alone, so the
    // tallies span many runs.
    shown_.clear();
    running_ = 0;
    lastAnswer_.reset();
    stage_ = Stage::Showing;
}

std::vector<std::int16_t> CountDrill::nextGroup() {
    if (stage_ != Stage::Showing)
        return {};
    const std::size_t from = shown_.size();
    // The last group may be short: ten cards in threes come out as 3, 3, 3 and 1.
    const std::size_t to = std::min(run_.size(), from + std::size_t(groupSize_));
    std::vector<std::int16_t> group(run_.begin() + long(from), run_.begin() + long(to));
    for (std::int16_t card : group) {
        shown_.push_back(card);
        running_ += hiLoTag(card);
    }
    // The switch to Asking happens only on the call after the run is used up. Callers must keep
    // calling until they get an empty group back.
    if (group.empty())
        stage_ = Stage::Asking;
    return group;
}

bool CountDrill::answer(int count) {
    // An answer given outside Asking returns false and counts nothing. That covers an answer
    // before any start and one after the run is already scored.
    if (stage_ != Stage::Asking)
        return false;
    lastAnswer_ = count;
    ++questions_;
    const bool isRight = count == running_;
    if (isRight)
        ++right_;
    // Moving to Told makes any second answer for the same run fail.
    stage_ = Stage::Told;
    return isRight;
}

std::string verdict(int said, int actual) {
    if (said == actual)
        return "Right: the count is " + signedCount(actual) + ".";
    return "Not quite: you said " + signedCount(said) + ", the count is " + signedCount(actual) +
           ".";
}

} // namespace coach
