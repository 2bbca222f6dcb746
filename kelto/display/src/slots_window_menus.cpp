#include "display/autospin_dialog.h"
#include "display/banner.h"
#include "display/slots_window.h"
#include "engine/controls.h"
#include "engine/cues.h"
#include "engine/cycle.h"
#include "engine/game.h"
#include "engine/machine_state.h"
#include "engine/options.h"
#include "ui/help.h"
#include "ui/zoom.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

// The machine window's menu bar and its handlers. The options are the engine's: the
// menus are built from its tables (engine/options.h), a click asks the engine to
// change the option, and the checks then show what the engine holds.
namespace display {

using engine::machineState;

void SlotsWindow::buildMenus() {
    buildFileMenu();
    options_ = addMenu("&Options");
    buildOptionChoiceMenus();
    buildViewMenus();
    bank_ = addMenu("&Bank");
    borrow_ = bank_->addSubmenu("Borrow");
    for (int i = 0; i < int(engine::kBorrowChoices.size()); ++i)
        borrow_->addItem(engine::kBorrowChoices[std::size_t(i)].text,
                         [this, i] { borrowClick(i); });
    autoPlay_ = addMenu("&Auto Play");
    autoSpin_ = autoPlay_->addCheckItem("Auto Spin", false, [] { engine::toggleAutoSpin(); });
    autoSpinSettings_ =
        autoPlay_->addItem("Auto Spin Settings...", [this] { autoSpinSettingsClick(this); });
    buildHelpMenu();
}

// A menu command that runs the handler the program wired to `command`, if any.
std::function<void()> SlotsWindow::wired(std::function<void()> SlotsWindow::*command) {
    return [this, command] {
        if (this->*command)
            (this->*command)();
    };
}

void SlotsWindow::buildFileMenu() {
    file_ = addMenu("&File");
    // The fresh game's money, counters and lamps replace the old ones on the machine at
    // once, as after a load.
    file_->addItem("New Game", [this] {
        engine::NewGame();
        RedrawMachine();
    });
    file_->addSeparator();
    file_->addItem("Load ", [this] {
        if (onLoadSave)
            onLoadSave(0);
    });
    file_->addItem("Save", [this] {
        if (onLoadSave)
            onLoadSave(1);
    });
    file_->addSeparator();
    file_->addItem("Statistics", wired(&SlotsWindow::onStats));
    // The running session drawn; it stays open beside the machine.
    file_->addItem("History", wired(&SlotsWindow::onHistory))
        ->action()
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    file_->addItem("Export...", wired(&SlotsWindow::onExport));
    file_->addSeparator();
    file_->addItem("Quit", [this] { close(); });
}

// The options the engine keeps. The checks are set by showOptions().
void SlotsWindow::buildOptionChoiceMenus() {
    betAmount_ = options_->addSubmenu("Bet Amount");
    for (int i = 0; i < int(engine::kCoinChoices.size()); ++i)
        betAmount_->addCheckItem(engine::kCoinChoices[std::size_t(i)].text, false,
                                 [this, i] { betAmountClick(i); });
    digitColors_ = options_->addSubmenu("Digit Colors");
    for (int i = 0; i < int(engine::kDigitColors.size()); ++i)
        digitColors_->addCheckItem(engine::kDigitColors[std::size_t(i)], false,
                                   [this, i] { digitColorClick(i); });
    payLines_ = options_->addSubmenu("Pay Lines");
    payLines_->addCheckItem("On", false, [this] { payLinesClick(0); });
    payLines_->addCheckItem("Off", false, [this] { payLinesClick(1); });
    bannerMenu_ = options_->addSubmenu("Banner");
    bannerMenu_->addCheckItem("On", false, [this] { bannerClick(0); });
    bannerMenu_->addCheckItem("Off", false, [this] { bannerClick(1); });
    options_->addItem("Banner Text", wired(&SlotsWindow::onBannerText));
    spinSpeed_ = options_->addSubmenu("Spin Speed");
    for (int i = 0; i < int(engine::kSpeedChoices.size()); ++i)
        spinSpeed_->addCheckItem(engine::kSpeedChoices[std::size_t(i)].text, false,
                                 [this, i] { spinSpeedClick(i); });
    sound_ = options_->addSubmenu("Sound");
    for (int i = 0; i < 2; ++i)
        sound_->addCheckItem(i == 0 ? "On" : "Off", false, [this, i] {
            engine::setSoundOption(i);
            showOptions();
        });
}

// The options of this program's windows rather than of the machine: their size and
// the coach of the card game.
void SlotsWindow::buildViewMenus() {
    // The window's zoom, the same for all of the program's windows (also Ctrl+Plus,
    // Ctrl+Minus, Ctrl+0).
    size_ = options_->addSubmenu("Size");
    for (int z = 1; z <= ui::kMaxZoom; ++z)
        size_->addCheckItem(std::to_string(z) + " x", z == ui::zoom(), [z] { ui::setZoom(z); });
    connect(&ui::zoomSignal(), &ui::ZoomSignal::changed, this, [this](int z) { showZoom(z); });
    connect(size_->qmenu(), &QMenu::aboutToShow, this, [this] { showZoom(ui::zoom()); });
    // The coach in Double or Nothing: each guess's chance, and Double against Take.
    coach_ = options_->addCheckItem("Coach", false, [this] {
        coach_->setChecked(!coach_->isChecked());
        if (onCoach)
            onCoach(coach_->isChecked());
    });
}

void SlotsWindow::buildHelpMenu() {
    help_ = addMenu("&Help");
    help_->addItem("About", wired(&SlotsWindow::onAbout));
    help_->addSeparator();
    help_->addItem("Manual", [] { ui::pressF1(); });
    help_->addSeparator();
    help_->addItem("Payoff Chart", wired(&SlotsWindow::onPayChart));
    help_->addItem("Odds and Returns", wired(&SlotsWindow::onOdds));
    help_->addSeparator();
    help_->addItem("Catalog", wired(&SlotsWindow::onCatalog));
}

// Menus -----------------------------------------------------------------------

void SlotsWindow::showOptions() {
    const auto& m = machineState();
    betAmount_->checkOnly(m.choices.coinValue);
    digitColors_->checkOnly(m.DigitColor);
    payLines_->checkOnly(m.PayLinesShown == 1 ? 0 : 1);
    bannerMenu_->checkOnly(m.choices.banner);
    spinSpeed_->checkOnly(m.choices.spinSpeed);
    sound_->checkOnly(m.SoundOn == 1 ? 0 : 1);
}

void SlotsWindow::showLoadedGame() {
    showOptions();
    showBannerChoice();
    surface().fill(background());
    RedrawMachine();
}

// One checked size; sizes the screen cannot hold are offered greyed.
void SlotsWindow::showZoom(int zoom) {
    size_->checkOnly(zoom - 1);
    for (int z = 1; z <= ui::kMaxZoom; ++z)
        size_->items()[std::size_t(z - 1)]->setEnabled(z <= ui::largestZoom());
}

void SlotsWindow::betAmountClick(int index) {
    if (!engine::setCoinValue(index))
        return;
    showOptions();
    surface().fill(background());
    RedrawMachine();
}

void SlotsWindow::spinSpeedClick(int index) {
    engine::setSpinSpeed(index);
    showOptions();
}

void SlotsWindow::borrowClick(int index) {
    if (engine::borrow(index))
        DrawStatusPanel();
}

void SlotsWindow::payLinesClick(int index) {
    if (!engine::setPayLinesShown(index))
        return;
    showOptions();
    RedrawMachine();
}

void SlotsWindow::digitColorClick(int index) {
    if (!engine::setDigitColor(index))
        return;
    showOptions();
    refresh();
}

void SlotsWindow::bannerClick(int index) {
    if (!engine::setBannerChoice(index))
        return;
    showOptions();
    showBannerChoice();
}

// Off stops and blanks the band; On lets the ticker run again from where it was.
void SlotsWindow::showBannerChoice() {
    if (machineState().choices.banner == 1)
        banner_->clear();
    else
        banner_->timer.setEnabled(true);
}

} // namespace display
