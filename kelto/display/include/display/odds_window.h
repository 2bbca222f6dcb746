// Odds and Returns: the machine's exact long-run figures for a wager (from the
// odds library), where its return comes from, and the player's own return so far
// against the range that holds a game of that many spins nine times out of ten.
#pragma once

#include "engine/money.h"
#include "par/par.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
struct MachineState;
}

namespace display {

// The coins the window opens with: those bet now, else those of the last spin,
// else eight (one a line).
int wagerCoins(const engine::MachineState& m);

// The player's game as the statistics keep it, measured against one wager: the spins
// of that wager the bets would pay for, and what the machine paid back for them as
// a share of the bets (the card game's wins and losses left out).
struct GameSoFar {
    double spins = 0;
    std::optional<double> machineReturn; // none before the first bet
};
GameSoFar playedSoFar(const engine::MachineState& m, int coins);

// Where a return lies against a band.
enum class Standing { Below, Inside, Above };
Standing standingIn(const par::Band& band, double value);

class OddsWindow : public ui::Window {
    Q_OBJECT
  public:
    explicit OddsWindow(QWidget* owner = nullptr);

    int coins() const { return coins_; }
    // Shows the figures for another wager (held at 1 to 64 coins).
    void setCoins(int coins);
    const par::Sheet& sheet() const { return sheet_; }

    // The figures as the window writes them, caption and value, in reading order.
    const std::vector<std::pair<std::string, std::string>>& figures() const { return figures_; }
    // The player's game in words, as under its chart.
    const std::vector<std::string>& gameLines() const { return gameLines_; }

    ui::Button* fewerButton() const { return fewer_; }
    ui::Button* moreButton() const { return more_; }
    ui::Button* closeButton() const { return close_; }

  protected:
    void onPaint() override;
    void onKeyDown(int key) override;
    void onKeyPress(int character) override;

  private:
    void describe();
    void drawFigures(raster::Picture& s) const;
    void drawSources(raster::Picture& s) const;
    void drawGame(raster::Picture& s) const;

    int coins_ = 8;
    engine::Money coinValue_;
    par::Sheet sheet_;
    GameSoFar game_;
    std::vector<std::pair<std::string, std::string>> figures_;
    std::vector<std::string> gameLines_;
    ui::Button* fewer_ = nullptr;
    ui::Button* more_ = nullptr;
    ui::Button* close_ = nullptr;
};

// Help > Odds and Returns: shows the window modally and destroys it when it is closed.
void showOdds(QWidget* owner);

} // namespace display
