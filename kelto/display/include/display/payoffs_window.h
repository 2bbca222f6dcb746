// The Payoffs window: the paying lines of a spin with their symbols and dollars,
// the total and the pool, and the choice between Take and Double.
#pragma once

#include "ui/controls.h"
#include "ui/readout.h"
#include "ui/timer.h"
#include "ui/window.h"

#include <functional>

namespace display {

class PayoffsWindow : public ui::Window {
    Q_OBJECT
  public:
    explicit PayoffsWindow(QWidget* owner = nullptr);
    std::function<void()> onDouble; // shows the card game modally

    void takeClick();
    void doubleClick();
    // The automatic Take of Auto Spin.
    void timerTick();
    ui::Timer timer;
    ui::Button* takeButton() const { return take_; }
    ui::Button* doubleButton() const { return double_; }
    const ui::Readout* winningsReadout() const { return winnings_; }

  protected:
    void onPaint() override;
    // The close box takes the win, so a win is never lost.
    bool onCloseRequest() override;
    void onKeyDown(int key) override;

  private:
    void rememberPosition();
    bool done_ = false;
    ui::Button* take_ = nullptr;
    ui::Button* double_ = nullptr;
    ui::Readout* winnings_ = nullptr;
};

// The paying lines, the total and the pool won, as a screen reader says them.
std::string spokenWinnings();

// The caption of the Payoffs window for the current spin.
std::string payoffsCaption();

} // namespace display
