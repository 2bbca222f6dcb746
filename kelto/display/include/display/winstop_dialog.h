// The Win Stop Value dialog opened when Auto Spin is switched on.
#pragma once

#include "ui/controls.h"
#include "ui/window.h"

namespace display {

class WinStopDialog : public ui::Window {
    Q_OBJECT
  public:
    explicit WinStopDialog(QWidget* owner = nullptr);
    // The text typed into the box.
    std::string text() const { return box_->text(); }
    ui::TextBox* box() const { return box_; }
    ui::Button* okButton() const { return ok_; }

  protected:
    bool onCloseRequest() override { return false; } // no close box: OK answers

  private:
    ui::TextBox* box_ = nullptr;
    ui::Button* ok_ = nullptr;
};

} // namespace display
