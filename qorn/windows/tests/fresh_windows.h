// The table window and the opening screen on fresh program and table state, as the
// program opens them, with no sound and every message box answered.
#pragma once

#include "modal_helper.h"
#include "qorn/opening_window.h"
#include "qorn/program.h"
#include "qorn/table_window.h"
#include "rules/state.h"

#include <gtest/gtest.h>

#include <memory>

namespace qorn::testing {

class FreshTable : public ::testing::Test {
  protected:
    void SetUp() override {
        rules::resetProgramState();
        rules::resetTableState();
        startUp();
        table_ = std::make_unique<TableWindow>();
    }
    void TearDown() override { table_.reset(); }

    std::unique_ptr<TableWindow> table_;
};

class FreshOpening : public ::testing::Test {
  protected:
    void SetUp() override {
        rules::resetProgramState();
        rules::resetTableState();
        startUp();
        opening_ = std::make_unique<Opening>();
        opening_->show();
    }
    void TearDown() override { opening_.reset(); }

    QuietProgram quiet_;
    ModalAnswerer modals_;
    std::unique_ptr<Opening> opening_;
};

} // namespace qorn::testing
