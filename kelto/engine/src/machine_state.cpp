#include "engine/machine_state.h"

#include "engine/machine_view.h"
#include "engine/settle.h"

namespace engine {

namespace {

MachineState& Record() {
    static MachineState state;
    return state;
}

// Stands in while no window is attached: nothing to draw, never minimized, and
// the win is taken as the Payoffs window's Take would take it.
class NoWindow final : public MachineView {
public:
    void drawStatusPanel() override {}
    void drawLineBets() override {}
    void drawSpinCount() override {}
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
    void clearBanner() override {}
    void restartBannerIfOn() override {}
    void showMessage(const std::string&, const std::string&, MessageIcon) override {}
    void showPayoffs() override { TakeWin(); }
    std::string askWinStopValue() override { return "0"; }
};

MachineView* attached = nullptr;

} // namespace

MachineState& Machine() { return Record(); }

void ResetMachine() { Record() = MachineState{}; }

std::string TrimRight(const std::string& text) {
    auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

MachineView& View() {
    static NoWindow none;
    return attached ? *attached : none;
}

void SetMachineView(MachineView* view) { attached = view; }

} // namespace engine
