// A fresh machine for each display test: start-up state in an empty program folder
// of its own (so no test reads or writes files elsewhere), no sound, a clock that
// only moves when the test says so, and every shared service restored afterwards.
#pragma once

#include "core/clock.h"
#include "core/files.h"
#include "core/random.h"
#include "core/sound.h"
#include "engine/machine_state.h"
#include "ui/zoom.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class MachineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::resetMachine();
        ASSERT_TRUE(folder_.isValid());
        core::setProgramFolder(folder_.path().toStdString());
        engine::machineState().AppPath = folder_.path().toStdString();
        core::setSoundPlayer(&sounds_);
        core::setClock(&clock_);
    }
    void TearDown() override {
        core::setSoundPlayer(nullptr);
        core::setClock(nullptr);
        core::setRng(nullptr);
        core::setProgramFolder("");
    }
    QTemporaryDir folder_;
    core::RecordingSoundPlayer sounds_;
    core::ManualClock clock_;
};

// The same, for tests that show windows at several sizes: the zoom starts at 1x and
// every size fits the test screen; it is back at 1x afterwards.
class ZoomedMachineFixture : public MachineFixture {
  protected:
    void SetUp() override {
        MachineFixture::SetUp();
        ui::startZoom(QSize(100, 60), false);
        ui::setZoom(1);
    }
    void TearDown() override {
        ui::setZoom(1);
        MachineFixture::TearDown();
    }
};
