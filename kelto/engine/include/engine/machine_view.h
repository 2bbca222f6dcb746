// What the engine needs from the machine window and its modal windows. The
// display implements it; tests implement it with a scripted fake.
#pragma once

#include "core/registered_view.h"

#include <string>

namespace engine {

enum class MachineButton { Spin = 0, Bet1 = 1, Bet8 = 2 };
enum class ButtonFace { Normal = 0, Pressed = 1, Dimmed = 2 };
enum class MessageIcon { Exclamation, Information };

class MachineView {
  public:
    virtual ~MachineView() = default;

    // Readouts of the machine window, drawn from the machine state.
    virtual void DrawStatusPanel() = 0;
    virtual void drawCoinStacks() = 0; // the coin stacks; LineBets is already up to date
    virtual void DrawSpinCount() = 0;
    // Copies the nine wheel windows of SpinFrames frame `frame` from the strip pictures.
    virtual void drawSpinFrame(int frame) = 0;
    // False for a window that never shows a spin's motion (a simulator's): the
    // spin then writes no SpinFrames and its animation neither draws nor waits.
    virtual bool showsSpinFrames() const { return true; }

    // Lets the window system handle pending events in the middle of a spin.
    virtual void processEvents() = 0;
    virtual bool isMinimized() const = 0;

    // The File, Options, Bank and Help menus (Auto Play is never disabled).
    virtual void setMenusEnabled(bool enabled) = 0;
    // The three machine buttons.
    virtual void setButtonsEnabled(bool enabled) = 0;
    virtual void setButtonFace(MachineButton button, ButtonFace face) = 0;
    virtual void showBonusSpinLabel(bool shown) = 0; // "Bonus Spin" in yellow
    virtual void setAutoSpinTicked(bool ticked) = 0;
    virtual void setCaption(const std::string& caption) = 0;

    // Banner: reload its text (at New Game), stop and blank it (a spin starts),
    // restart it if Options > Banner > On is ticked (a Spin press ends).
    virtual void loadBannerText() = 0;
    virtual void ClearBanner() = 0;
    virtual void restartBannerIfOn() = 0;

    // Modal windows.
    virtual void showMessage(const std::string& title, const std::string& text,
                             MessageIcon icon) = 0;
    // The Payoffs window; its Take calls takeWin(), its Double the card game.
    virtual void showPayoffs() = 0;
    // The Win Stop Value dialog; returns the text typed in its box.
    virtual std::string askWinStopValue() = 0;
};

// A machine without a window: nothing is drawn, it is never minimized, the Win
// Stop Value is "0" and every win is taken as the Payoffs window's Take takes it.
// Stands in while no window is attached; simulators and tests build on it.
class SilentMachineView : public MachineView {
  public:
    void DrawStatusPanel() override {}
    void drawCoinStacks() override {}
    void DrawSpinCount() override {}
    void drawSpinFrame(int) override {}
    void processEvents() override {}
    bool isMinimized() const override { return false; }
    void setMenusEnabled(bool) override {}
    void setButtonsEnabled(bool) override {}
    void setButtonFace(MachineButton, ButtonFace) override {}
    void showBonusSpinLabel(bool) override {}
    void setAutoSpinTicked(bool) override {}
    void setCaption(const std::string&) override {}
    void loadBannerText() override {}
    void ClearBanner() override {}
    void restartBannerIfOn() override {}
    void showMessage(const std::string&, const std::string&, MessageIcon) override {}
    void showPayoffs() override;
    std::string askWinStopValue() override { return "0"; }
};

// The window the engine talks to on this thread. Without one set, a silent
// stand-in is used that never minimizes, answers "0" and takes every win.
using RegisteredMachineView = core::RegisteredView<MachineView, SilentMachineView>;
inline MachineView& machineView() {
    return RegisteredMachineView::get();
}
inline void setMachineView(MachineView* view) { // nullptr restores the stand-in
    RegisteredMachineView::set(view);
}

} // namespace engine
