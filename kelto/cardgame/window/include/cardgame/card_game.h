// Double or Nothing: the high/low card game the Payoffs window's Double opens.
#pragma once

#include "cardgame/engine_machine.h"
#include "cardgame/high_low.h"
#include "ui/controls.h"
#include "ui/readout.h"
#include "ui/timer.h"
#include "ui/window.h"

#include <array>

class QWidget;

namespace cardgame {

// Where the window lays each deck position's card, in pixels.
struct CardPlace {
    int x, y;
};
// Neighbouring cards overlap by 40 pixels, each one 33 pixels right of the last.
constexpr CardPlace historyPlace(int position) {
    return {10 + 33 * position, 165};
}
constexpr CardPlace playPlace(int position) {
    return {33 * position - 188, 35};
}
constexpr CardPlace placeOf(int position) {
    return position <= kHistoryCards ? historyPlace(position) : playPlace(position);
}

// Whether the game shows the coach's figures: each guess's chance and what Double
// is worth against Take (kelto's Options > Coach).
void setCoachShown(bool shown);
bool coachShown();

// Shows the game modally over `owner`; returns once the player has taken the
// amount (possibly nothing) into the credits.
void showCardGame(QWidget* owner);

// The game's window: its buttons, labels and the deal timer. Every rule lives in
// HighLowGame; the window only shows what the rules tell it.
class CardGame : public ui::Window, private CardGameView {
    Q_OBJECT
  public:
    // The 4905 x 5505 twip window less its dialog frame and caption; a little taller
    // than that so the rules text, set in a wider face, shows its last line.
    static constexpr int kClientWidth = 321;
    static constexpr int kClientHeight = 350;

    explicit CardGame(QWidget* owner = nullptr);
    ~CardGame() override;

    HighLowGame& game() { return game_; }
    ui::Timer dealTimer; // one tick 10 ms after the load deals the cards

    ui::Button* higherButton() const { return higher_; }
    ui::Button* lowerButton() const { return lower_; }
    ui::Button* doubleButton() const { return double_; }
    ui::Button* takeButton() const { return take_; }
    ui::Label* winningsLabel() const { return winnings_; }
    ui::Label* resultLabel() const { return result_; }
    const ui::Readout* cardsReadout() const { return cards_; }
    // The coach's figures under the two buttons in view (hidden without the coach).
    ui::Label* upperCoachLabel() const { return coach_[0]; }
    ui::Label* lowerCoachLabel() const { return coach_[1]; }

  protected:
    void onPaint() override;
    // No control box: the game is left only through Take.
    bool onCloseRequest() override { return false; }

  private:
    void showCard(int position, std::int16_t card) override;
    void showCardBack(int position) override;
    void showCards() override;
    void showWinnings(const std::string& amount) override;
    void showResult(const std::string& text) override;
    void showButton(GameButton button, bool shown) override;
    void enableGuesses() override;
    void setTakeCaption(const std::string& caption) override;
    void closeGame() override { hide(); }

    void addButtons();
    void addLabels();
    void showCoach();
    ui::Button* button(GameButton which) const;

    EngineMachine machine_;
    HighLowGame game_{machine_};
    ui::Button* higher_ = nullptr;
    ui::Button* lower_ = nullptr;
    ui::Button* double_ = nullptr;
    ui::Button* take_ = nullptr;
    ui::Label* winnings_ = nullptr;
    ui::Label* result_ = nullptr;
    ui::Readout* cards_ = nullptr;
    std::array<ui::Label*, 2> coach_{};
};

// The cards on the table as a screen reader says them: the six history cards, the
// cards already played and the card in play, face down until the guess.
std::string spokenCardTable(const cards::CardDeck& deck, int cardCount, bool turnedUp);

} // namespace cardgame
