// The rules of Double or Nothing: the player stakes a spin's win on whether the
// next card is higher or lower than 7, doubling it on every correct guess. Plain
// C++: the rules own their deck, judge by card numbers and reach the window through
// the registered CardGameView, the slot machine's money and cues through a
// CardGameMachine.
#pragma once

#include "cards/codes.h"
#include "core/registered_view.h"

#include <cstdint>
#include <string>

namespace cardgame {

enum class Guess { Higher, Lower };
enum class GameButton { Higher, Lower, Double, Take };

// Deck positions: 1..6 are dealt face up as history and never played; the cards
// to guess are 7, 8, ... up to the last card of the deck.
constexpr int kHistoryCards = 6;
constexpr int kFirstPlayPosition = kHistoryCards + 1;
constexpr int kLastPlayPosition = cards::CardDeck::size();

// A 7 loses either way; aces count 1, so they are low.
constexpr bool guessWins(Guess guess, int rank) {
    return guess == Guess::Higher ? rank >= 8 : rank <= 6;
}

// The coach's figures for the next guess, from the cards the player has seen: the
// first `seen` cards of the deck. The rest of the deck is equally likely to come next.
struct GuessOdds {
    double higher = 0; // chance that Higher wins
    double lower = 0;  // chance that Lower wins
    double best() const { return higher > lower ? higher : lower; }
};
GuessOdds oddsAfterSeeing(const cards::CardDeck& deck, int seen);
// What staking `amount` on one more guess is worth on average, guessing the better
// side: twice the amount times the better chance. Take is worth the amount itself.
double doubleWorth(const cards::CardDeck& deck, double amount, int seen);

// What the rules need from the game's window. The window implements it and lays
// the cards out; tests fake it.
class CardGameView {
  public:
    virtual ~CardGameView() = default;
    // Lays the card of deck position `position` at that position's place, face up
    // (`card`) or face down. A later position lies over the one before.
    virtual void showCard(int position, std::int16_t card) = 0;
    virtual void showCardBack(int position) = 0;
    virtual void showCards() = 0;                             // what was laid may be shown now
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
    void showCard(int, std::int16_t) override {}
    void showCardBack(int) override {}
    void showCards() override {}
    void showWinnings(const std::string&) override {}
    void showResult(const std::string&) override {}
    void showButton(GameButton, bool) override {}
    void enableGuesses() override {}
    void setTakeCaption(const std::string&) override {}
    void closeGame() override {}
};

// The window the rules talk to: the one the card game's window registers while it
// exists (tests register a fake), else the silent stand-in.
using RegisteredCardGameView = core::RegisteredView<CardGameView, SilentCardGameView>;
inline CardGameView& cardGameView() {
    return RegisteredCardGameView::get();
}
inline void setCardGameView(CardGameView* view) { // nullptr restores the stand-in
    RegisteredCardGameView::set(view);
}

// The slot machine the game is played on: the spin's win is the amount at stake,
// and the machine keeps the books and plays the cues. The window library wires it
// to the engine, where money changes; tests keep it in a fake.
class CardGameMachine {
  public:
    virtual ~CardGameMachine() = default;
    virtual double stake() const = 0; // in dollars
    virtual void bookStake() = 0;     // the stake counts as lost until Take
    virtual void doubleStake() = 0;
    virtual void loseStake() = 0;
    virtual void takeStake() = 0;           // into the credits, booked as won
    virtual void playWinCue(int sound) = 0; // sound 1..3; holds the game until it ends
    virtual void playLoseCue() = 0;         // holds the game until it ends
    virtual void playTickCue() = 0;
};

// One game, from the window's load to Take.
class HighLowGame {
  public:
    explicit HighLowGame(CardGameMachine& machine) : machine_(machine) {}

    // Window load: shuffles, shows the stake and books it as lost until Take.
    void load();
    // The deal, a moment after the load: the six history cards and the first card face down.
    void Deal();
    void makeGuess(Guess guess);
    void doubleUp();
    void take();
    // Lays every card again from the state, for a repaint of a blank surface.
    void paint();

    // Deck position of the card in play: 0 before the deal, 7 for the first guess.
    std::int16_t CardCount() const { return cardCount_; }
    bool guessAwaited() const { return dealt_ && !guessed_; }
    // True once the card in play has been turned up.
    bool guessed() const { return guessed_; }
    bool taken() const { return taken_; }

    const cards::CardDeck& deck() const { return deck_; }
    // For tests that stack the cards still face down.
    cards::CardDeck& deck() { return deck_; }

  private:
    CardGameMachine& machine_;
    cards::CardDeck deck_;
    std::int16_t cardCount_ = 0;
    bool dealt_ = false;
    bool guessed_ = false;
    bool won_ = false;
    bool taken_ = false;
};

} // namespace cardgame
