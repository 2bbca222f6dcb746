// The count drill without a window: a run of cards from a shuffled deck, shown
// one, two or three at a time, then the running count asked for and judged.
// The deck is shuffled with the shared random source (core::rng), so a test
// decides the cards. No widgets.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace coach {

// How long each show of cards stays, from slowest to fastest, in milliseconds.
inline constexpr int kDrillPaces[] = {2000, 1500, 1000, 750, 500, 350, 250};
inline constexpr int kDrillPaceCount = int(std::size(kDrillPaces));

// A question shows between these many cards: never a whole deck, whose count
// is always 0.
inline constexpr int kLeastDrillCards = 10;
inline constexpr int kMostDrillCards = 30;

// The player's answer as typed: digits with an optional sign in front ("-3",
// "+2", "0"); nothing for any other text.
std::optional<int> parseCount(std::string_view typed);

class CountDrill {
  public:
    enum class Stage { Ready, Showing, Asking, Told };

    Stage stage() const { return stage_; }
    // Cards shown together, 1 to 3; a change counts from the next question.
    int groupSize() const { return groupSize_; }
    void setGroupSize(int cards);
    // An index into kDrillPaces.
    int pace() const { return pace_; }
    int paceMs() const { return kDrillPaces[pace_]; }
    void faster();
    void slower();

    // A new question: a deck shuffled, the number of cards drawn, nothing shown yet.
    void start();
    // The next cards to show (one group), or none when the run is over: then
    // the drill asks for the count.
    std::vector<std::int16_t> nextGroup();
    // The cards shown so far in this question, and their running count.
    const std::vector<std::int16_t>& shown() const { return shown_; }
    int running() const { return running_; }
    int cardsInQuestion() const { return int(run_.size()); }

    // Judges an answer while the drill asks: true when right. The question then
    // counts in the score.
    bool answer(int count);
    std::optional<int> lastAnswer() const { return lastAnswer_; }

    int questions() const { return questions_; }
    int right() const { return right_; }

  private:
    Stage stage_ = Stage::Ready;
    int groupSize_ = 1;
    int pace_ = 2;
    std::vector<std::int16_t> run_;
    std::vector<std::int16_t> shown_;
    int running_ = 0;
    std::optional<int> lastAnswer_;
    int questions_ = 0;
    int right_ = 0;
};

// What the drill says after an answer: "Right: the count is +4." or "Not
// quite: you said +2, the count is -1."
std::string verdict(int said, int actual);

} // namespace coach
