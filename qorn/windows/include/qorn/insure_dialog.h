// The insurance dialog: eleven chips, 0 to 10, offered when the dealer shows
// an ace. It closes only on a chip the credits cover.
#pragma once

#include "ui/controls.h"
#include "ui/window.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace qorn {

class Insure : public ui::Window {
    Q_OBJECT
  public:
    // The refusal of a chip the credits do not cover goes to the registered view.
    explicit Insure(QWidget* owner);

    // A click on chip `chip`: accepted chips close the dialog.
    void chipClicked(std::int16_t chip);
    std::int16_t chosenChip() const { return chosen_; }
    // The hint's key asks whether insurance pays: the table answers beside the
    // dialog, and tells the dialog's question the answer for screen readers.
    std::function<void()> onHint;
    void tellHint(const std::string& text);

    ui::Label* question = nullptr;
    std::array<ui::PictureButton*, 11> chips{};

  protected:
    // No control box: only a chip closes the dialog.
    bool onCloseRequest() override { return false; }
    // 0 to 9 and T (ten) click their chips; I asks for the hint.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void describeChip(std::int16_t chip);

    std::int16_t chosen_ = 0;
};

} // namespace qorn
