// The Game Statistics window: the running game's figures, computed once when it opens.
#pragma once

#include "ui/controls.h"
#include "ui/window.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
struct MachineState;
}

namespace display {

// The figures derived from the statistics fields, each formed in double precision
// and stored in single precision like every other amount of the machine.
struct GameFigures {
    float net = 0;           // Credits - CreditsIn
    float bonus = 0;         // free-spin wins + pool wins
    float totalPayoffs = 0;  // TotalBets + net
    float normalPayoffs = 0; // TotalBets + (net - bonus) - CardGameNet
    // Payoffs as a fraction of the bets; none before the first bet.
    std::optional<float> totalReturn, normalReturn;
};
GameFigures ComputeGameFigures(const engine::MachineState& m);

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
    std::array<const ui::Font*, 14> valueFonts_{};
    ui::Button* ok_ = nullptr;
};

// File > Statistics: shows the window modally and destroys it when it is closed.
void ShowStats(QWidget* owner);

} // namespace display
