#include "cardgame/high_low.h"

#include "core/numbers.h"
#include "core/random.h"

#include <cmath>

namespace cardgame {

namespace {

std::string Amount(double dollars) {
    return core::formatNumber(dollars, "$######0.00");
}

} // namespace

GuessOdds OddsAfterSeeing(const cards::CardDeck& deck, int seen) {
    int higher = 0, lower = 0, left = 0;
    for (int p = seen + 1; p <= cards::CardDeck::size(); ++p) {
        const int rank = cards::RankOf(deck(p));
        higher += GuessWins(Guess::Higher, rank) ? 1 : 0;
        lower += GuessWins(Guess::Lower, rank) ? 1 : 0;
        ++left;
    }
    if (left == 0)
        return {};
    return {double(higher) / left, double(lower) / left};
}

double DoubleWorth(const cards::CardDeck& deck, double amount, int seen) {
    return 2 * amount * OddsAfterSeeing(deck, seen).best();
}

void HighLowGame::Load() {
    cards::shuffleDeck(deck_);
    cardCount_ = 0;
    View().showWinnings(Amount(machine_.stake()));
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
        View().showCard(i, deck_(i));
    }
    ++cardCount_;
    View().showCardBack(cardCount_);
    dealt_ = true;
    View().showCards();
    View().enableGuesses();
}

void HighLowGame::MakeGuess(Guess guess) {
    if (!GuessAwaited())
        return;
    core::rng().reseedFromClock();
    guessed_ = true;
    const std::int16_t card = deck_(cardCount_);
    View().showCard(cardCount_, card);
    View().showCards();
    View().showButton(GameButton::Higher, false);
    View().showButton(GameButton::Lower, false);

    won_ = GuessWins(guess, cards::RankOf(card));
    if (!won_) {
        View().showResult("You Lost");
        machine_.loseStake();
        View().setTakeCaption("&OK");
        machine_.playLoseCue();
    } else {
        View().showResult("You Won!");
        machine_.doubleStake();
        // After the last card of the deck there is nothing left to double on.
        if (cardCount_ < kLastPlayPosition)
            View().showButton(GameButton::Double, true);
        machine_.playWinCue(int(std::floor(core::rng().next() * 3)) + 1);
    }
    // The win and lose cues hold the game until they end, so the amount changes after them.
    View().showWinnings(Amount(machine_.stake()));
    View().showButton(GameButton::Take, true);
}

void HighLowGame::Double() {
    if (!guessed_ || !won_ || taken_ || cardCount_ >= kLastPlayPosition)
        return;
    View().showResult("");
    View().showButton(GameButton::Double, false);
    View().showButton(GameButton::Take, false);
    View().showButton(GameButton::Higher, true);
    View().showButton(GameButton::Lower, true);
    ++cardCount_;
    guessed_ = false;
    won_ = false;
    View().showCardBack(cardCount_);
    View().showCards();
    machine_.playTickCue();
}

void HighLowGame::Take() {
    if (!guessed_ || taken_)
        return;
    taken_ = true;
    machine_.takeStake();
    View().closeGame();
}

void HighLowGame::Paint() {
    if (!dealt_)
        return;
    for (int i = 1; i <= kHistoryCards; ++i)
        View().showCard(i, deck_(i));
    // Earlier cards first, so each one lies over the right part of the one before.
    for (int n = kFirstPlayPosition; n < cardCount_; ++n)
        View().showCard(n, deck_(n));
    if (guessed_)
        View().showCard(cardCount_, deck_(cardCount_));
    else
        View().showCardBack(cardCount_);
    View().showCards();
}

} // namespace cardgame
