// A machine for one run of a played test: start-up state in a program folder of its
// own, the test's sounds, clock and draws in place, the program's menus connected,
// and the window shown at the run's size with the fastest spins; all of it undone
// when the run ends.
#pragma once

#include "app/menus.h"
#include "core/clock.h"
#include "core/files.h"
#include "core/random.h"
#include "core/sound.h"
#include "display/slots_window.h"
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

class PlayedMachine {
  public:
    PlayedMachine(int zoom, core::SoundPlayer& sounds, core::Clock& clock,
                  core::RandomSource& draws) {
        engine::resetMachine();
        core::setProgramFolder(folder_.path().toStdString());
        engine::machineState().AppPath = folder_.path().toStdString();
        core::setSoundPlayer(&sounds);
        core::setClock(&clock);
        core::setRng(&draws);
        machine_ = std::make_unique<display::SlotsWindow>();
        app::connectMenus(*machine_);
        ui::startZoom(QSize(machine_->clientWidth(), machine_->clientHeight()), true);
        ui::setZoom(zoom);
        zoomed_ = ui::zoom() == zoom;
        machine_->show();
        engine::machineState().SpinSpeed = 10;
    }
    // The window goes, and the services are the program's own again.
    ~PlayedMachine() {
        machine_->hide();
        QApplication::processEvents();
        core::setRng(nullptr);
        core::setClock(nullptr);
        core::setSoundPlayer(nullptr);
        core::setProgramFolder("");
    }
    PlayedMachine(const PlayedMachine&) = delete;
    PlayedMachine& operator=(const PlayedMachine&) = delete;

    // Empty when the run can go on; else why not.
    std::string fault() const {
        if (!folder_.isValid())
            return "no folder for the run";
        return zoomed_ ? std::string() : "the test screen has no room for it";
    }
    display::SlotsWindow& window() { return *machine_; }

  private:
    QTemporaryDir folder_;
    std::unique_ptr<display::SlotsWindow> machine_;
    bool zoomed_ = false;
};
