#include "display/slots_window.h"

#include "display/banner.h"
#include "display/drawing.h"
#include "display/graphics.h"
#include "engine/controls.h"
#include "engine/cues.h"
#include "engine/cycle.h"
#include "engine/game.h"
#include "engine/machine_state.h"
#include "engine/spin.h"
#include "engine/strips.h"
#include "ui/help.h"
#include "ui/zoom.h"

#include <QCoreApplication>
#include <QMenu>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

// The machine window: its controls, menus, menu handlers and keys. Its drawing is in
// slots_window_drawing.cpp, what it does for the engine in slots_window_view.cpp.
namespace display {

using engine::Machine;

namespace {

const char* kDigitCaptions[7] = {"Blue", "Cyan", "Green", "Purple", "Red", "White", "Yellow"};
const char* kSpeedCaptions[4] = {"Very Fast", "Fast", "Medium", "Slow"};
const char* kBorrowCaptions[5] = {"$1000", "$500", "$250", "$100", "$50"};

} // namespace

int VirtualKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_B:
        return 66;
    case Qt::Key_8: // the main keys' or the keypad's
        return 56;
    // The right "Windows" key: X11 reports it as Super_R, some layouts as Meta.
    case Qt::Key_Super_R:
    case Qt::Key_Meta:
        return 92;
    default:
        return 0;
    }
}

SlotsWindow::SlotsWindow() : ui::Window(617, 432) {
    setBackground(Palette(9));
    setBorder(ui::Border::FixedSingle, true);
    setIconPicture(Graphics().Icon);
    rememberPlaceAs("machine");
    font = ui::Font{"MS Sans Serif", 9.75, true};
    banner_ = std::make_unique<Banner>(surface());
    banner_->onDrawn = [this] { present(); };
    buildControls();
    buildReadouts();
    buildMenus();
    engine::SetMachineView(this);

    // The window's load: a new game and its settings, then the banner and placement.
    engine::MachineWindowLoaded();
    Graphics().Banner.fill(background());
    if (bannerMenu_->items()[0]->isChecked())
        banner_->Start(1500);
    else
        banner_->timer.setInterval(80);
    centreOnScreen();
}

SlotsWindow::~SlotsWindow() {
    engine::SetMachineView(nullptr);
}

void SlotsWindow::buildControls() {
    auto label = [this](int x, int y, int w, int h, const std::string& text) {
        auto* l = new ui::Label(this, x, y, w, h, text);
        l->setColour(Palette(15));
        l->setFont(ui::Font{"MS Sans Serif", 8.25, true});
        l->setWordWrap(false);
        return l;
    };
    labels_[0] = label(3, 75, 97, 25, "To Win Pool:  3");
    labels_[1] = label(3, 154, 94, 25, "For Bonus:  6");
    labels_[2] = label(3, 280, 121, 25, "Win 3 FREE Spins");
    bonusSpin_ = new ui::Label(this, 152, 0, 257, 25, "Bonus Spin");
    bonusSpin_->setFont(ui::Font{"MS Sans Serif", 12, true});
    bonusSpin_->setAlign(ui::Align::Centre);
    bonusSpin_->setColour(Palette(12));
    bonusSpin_->hide();
    auto* logo = new ui::PictureBox(this, 3, 312, 107, 118);
    logo->setPicture(Graphics().Logo);

    const int tops[3] = {352, 192, 272}; // Spin, Bet 1, Bet 8
    for (int i = 0; i < 3; ++i) {
        auto* b = new ui::PictureButton(this, 472, tops[i], 127, 75);
        b->setPicture(facesOf(engine::MachineButton(i))[0]);
        b->onClick = [i] { engine::MachineButtonClick(i); };
        const char* names[3] = {"Spin", "Bet 1", "Bet 8"};
        const char* keys[3] = {"Enter", "B", "8"};
        const char* tells[3] = {"Spins the wheels for the wager, or the last wager again",
                                "Bets one more coin", "Bets eight more coins"};
        b->setAccessibleName(names[i]);
        b->setAccessibleDescription(QString("%1. Key: %2").arg(tells[i], keys[i]));
        b->setToolTip(QString("%1 (%2)").arg(names[i], keys[i]));
        b->onMouseDown = [this, i](int, int, int) {
            engine::MachineMouseDown(engine::MachineButton(i), buttons_[i]->isEnabled());
        };
        b->onMouseUp = [this, i](int, int, int) {
            engine::MachineMouseUp(engine::MachineButton(i), buttons_[i]->isEnabled());
        };
        buttons_[i] = b;
    }
}

// The values drawn as digits and symbols, told to screen readers by name.
void SlotsWindow::buildReadouts() {
    struct Place {
        const char* name;
        int x, y, w, h;
    };
    const Place places[] = {
        {"Coin Value", 458, 35, 75, 32}, {"Wager", 538, 35, 75, 32},
        {"Credits", 458, 85, 155, 32},   {"Spins", 458, 150, 155, 20},
        {"Bonus Pool", 0, 35, 110, 32},  {"Wheels", 124, 25, 317, 399},
    };
    for (const Place& p : places)
        readouts_.push_back(new ui::Readout(this, p.x, p.y, p.w, p.h, p.name));
}

const ui::Readout* SlotsWindow::readout(const std::string& name) const {
    for (const ui::Readout* r : readouts_)
        if (r->accessibleName().toStdString() == name)
            return r;
    return nullptr;
}

std::string SpokenSymbol(int symbol) {
    // "TripleBar" is said "Triple Bar".
    std::string text;
    for (char c : engine::SymbolName(symbol)) {
        if (std::isupper(static_cast<unsigned char>(c)) && !text.empty())
            text += ' ';
        text += c;
    }
    return text;
}

std::string SpokenWheels() {
    // The symbols as drawn (before the first spin the stops do not say what the wheels
    // show), in reading order: by their places on the machine, top row first.
    std::array<int, engine::kWheelCount> order{};
    for (int w = 0; w < engine::kWheelCount; ++w)
        order[std::size_t(w)] = w;
    std::sort(order.begin(), order.end(), [](int a, int b) {
        return std::pair(engine::WheelY(a), engine::WheelX(a)) <
               std::pair(engine::WheelY(b), engine::WheelX(b));
    });
    std::string text;
    for (int i = 0; i < engine::kWheelCount; ++i) {
        if (i > 0)
            text += i % 3 == 0 ? " / " : ", ";
        text += SpokenSymbol(engine::SymbolInSight(order[std::size_t(i)]));
    }
    return text;
}

void SlotsWindow::buildMenus() {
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
    file_->addItem("Statistics", [this] {
        if (onStats)
            onStats();
    });
    file_->addSeparator();
    file_->addItem("Quit", [this] { close(); });

    options_ = addMenu("&Options");
    betAmount_ = options_->addSubmenu("Bet Amount");
    for (int i = 0; i < int(engine::kCoinChoices.size()); ++i)
        betAmount_->addCheckItem(engine::kCoinChoices[std::size_t(i)].text,
                                 i == engine::kStartChoices.coinValue,
                                 [this, i] { betAmountClick(i); });
    digitColors_ = options_->addSubmenu("Digit Colors");
    for (int i = 0; i < 7; ++i)
        digitColors_->addCheckItem(kDigitCaptions[i], i == 2, [this, i] { digitColorClick(i); });
    payLines_ = options_->addSubmenu("Pay Lines");
    payLines_->addCheckItem("On", true, [this] { payLinesClick(0); });
    payLines_->addCheckItem("Off", false, [this] { payLinesClick(1); });
    bannerMenu_ = options_->addSubmenu("Banner");
    bannerMenu_->addCheckItem("On", engine::kStartChoices.banner == 0, [this] { bannerClick(0); });
    bannerMenu_->addCheckItem("Off", engine::kStartChoices.banner == 1, [this] { bannerClick(1); });
    options_->addItem("Banner Text", [this] {
        if (onBannerText)
            onBannerText();
    });
    spinSpeed_ = options_->addSubmenu("Spin Speed");
    for (int i = 0; i < 4; ++i)
        spinSpeed_->addCheckItem(kSpeedCaptions[i], i == engine::kStartChoices.spinSpeed,
                                 [this, i] { spinSpeedClick(i); });
    sound_ = options_->addSubmenu("Sound");
    sound_->addCheckItem("On", true, [this] {
        sound_->checkOnly(0);
        engine::SetSoundOption(0);
    });
    sound_->addCheckItem("Off", false, [this] {
        sound_->checkOnly(1);
        engine::SetSoundOption(1);
    });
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

    bank_ = addMenu("&Bank");
    borrow_ = bank_->addSubmenu("Borrow");
    for (int i = 0; i < 5; ++i)
        borrow_->addItem(kBorrowCaptions[i], [this, i] { borrowClick(i); });

    autoPlay_ = addMenu("&Auto Play");
    autoSpin_ = autoPlay_->addCheckItem("Auto Spin", false, [] { engine::ToggleAutoSpin(); });

    help_ = addMenu("&Help");
    help_->addItem("About", [this] {
        if (onAbout)
            onAbout();
    });
    help_->addSeparator();
    help_->addItem("Manual", [] { ui::pressF1(); });
    help_->addSeparator();
    help_->addItem("Payoff Chart", [this] {
        if (onPayChart)
            onPayChart();
    });
    help_->addItem("Odds and Returns", [this] {
        if (onOdds)
            onOdds();
    });
    help_->addSeparator();
    help_->addItem("Catalog", [this] {
        if (onCatalog)
            onCatalog();
    });
}

// Menus -----------------------------------------------------------------------

// One checked size; sizes the screen cannot hold are offered greyed.
void SlotsWindow::showZoom(int zoom) {
    size_->checkOnly(zoom - 1);
    for (int z = 1; z <= ui::kMaxZoom; ++z)
        size_->items()[std::size_t(z - 1)]->setEnabled(z <= ui::largestZoom());
}

void SlotsWindow::betAmountClick(int index) {
    if (!engine::SetCoinValue(index))
        return;
    betAmount_->checkOnly(index);
    surface().fill(background());
    RedrawMachine();
}

void SlotsWindow::spinSpeedClick(int index) {
    engine::SetSpinSpeed(index);
    spinSpeed_->checkOnly(index);
}

void SlotsWindow::borrowClick(int index) {
    if (engine::Borrow(index))
        DrawStatusPanel();
}

engine::OptionChoices SlotsWindow::optionChoices() const {
    return {betAmount_->checkedIndex(), bannerMenu_->checkedIndex(), spinSpeed_->checkedIndex()};
}

void SlotsWindow::showOptionChoices(const engine::OptionChoices& choices) {
    betAmount_->checkOnly(choices.coinValue);
    spinSpeed_->checkOnly(choices.spinSpeed);
    bannerClick(choices.banner);
    surface().fill(background());
    RedrawMachine();
}

void SlotsWindow::payLinesClick(int index) {
    if (index < 0 || index > 1)
        return;
    payLines_->checkOnly(index);
    Machine().PayLinesShown = index == 0 ? 1 : 0;
    RedrawMachine();
}

void SlotsWindow::digitColorClick(int index) {
    if (index < 0 || index > 6)
        return;
    digitColors_->checkOnly(index);
    Machine().DigitColor = std::int16_t(index);
    refresh();
}

void SlotsWindow::bannerClick(int index) {
    if (index < 0 || index > 1)
        return;
    if (index == 1) {
        bannerMenu_->items()[0]->setChecked(false);
        banner_->Clear();
    } else {
        bannerMenu_->items()[1]->setChecked(false);
        banner_->timer.setEnabled(true);
    }
    bannerMenu_->items()[index]->setChecked(true);
}

// Keys ----------------------------------------------------------------------------

bool StopAutoSpinKey(int qtKey) {
    if (qtKey != Qt::Key_S || Machine().AutoSpinOn != 1)
        return false;
    engine::SwitchAutoSpinOff();
    return true;
}

void SlotsWindow::onKeyDown(int key) {
    if (StopAutoSpinKey(key))
        return;
    if (auto k = engine::MachineKeyForCode(VirtualKeyOf(key)))
        engine::MachineKeyDown(*k, engine::KeyTarget::MachineWindow, buttons_[2]->isEnabled());
}

void SlotsWindow::onKeyPress(int character) {
    if (character == 13)
        engine::MachineKeyRelease(engine::MachineKey::Enter, engine::KeyTarget::MachineWindow,
                                  buttons_[2]->isEnabled());
}

void SlotsWindow::onKeyUp(int key) {
    if (auto k = engine::MachineKeyForCode(VirtualKeyOf(key)); k && *k != engine::MachineKey::Enter)
        engine::MachineKeyRelease(*k, engine::KeyTarget::MachineWindow, buttons_[2]->isEnabled());
}

bool SlotsWindow::onCloseRequest() {
    // Closing the machine ends the program at once: every other window goes too.
    // In the middle of a spin the animation loop would otherwise play on unseen.
    if (Machine().SpinReady == 0)
        std::exit(0);
    QCoreApplication::exit(0);
    return true;
}

} // namespace display
