// A fresh machine for each display test: start-up state in an empty program folder
// of its own (so no test reads or writes files elsewhere), no sound, a clock that
// only moves when the test says so, and every shared service restored afterwards.
#pragma once

#include "core/clock.h"
#include "core/files.h"
#include "core/random.h"
#include "core/sound.h"
#include "engine/machine_state.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class MachineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::ResetMachine();
        ASSERT_TRUE(folder.isValid());
        core::setProgramFolder(folder.path().toStdString());
        engine::Machine().AppPath = folder.path().toStdString();
        core::setSoundPlayer(&sounds);
        core::setClock(&clock);
    }
    void TearDown() override {
        core::setSoundPlayer(nullptr);
        core::setClock(nullptr);
        core::setRng(nullptr);
        core::setProgramFolder("");
    }
    QTemporaryDir folder;
    core::RecordingSoundPlayer sounds;
    core::ManualClock clock;
};
