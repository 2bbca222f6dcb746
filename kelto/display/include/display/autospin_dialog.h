// Auto Play > Auto Spin Settings: when a chain of automatic spins ends by itself,
// and where the program keeps those limits between runs.
#pragma once

#include "engine/controls.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <array>

class QWidget;

namespace display {

class AutoSpinDialog : public ui::Window {
    Q_OBJECT
  public:
    // The boxes start with the machine's settings now.
    explicit AutoSpinDialog(QWidget* owner = nullptr);
    ui::TextBox* box(engine::AutoSpinField field) const { return boxes_[std::size_t(field)]; }
    ui::Button* okButton() const { return ok_; }
    ui::Button* cancelButton() const { return cancel_; }
    // True once OK has put settings that read into the machine; the close box,
    // Cancel and Escape leave them as they were.
    bool accepted() const { return accepted_; }

  private:
    void okClick();
    std::array<ui::TextBox*, 3> boxes_{};
    ui::Button* ok_ = nullptr;
    ui::Button* cancel_ = nullptr;
    bool accepted_ = false;
};

// Click of Auto Play > Auto Spin Settings: the dialog, and on OK the settings kept
// for the next run. True when the player changed them with OK.
bool autoSpinSettingsClick(QWidget* owner);

// The limits are no part of a saved game: they are the player's, kept beside the
// window places in the program's settings file (see ui::WindowPlaces) under
// "autoSpin/". The Win Stop Value is not kept: switching Auto Spin on asks for it
// afresh. Without a settings file (tests, tools) the two do nothing. A value a
// hand-edited file spoils is read as its default.
void keepAutoSpinSettings();
void restoreAutoSpinSettings();

} // namespace display
