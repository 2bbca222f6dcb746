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

// The machine window: its controls and keys. Its menus and their handlers are in
// slots_window_menus.cpp, its drawing in slots_window_drawing.cpp, what it does for
// the engine in slots_window_view.cpp.
namespace display {

using engine::machineState;

int virtualKeyOf(int qtKey) {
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
    setBackground(paletteColour(9));
    setBorder(ui::Border::FixedSingle, true);
    setIconPicture(Graphics().icon);
    rememberPlaceAs("machine");
    font = raster::Font{"MS Sans Serif", 9.75, true};
    banner_ = std::make_unique<Banner>(surface());
    banner_->onDrawn = [this] { present(); };
    buildControls();
    buildReadouts();
    buildMenus();
    engine::setMachineView(this);

    // The window's load: a new game and its settings, then the banner and placement.
    engine::machineWindowLoaded();
    Graphics().Banner.fill(background());
    showOptions();
    if (machineState().choices.banner == 0)
        banner_->start(1500);
    else
        banner_->timer.setInterval(80);
    centreOnScreen();
}

SlotsWindow::~SlotsWindow() {
    engine::setMachineView(nullptr);
}

void SlotsWindow::buildControls() {
    auto label = [this](int x, int y, int w, int h, const std::string& text) {
        auto* l = new ui::Label(this, x, y, w, h, text);
        l->setColour(paletteColour(15));
        l->setFont(raster::Font{"MS Sans Serif", 8.25, true});
        l->setWordWrap(false);
        return l;
    };
    labels_[0] = label(3, 75, 97, 25, "To Win Pool:  3");
    labels_[1] = label(3, 154, 94, 25, "For Bonus:  6");
    labels_[2] = label(3, 280, 121, 25, "Win 3 FREE Spins");
    bonusSpin_ = new ui::Label(this, 152, 0, 257, 25, "Bonus Spin");
    bonusSpin_->setFont(raster::Font{"MS Sans Serif", 12, true});
    bonusSpin_->setAlign(ui::Align::Centre);
    bonusSpin_->setColour(paletteColour(12));
    bonusSpin_->hide();
    auto* logo = new ui::PictureBox(this, 3, 312, 107, 118);
    logo->setPicture(Graphics().logo);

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
            engine::machineMouseDown(engine::MachineButton(i), buttons_[i]->isEnabled());
        };
        b->onMouseUp = [this, i](int, int, int) {
            engine::machineMouseUp(engine::MachineButton(i), buttons_[i]->isEnabled());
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

std::string spokenSymbol(int symbol) {
    // "TripleBar" is said "Triple Bar".
    std::string text;
    for (char c : engine::symbolName(symbol)) {
        if (std::isupper(static_cast<unsigned char>(c)) && !text.empty())
            text += ' ';
        text += c;
    }
    return text;
}

std::string spokenWheels() {
    // The symbols as drawn (before the first spin the stops do not say what the wheels
    // show), in reading order: by their places on the machine, top row first.
    std::array<int, engine::kWheelCount> order{};
    for (int w = 0; w < engine::kWheelCount; ++w)
        order[std::size_t(w)] = w;
    std::sort(order.begin(), order.end(), [](int a, int b) {
        return std::pair(engine::wheelY(a), engine::wheelX(a)) <
               std::pair(engine::wheelY(b), engine::wheelX(b));
    });
    std::string text;
    for (int i = 0; i < engine::kWheelCount; ++i) {
        if (i > 0)
            text += i % 3 == 0 ? " / " : ", ";
        text += spokenSymbol(engine::symbolInSight(order[std::size_t(i)]));
    }
    return text;
}

// Keys ----------------------------------------------------------------------------

bool stopAutoSpinKey(int qtKey) {
    if (qtKey != Qt::Key_S || machineState().AutoSpinOn != 1)
        return false;
    engine::switchAutoSpinOff();
    return true;
}

void SlotsWindow::onKeyDown(int key) {
    if (stopAutoSpinKey(key))
        return;
    if (auto k = engine::machineKeyForCode(virtualKeyOf(key)))
        engine::machineKeyDown(*k, engine::KeyTarget::MachineWindow, buttons_[2]->isEnabled());
}

void SlotsWindow::onKeyPress(int character) {
    if (character == 13)
        engine::machineKeyRelease(engine::MachineKey::Enter, engine::KeyTarget::MachineWindow,
                                  buttons_[2]->isEnabled());
}

void SlotsWindow::onKeyUp(int key) {
    if (auto k = engine::machineKeyForCode(virtualKeyOf(key)); k && *k != engine::MachineKey::Enter)
        engine::machineKeyRelease(*k, engine::KeyTarget::MachineWindow, buttons_[2]->isEnabled());
}

bool SlotsWindow::onCloseRequest() {
    // Closing the machine ends the program at once: every other window goes too.
    // In the middle of a spin the animation loop would otherwise play on unseen.
    if (machineState().SpinReady == 0)
        std::exit(0);
    QCoreApplication::exit(0);
    return true;
}

} // namespace display
