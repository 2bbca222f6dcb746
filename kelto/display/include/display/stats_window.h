// The Game Statistics window: the running game's figures, computed once when it opens.
#pragma once

#include "engine/money.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
struct MachineState;
}

namespace display {

// The figures derived from the statistics fields, exact to the cent.
struct GameFigures {
    engine::Money net;           // Credits - CreditsIn
    engine::Money bonus;         // free-spin wins + pool wins
    engine::Money totalPayoffs;  // TotalBets + net
    engine::Money normalPayoffs; // TotalBets + (net - bonus) - CardGameNet
    // Payoffs as a fraction of the bets; none before the first bet.
    std::optional<double> totalReturn, normalReturn;
};
GameFigures computeGameFigures(const engine::MachineState& m);

class StatsWindow : public ui::Window {
    Q_OBJECT
  public:
    explicit StatsWindow(QWidget* owner = nullptr);
    // The value label numbered as the window has always numbered them (0..13, no 8).
    ui::Label* value(int n) const { return values_[std::size_t(n)]; }
    ui::Label* captionLabel(int n) const { return captions_[std::size_t(n)]; }
    ui::Button* okButton() const { return ok_; }

  protected:
    bool onCloseRequest() override { return false; } // no close box: OK closes it

  private:
    void buildRows();
    void fillValues();
    std::array<ui::Label*, 14> values_{};
    std::array<ui::Label*, 14> captions_{};
    std::array<const raster::Font*, 14> valueFonts_{};
    ui::Button* ok_ = nullptr;
};

// File > Statistics: shows the window modally and destroys it when it is closed.
void showStats(QWidget* owner);

} // namespace display
