// A scripted machine window for the engine tests: records what the engine asks
// of it and answers the modal windows as the test says.
#pragma once

#include "engine/machine_view.h"

#include <functional>
#include <string>
#include <vector>

namespace enginetest {

struct Message {
    std::string title;
    std::string text;
    engine::MessageIcon icon;
};

// Every override logs a short fixed name, so tests compare whole call sequences.
class FakeView final : public engine::MachineView {
  public:
    void DrawStatusPanel() override { log("status"); }
    void drawCoinStacks() override { log("linebets"); }
    void DrawSpinCount() override { log("spincount"); }
    void drawSpinFrame(int frame) override;
    // A test sets framesShown or minimized to change what the engine sees.
    bool showsSpinFrames() const override { return framesShown; }
    void processEvents() override;
    bool isMinimized() const override { return minimized; }
    void setMenusEnabled(bool enabled) override { log(enabled ? "menus on" : "menus off"); }
    void setButtonsEnabled(bool enabled) override { log(enabled ? "buttons on" : "buttons off"); }
    void setButtonFace(engine::MachineButton button, engine::ButtonFace face) override;
    void showBonusSpinLabel(bool shown) override { log(shown ? "bonus label" : "no bonus label"); }
    void setAutoSpinTicked(bool ticked) override { log(ticked ? "auto ticked" : "auto unticked"); }
    void setCaption(const std::string& caption) override { log("caption " + caption); }
    void loadBannerText() override { log("load banner"); }
    void ClearBanner() override { log("clear banner"); }
    void restartBannerIfOn() override { log("restart banner"); }
    void showMessage(const std::string& title, const std::string& text,
                     engine::MessageIcon icon) override;
    void showPayoffs() override;
    std::string askWinStopValue() override;

    // Script.
    bool minimized = false;
    bool framesShown = true;
    std::function<void()> onPayoffs;        // default: Take
    std::function<void(int frame)> onFrame; // runs after a frame is drawn
    std::function<void()> onEvents;         // runs when events are processed
    // Returned unchanged from askWinStopValue; the engine parses it.
    std::string winStopAnswer = "0";

    // Record.
    std::vector<std::string> calls;
    std::vector<Message> messages;
    std::vector<int> frames;
    int payoffsShown = 0;
    // Last face set for each button, indexed by its value; -1 until setButtonFace sets it.
    int buttonFaces[3] = {-1, -1, -1};

    // Number of logged calls that equal `call` exactly.
    int count(const std::string& call) const;

  private:
    void log(const std::string& call) { calls.push_back(call); }
};

} // namespace enginetest
