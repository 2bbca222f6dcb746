// The machine window: wheels in their bezel, pay lines, coin stacks, readouts,
// lamps, the three machine buttons, the banner band and the menu bar.
#pragma once

#include "engine/machine_view.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/readout.h"
#include "ui/timer.h"
#include "ui/window.h"

#include <QRect>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace display {

class Banner;

class SlotsWindow : public ui::Window, public engine::MachineView {
    Q_OBJECT
  public:
    SlotsWindow();
    ~SlotsWindow() override;

    // Whole-window repaint except the banner band.
    void RedrawMachine();

    // Modal windows the machine opens; the program wires them (tests may replace them).
    std::function<void()> onDouble;      // the card game behind Payoffs' Double
    std::function<void(int)> onLoadSave; // File > Load (0) and Save (1)
    std::function<void()> onStats, onPayChart, onOdds, onAbout, onCatalog, onBannerText;
    std::function<void()> onHistory;   // File > History (Ctrl+H)
    std::function<void()> onExport;    // File > Export...: the session as CSV
    std::function<void(bool)> onCoach; // Options > Coach switched on or off

    // Controls and menus, for the menu handlers of other windows and for tests.
    ui::PictureButton* machineButton(int index) const { return buttons_[index]; }
    ui::Label* poolLabel() const { return labels_[0]; }
    ui::Label* bonusLabel() const { return labels_[1]; }
    ui::Label* bonusSpinLabel() const { return bonusSpin_; }
    ui::Menu* fileMenu() const { return file_; }
    ui::Menu* optionsMenu() const { return options_; }
    ui::Menu* bankMenu() const { return bank_; }
    ui::Menu* helpMenu() const { return help_; }
    ui::Menu* betAmountMenu() const { return betAmount_; }
    ui::Menu* digitColorsMenu() const { return digitColors_; }
    ui::Menu* payLinesMenu() const { return payLines_; }
    ui::Menu* bannerMenu() const { return bannerMenu_; }
    ui::Menu* spinSpeedMenu() const { return spinSpeed_; }
    ui::Menu* soundMenu() const { return sound_; }
    ui::Menu* borrowMenu() const { return borrow_; }
    ui::Menu* sizeMenu() const { return size_; }
    ui::MenuItem* coachItem() const { return coach_; }
    // What a screen reader hears of the readouts drawn on the machine.
    const ui::Readout* readout(const std::string& name) const;
    ui::MenuItem* autoSpinItem() const { return autoSpin_; }
    ui::MenuItem* autoSpinSettingsItem() const { return autoSpinSettings_; }
    Banner& banner() { return *banner_; }

    // Menu handlers.
    void betAmountClick(int index);
    void spinSpeedClick(int index);
    void borrowClick(int index);
    void payLinesClick(int index);
    void digitColorClick(int index);
    void bannerClick(int index);

    // Checks the menu items of the options the engine holds; the menus keep no
    // choice of their own.
    void showOptions();
    // After a load: the loaded game's options in the menus, its banner choice on
    // the band, and the machine repainted (the engine has already restored it).
    void showLoadedGame();

    // engine::MachineView
    void DrawStatusPanel() override;
    void DrawSpinCount() override;
    void drawCoinStacks() override;
    void drawSpinFrame(int frame) override;
    void processEvents() override { ui::Window::processEvents(); }
    bool isMinimized() const override { return ui::Window::isMinimized(); }
    void setMenusEnabled(bool enabled) override;
    void setButtonsEnabled(bool enabled) override;
    void setButtonFace(engine::MachineButton button, engine::ButtonFace face) override;
    void showBonusSpinLabel(bool shown) override;
    void setAutoSpinTicked(bool ticked) override;
    void setCaption(const std::string& caption) override { ui::Window::setCaption(caption); }
    void loadBannerText() override;
    void ClearBanner() override;
    void restartBannerIfOn() override;
    void showMessage(const std::string& title, const std::string& text,
                     engine::MessageIcon icon) override;
    void showPayoffs() override;
    std::string askWinStopValue() override;

  protected:
    void onPaint() override;
    void onKeyDown(int key) override;
    void onKeyPress(int character) override;
    void onKeyUp(int key) override;
    bool onCloseRequest() override;

  private:
    static const std::array<raster::Picture, 3>& facesOf(engine::MachineButton button);
    void buildControls();
    void buildMenus();
    void buildFileMenu();
    void buildOptionChoiceMenus();
    void buildViewMenus();
    void buildHelpMenu();
    std::function<void()> wired(std::function<void()> SlotsWindow::*command);
    void showBannerChoice();
    void drawPayLines();
    void drawWheels(int frame);
    void copyWheelWindows(int frame);
    void drawLamps();
    void buildReadouts();
    void showZoom(int zoom);

    std::array<ui::PictureButton*, 3> buttons_{};
    std::array<ui::Label*, 3> labels_{};
    ui::Label* bonusSpin_ = nullptr;
    ui::Menu *file_ = nullptr, *options_ = nullptr, *bank_ = nullptr, *autoPlay_ = nullptr,
             *help_ = nullptr;
    ui::Menu *betAmount_ = nullptr, *digitColors_ = nullptr, *payLines_ = nullptr,
             *bannerMenu_ = nullptr, *spinSpeed_ = nullptr, *sound_ = nullptr, *borrow_ = nullptr;
    ui::Menu* size_ = nullptr;
    ui::MenuItem* coach_ = nullptr;
    ui::MenuItem* autoSpin_ = nullptr;
    ui::MenuItem* autoSpinSettings_ = nullptr;
    std::vector<ui::Readout*> readouts_;
    std::unique_ptr<Banner> banner_;
};

// Where the machine shows the bet of the last spin: the wager readout and the eight
// lines' coin stacks, in client pixels. Settlement clears the wager without drawing
// them again, so they go on showing the bet just played until the next bet or repaint.
std::vector<QRect> lastBetPlaces();

// Maps a key of this platform to the machine's key codes (13 Enter, 66 B, 92, 56 8).
int virtualKeyOf(int qtKey);

// The key that stops Auto Spin at any moment, in the machine window and in the
// Payoffs window that may be waiting: S. Returns true when it did.
bool stopAutoSpinKey(int qtKey);

// How a screen reader says a symbol: "Star", "Triple Bar".
std::string spokenSymbol(int symbol);
// How a screen reader says the nine symbols the wheels show: rows from the top,
// "Star, Apple, Star / ...".
std::string spokenWheels();

} // namespace display
