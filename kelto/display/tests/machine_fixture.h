// A fresh machine for each display test: start-up state in an empty program folder
// of its own (so no test reads or writes files elsewhere), no sound, a clock that
// only moves when the test says so, and every shared service restored afterwards.
#pragma once

#include "engine/machine_state.h"
#include "ui/clock.h"
#include "ui/files.h"
#include "ui/random.h"
#include "ui/sound.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class MachineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::ResetMachine();
        ASSERT_TRUE(folder.isValid());
        ui::setProgramFolder(folder.path().toStdString());
        engine::Machine().AppPath = folder.path().toStdString();
        ui::setSoundPlayer(&sounds);
        ui::setClock(&clock);
    }
    void TearDown() override {
        ui::setSoundPlayer(nullptr);
        ui::setClock(nullptr);
        ui::setRng(nullptr);
        ui::setProgramFolder("");
    }
    QTemporaryDir folder;
    ui::RecordingSoundPlayer sounds;
    ui::ManualClock clock;
};
