// A fresh machine window with the program's menus connected, its sounds recorded.
#pragma once

#include "app/menus.h"
#include "core/sound.h"
#include "display/slots_window.h"
#include "engine/cycle.h"

#include <gtest/gtest.h>

#include <memory>

// Each test gets a freshly reset engine and a new machine window with its menus connected. Sounds
// go to sounds_ instead of being played.
class ConnectedMachine : public ::testing::Test {
  protected:
    void SetUp() override {
        // The engine is reset before the window is built, so the window starts from fresh state.
        engine::resetMachine();
        core::setSoundPlayer(&sounds_);
        machine_ = std::make_unique<display::SlotsWindow>();
        app::connectMenus(*machine_);
    }
    void TearDown() override {
        // The window is destroyed before the sound player is unhooked.
        machine_.reset();
        core::setSoundPlayer(nullptr);
    }
    core::RecordingSoundPlayer sounds_;
    std::unique_ptr<display::SlotsWindow> machine_;
};
