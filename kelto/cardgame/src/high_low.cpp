#include "cardgame/high_low.h"

#include "cards/cards.h"
#include "engine/cues.h"
#include "engine/machine_state.h"
#include "engine/settle.h"
#include "ui/numbers.h"
#include "ui/random.h"

#include <cmath>

namespace cardgame {

using engine::Machine;

namespace {

std::string Amount(engine::Money dollars) {
    return ui::formatNumber(dollars.dollars(), "$######0.00");
}

void LayFace(ui::Picture& surface, CardPlace place, int position) {
    cards::DrawCard(surface, std::int16_t(place.x), std::int16_t(place.y),
                    cards::CardGameCards(position));
}

void LayBack(ui::Picture& surface, CardPlace place) {
    cards::DrawCardBack(surface, std::int16_t(place.x), std::int16_t(place.y));
}

} // namespace

GuessOdds OddsAfterSeeing(int seen) {
    int higher = 0, lower = 0, left = 0;
    for (int p = seen + 1; p <= cards::CardDeck::size(); ++p) {
        const int rank = cards::DecodeCard(cards::CardGameCards(p)).rank;
        higher += GuessWins(Guess::Higher, rank) ? 1 : 0;
        lower += GuessWins(Guess::Lower, rank) ? 1 : 0;
        ++left;
    }
    if (left == 0)
        return {};
    return {double(higher) / left, double(lower) / left};
}

double DoubleWorth(double amount, int seen) {
    return 2 * amount * OddsAfterSeeing(seen).best();
}

void HighLowGame::Load() {
    cards::ShuffleCards();
    cardCount_ = 0;
    auto& m = Machine();
    View().showWinnings(Amount(m.SpinWin));
    engine::StakeOnCardGame();
}

void HighLowGame::Deal() {
    if (dealt_)
        return;
    cardCount_ = 0;
    // The game is played with this second order; the first one only filled the deck.
    cards::ShuffleCards();
    ui::Picture& surface = View().cardSurface();
    for (int i = 1; i <= kHistoryCards; ++i) {
        ++cardCount_;
        LayFace(surface, HistoryPlace(i), i);
    }
    ++cardCount_;
    LayBack(surface, PlayPlace(cardCount_));
    dealt_ = true;
    View().showCards();
    View().enableGuesses();
}

void HighLowGame::MakeGuess(Guess guess) {
    if (!GuessAwaited())
        return;
    ui::rng().reseedFromClock();
    guessed_ = true;
    LayFace(View().cardSurface(), PlayPlace(cardCount_), cardCount_);
    View().showCards();
    View().showButton(GameButton::Higher, false);
    View().showButton(GameButton::Lower, false);

    auto& m = Machine();
    won_ = GuessWins(guess, cards::CardRank);
    if (!won_) {
        View().showResult("You Lost");
        m.SpinWin = 0;
        View().setTakeCaption("&OK");
        engine::PlayLoseSound();
    } else {
        View().showResult("You Won!");
        m.SpinWin = m.SpinWin * 2;
        // After the last card of the deck there is nothing left to double on.
        if (cardCount_ < kLastPlayPosition)
            View().showButton(GameButton::Double, true);
        engine::PlayWinSound(int(std::floor(ui::rng().next() * 3)) + 1);
    }
    // The win and lose cues hold the game until they end, so the amount changes after them.
    View().showWinnings(Amount(m.SpinWin));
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
    LayBack(View().cardSurface(), PlayPlace(cardCount_));
    View().showCards();
    engine::PlayTickSound();
}

void HighLowGame::Take() {
    if (!guessed_ || taken_)
        return;
    taken_ = true;
    engine::TakeCardGameWin();
    View().closeGame();
}

void HighLowGame::Paint() {
    if (!dealt_)
        return;
    ui::Picture& surface = View().cardSurface();
    for (int i = 1; i <= kHistoryCards; ++i)
        LayFace(surface, HistoryPlace(i), i);
    // Earlier cards first, so each one lies over the right part of the one before.
    for (int n = kFirstPlayPosition; n < cardCount_; ++n)
        LayFace(surface, PlayPlace(n), n);
    if (guessed_)
        LayFace(surface, PlayPlace(cardCount_), cardCount_);
    else
        LayBack(surface, PlayPlace(cardCount_));
    View().showCards();
}

} // namespace cardgame
