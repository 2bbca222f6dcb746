/*
 * Keeps a Hi-Lo running count over a shoe and turns counts into text. hiLoTag gives each card +1,
 * 0 or -1 by its rank, and ShoeCount adds each card's tag only once, using a flag per card code.
 * follow() wipes the count whenever the shoe position moves back, which it treats as a reshuffle.
 * trueCount divides a running count by the decks left, and countLine and countSpoken format both
 * counts for the screen and for speech.
 */
#include "coach/count.h"

#include "cards/codes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace coach {

// Ranks 2 to 6 tag +1 and 7 to 9 tag 0. Every other rank tags -1, aces and ten-cards included.
int hiLoTag(std::int16_t card) {
    const std::int16_t rank = cards::RankOf(card);
    if (rank >= 2 && rank <= 6)
        return 1;
    if (rank >= 7 && rank <= 9)
        return 0;
    return -1;
}

bool ShoeCount::follow(int shoePosition) {
    // Staying at the same position is not a shuffle. Only a move back to an earlier place is.
    const bool shuffled = shoePosition < lastPosition_;
    if (shuffled)
        forget();
    // This overwrites the 0 that forget() left, so the next call compares against the new place.
    lastPosition_ = shoePosition;
    return shuffled;
}

void ShoeCount::forget() {
    std::fill(seen_.begin(), seen_.end(), false);
    running_ = 0;
    cardsSeen_ = 0;
    lastPosition_ = 0;
}

void ShoeCount::see(std::int16_t card) {
    if (card < 1 || card > cards::kMostShoeCards)
        return;
    const auto at = std::size_t(card);
    // On first use the flag table grows straight to its full size, so every valid card code can
    // index it from then on.
    if (seen_.size() <= at)
        seen_.resize(std::size_t(cards::kMostShoeCards) + 1, false);
    // A card that is already flagged, such as one drawn again, changes nothing.
    if (seen_[at])
        return;
    seen_[at] = true;
    running_ += hiLoTag(card);
    ++cardsSeen_;
}

bool ShoeCount::seen(std::int16_t card) const {
    const auto at = std::size_t(card);
    return card >= 1 && at < seen_.size() && seen_[at];
}

double trueCount(int running, int cardsLeft) {
    // The floor on cards left keeps the divisor above zero. With one deck fully seen and running
    // +1, the result is +4.0, so the floor is a quarter deck. Example: 91 cards left is 1.75
    // decks, and 5 / 1.75 = 2.857, which rounds to 2.9.
    const double decks = double(std::max(cardsLeft, kLeastCardsForTrueCount)) / cards::kDeckCards;
    return std::round(running / decks * 10) / 10;
}

std::string signedCount(int count) {
    return count > 0 ? "+" + std::to_string(count) : std::to_string(count);
}

std::string signedTenths(double value) {
    char text[32];
    // A count that rounds to zero is shown without a sign.
    if (std::abs(value) < 0.05)
        return "0.0";
    std::snprintf(text, sizeof text, "%+.1f", value);
    return text;
}

std::string countLine(int running, int cardsLeft) {
    return "Count " + signedCount(running) + "  True " +
           signedTenths(trueCount(running, cardsLeft));
}

std::string countSpoken(int running, int cardsLeft) {
    char decks[32];
    // Decks left here come from the raw card count, without the true-count floor, so 400 cards
    // read as 7.7.
    std::snprintf(decks, sizeof decks, "%.1f", double(cardsLeft) / cards::kDeckCards);
    return "Running count " + signedCount(running) + ", true count " +
           signedTenths(trueCount(running, cardsLeft)) + ", " + decks + " decks left.";
}

} // namespace coach
