// A fresh machine for each display test: start-up state, no sound, a clock
// that only moves when the test says so, and the shared random source restored.
#pragma once

#include "engine/machine_state.h"
#include "ui/clock.h"
#include "ui/random.h"
#include "ui/sound.h"

#include <gtest/gtest.h>

class MachineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetMachine();
        ui::setSoundPlayer(&sounds);
        ui::setClock(&clock);
    }
    void TearDown() override {
        ui::setSoundPlayer(nullptr);
        ui::setClock(nullptr);
        ui::setRng(nullptr);
    }
    ui::RecordingSoundPlayer sounds;
    ui::ManualClock clock;
};
