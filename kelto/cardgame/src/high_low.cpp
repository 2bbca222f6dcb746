#include "cardgame/high_low.h"

#include "core/numbers.h"
#include "core/random.h"

#include <cmath>

namespace cardgame {

namespace {

// Formats dollars for the winnings label: 5 gives "$5.00" and 40 gives "$40.00".
std::string amount(double dollars) {
    return core::formatNumber(dollars, "$######0.00");
}

} // namespace

GuessOdds oddsAfterSeeing(const cards::CardDeck& deck, int seen) {
    int higher = 0, lower = 0, left = 0;
    // Counts only the positions after `seen`; with seen 6 on a 52-card deck that is positions 7 to
    // 52, 46 cards.
    for (int p = seen + 1; p <= cards::CardDeck::size(); ++p) {
        const int rank = cards::RankOf(deck(p));
        higher += guessWins(Guess::Higher, rank) ? 1 : 0;
        lower += guessWins(Guess::Lower, rank) ? 1 : 0;
        ++left;
    }
    // A `seen` at or past the deck size leaves nothing to count, so both chances come back 0
    // instead of dividing by zero.
    if (left == 0)
        return {};
    return {double(higher) / left, double(lower) / left};
}

double doubleWorth(const cards::CardDeck& deck, double amount, int seen) {
    return 2 * amount * oddsAfterSeeing(deck, seen).best();
}

void HighLowGame::load() {
    cards::shuffleDeck(deck_);
    cardCount_ = 0;
    cardGameView().showWinnings(amount(machine_.stake()));
    machine_.bookStake();
}

void HighLowGame::Deal() {
    if (dealt_)
        return;
    cardCount_ = 0;
    // The game is played with this second order; the first one only filled the deck.
    cards::shuffleDeck(deck_);
    for (int i = 1; i <= kHistoryCards; ++i) {
        ++cardCount_;
        cardGameView().showCard(i, deck_(i));
    }
    ++cardCount_;
    cardGameView().showCardBack(cardCount_);
    dealt_ = true;
    cardGameView().showCards();
    cardGameView().enableGuesses();
}

void HighLowGame::makeGuess(Guess guess) {
    // Refused before the deal and once the card is turned, so a second Higher or Lower changes
    // nothing.
    if (!guessAwaited())
        return;
    core::rng().reseedFromClock();
    guessed_ = true;
    const std::int16_t card = deck_(cardCount_);
    cardGameView().showCard(cardCount_, card);
    cardGameView().showCards();
    cardGameView().showButton(GameButton::Higher, false);
    cardGameView().showButton(GameButton::Lower, false);

    won_ = guessWins(guess, cards::RankOf(card));
    if (!won_) {
        cardGameView().showResult("You Lost");
        machine_.loseStake();
        cardGameView().setTakeCaption("&OK");
        machine_.playLoseCue();
    } else {
        cardGameView().showResult("You Won!");
        machine_.doubleStake();
        // After the last card of the deck there is nothing left to double on.
        if (cardCount_ < kLastPlayPosition)
            cardGameView().showButton(GameButton::Double, true);
        // A draw of 0.7 gives floor(2.1) + 1 = 3; any draw in [0, 1) gives sound 1, 2 or 3.
        machine_.playWinCue(int(std::floor(core::rng().next() * 3)) + 1);
    }
    // The win and lose cues hold the game until they end, so the amount changes after them.
    cardGameView().showWinnings(amount(machine_.stake()));
    cardGameView().showButton(GameButton::Take, true);
}

void HighLowGame::doubleUp() {
    // Double needs a won guess not yet taken and a card left to play; at position 52 it returns,
    // so only Take remains.
    if (!guessed_ || !won_ || taken_ || cardCount_ >= kLastPlayPosition)
        return;
    cardGameView().showResult("");
    cardGameView().showButton(GameButton::Double, false);
    cardGameView().showButton(GameButton::Take, false);
    cardGameView().showButton(GameButton::Higher, true);
    cardGameView().showButton(GameButton::Lower, true);
    // Moving to the next position and clearing guessed_ makes guessAwaited true again, which
    // reopens makeGuess.
    ++cardCount_;
    guessed_ = false;
    won_ = false;
    cardGameView().showCardBack(cardCount_);
    cardGameView().showCards();
    machine_.playTickCue();
}

void HighLowGame::take() {
    // Refused before any guess, and only the first Take after a guess books and closes.
    if (!guessed_ || taken_)
        return;
    taken_ = true;
    machine_.takeStake();
    cardGameView().closeGame();
}

void HighLowGame::paint() {
    // Before the deal cardCount_ is 0 and there is nothing to lay.
    if (!dealt_)
        return;
    for (int i = 1; i <= kHistoryCards; ++i)
        cardGameView().showCard(i, deck_(i));
    // Earlier cards first, so each one lies over the right part of the one before.
    for (int n = kFirstPlayPosition; n < cardCount_; ++n)
        cardGameView().showCard(n, deck_(n));
    // The card in play follows guessed_: face up once guessed, a back while a guess is awaited.
    if (guessed_)
        cardGameView().showCard(cardCount_, deck_(cardCount_));
    else
        cardGameView().showCardBack(cardCount_);
    cardGameView().showCards();
}

} // namespace cardgame
