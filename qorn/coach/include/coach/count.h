// The Hi-Lo count: every card seen face up since the shoe was shuffled tags the
// running count (2 to 6 add one, 7 to 9 nothing, tens and aces take one away),
// and the true count is the running count per deck left in the shoe. No widgets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace coach {

// A card's Hi-Lo tag by its code (any deck of the shoe): +1, 0 or -1.
int hiLoTag(std::int16_t card);

// The cards of one shoe seen so far. A card is counted once however often it
// is drawn (the table repaints cards already counted); a shoe dealt from the
// top again means it was shuffled, and the count starts over.
class ShoeCount {
  public:
    // Follows the shoe's place: a place lower than the last one followed means
    // the shoe was shuffled since, so everything seen is forgotten (and true
    // is returned).
    bool follow(int shoePosition);
    void forget();
    // A card turned face up.
    void see(std::int16_t card);
    bool seen(std::int16_t card) const;

    int running() const { return running_; }
    int cardsSeen() const { return cardsSeen_; }

  private:
    std::vector<bool> seen_;
    int running_ = 0;
    int cardsSeen_ = 0;
    int lastPosition_ = 0;
};

// Below this many cards left the true count is taken per quarter deck: near the
// end of a shoe a count per a few cards would swing wildly and mean nothing.
inline constexpr int kLeastCardsForTrueCount = 13;

// The running count per deck left (`cardsLeft` / 52), to one decimal.
double trueCount(int running, int cardsLeft);

// "+3", "0", "-2".
std::string signedCount(int count);
// "+1.5", "0.0", "-0.7".
std::string signedTenths(double value);

// The table's line: "Count +3  True +1.5".
std::string countLine(int running, int cardsLeft);
// The same for screen readers, with the decks left: "Running count +3, true
// count +1.5, 1.9 decks left."
std::string countSpoken(int running, int cardsLeft);

} // namespace coach
