// A table window on fresh program and table state, as the program opens it.
#pragma once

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

} // namespace qorn::testing
