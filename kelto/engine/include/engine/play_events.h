// What the running game tells about its play, for a history of the session: one
// report per paid spin once it has fully settled, and the start of each game.
#pragma once

#include "core/registered_view.h"
#include "engine/money.h"

namespace engine {

// One paid spin, with the free spins it earned and the card games played on its
// wins, once the last win is taken or lost.
struct PaidSpin {
    Money creditsAfter; // the credits once everything is settled
    Money wager;
    Money paid;        // what came back into the credits (card game results included)
    int freeSpins = 0; // free spins it earned and played
    bool poolRose = false;
    bool poolWon = false;
    int doublesWon = 0; // card game guesses won and lost on its wins
    int doublesLost = 0;
    int cardGamesWon = 0; // card games ended with Take after a won guess
    int cardGamesLost = 0;
    bool operator==(const PaidSpin&) const = default;
};

class PlayListener {
  public:
    virtual ~PlayListener() = default;
    virtual void paidSpinSettled(const PaidSpin& spin) = 0;
    // A game begins: at start, File > New Game, or a saved game loaded. The machine
    // already holds the new game's money.
    virtual void gameBegun() = 0;
};

class SilentPlayListener : public PlayListener {
  public:
    void paidSpinSettled(const PaidSpin&) override {}
    void gameBegun() override {}
};

// The listener of this thread; with none set, a silent one.
using RegisteredPlayListener = core::RegisteredView<PlayListener, SilentPlayListener>;
inline PlayListener& playListener() {
    return RegisteredPlayListener::get();
}
inline void setPlayListener(PlayListener* listener) { // nullptr restores the silent one
    RegisteredPlayListener::set(listener);
}

// The engine's notes while a paid spin settles (cycle, settlement and card game).
void beginPaidSpin();
void noteCardGuess(bool won);
void noteCardGameTaken(Money taken);
void notePoolWon();
void endPaidSpin();
void noteGameBegun();

} // namespace engine
