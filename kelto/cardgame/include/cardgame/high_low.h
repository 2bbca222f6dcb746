// The rules of Double or Nothing: the player stakes a spin's win on whether the
// next card is higher or lower than 7, doubling it on every correct guess. The
// rules know nothing of widgets; they reach their window through the registered
// CardGameView.
#pragma once

#include "ui/picture.h"
#include "ui/registered_view.h"

#include <cstdint>
#include <string>

namespace cardgame {

enum class Guess { Higher, Lower };
enum class GameButton { Higher, Lower, Double, Take };

// Deck positions: 1..6 are dealt face up as history and never played; the cards
// to guess are 7, 8, ... up to the last card of the deck.
constexpr int kHistoryCards = 6;
constexpr int kFirstPlayPosition = kHistoryCards + 1;
constexpr int kLastPlayPosition = 52;

struct CardPlace {
    int x, y;
};
// Neighbouring cards overlap by 40 pixels, each one 33 pixels right of the last.
constexpr CardPlace HistoryPlace(int position) {
    return {10 + 33 * position, 165};
}
constexpr CardPlace PlayPlace(int position) {
    return {33 * position - 188, 35};
}

// A 7 loses either way; aces count 1, so they are low.
constexpr bool GuessWins(Guess guess, int rank) {
    return guess == Guess::Higher ? rank >= 8 : rank <= 6;
}

// The coach's figures for the next guess, from the cards the player has seen: the
// first `seen` cards of the deck. The rest of the deck is equally likely to come next.
struct GuessOdds {
    double higher = 0; // chance that Higher wins
    double lower = 0;  // chance that Lower wins
    double best() const { return higher > lower ? higher : lower; }
};
GuessOdds OddsAfterSeeing(int seen);
// What staking `amount` on one more guess is worth on average, guessing the better
// side: twice the amount times the better chance. Take is worth the amount itself.
double DoubleWorth(double amount, int seen);

// What the rules need from the game's window. The window implements it; tests fake it.
class CardGameView {
  public:
    virtual ~CardGameView() = default;
    // The picture the cards are laid on, and a request to show what was laid.
    virtual ui::Picture& cardSurface() = 0;
    virtual void showCards() = 0;
    virtual void showWinnings(const std::string& amount) = 0; // the amount at stake
    virtual void showResult(const std::string& text) = 0;     // "You Won!", "You Lost" or ""
    virtual void showButton(GameButton button, bool shown) = 0;
    virtual void enableGuesses() = 0; // Higher and Lower are disabled until the deal
    virtual void setTakeCaption(const std::string& caption) = 0;
    virtual void closeGame() = 0;
};

// A window that shows nothing; stands in while no card game window is registered.
class SilentCardGameView : public CardGameView {
  public:
    ui::Picture& cardSurface() override { return surface_; }
    void showCards() override {}
    void showWinnings(const std::string&) override {}
    void showResult(const std::string&) override {}
    void showButton(GameButton, bool) override {}
    void enableGuesses() override {}
    void setTakeCaption(const std::string&) override {}
    void closeGame() override {}

  private:
    ui::Picture surface_;
};

// The window the rules talk to: the one the card game's window registers while it
// exists (tests register a fake), else the silent stand-in.
using RegisteredCardGameView = ui::RegisteredView<CardGameView, SilentCardGameView>;
inline CardGameView& View() {
    return RegisteredCardGameView::get();
}
inline void SetCardGameView(CardGameView* view) { // nullptr restores the stand-in
    RegisteredCardGameView::set(view);
}

// One game, from the window's load to Take. Money lives in engine::Machine():
// SpinWin is the amount at stake; the engine books the stake and the Take.
class HighLowGame {
  public:
    // Window load: shuffles, shows the stake and books it as lost until Take.
    void Load();
    // The deal, a moment after the load: the six history cards and the first card face down.
    void Deal();
    void MakeGuess(Guess guess);
    void Double();
    void Take();
    // Lays every card again from the state, for a repaint of a blank surface.
    void Paint();

    // Deck position of the card in play: 0 before the deal, 7 for the first guess.
    std::int16_t CardCount() const { return cardCount_; }
    bool GuessAwaited() const { return dealt_ && !guessed_; }
    // True once the card in play has been turned up.
    bool Guessed() const { return guessed_; }
    bool Taken() const { return taken_; }

  private:
    std::int16_t cardCount_ = 0;
    bool dealt_ = false;
    bool guessed_ = false;
    bool won_ = false;
    bool taken_ = false;
};

} // namespace cardgame
