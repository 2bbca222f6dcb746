// The Payoff Chart: every winning line with its multiplier, read from the live
// pay tables, and a note on wild stars and the bonus pool.
#pragma once

#include "ui/controls.h"
#include "ui/window.h"

#include <string>

namespace display {

class PayChartWindow : public ui::Window {
    Q_OBJECT
  public:
    explicit PayChartWindow(QWidget* owner = nullptr);
    ui::Button* closeButton() const { return close_; }
    ui::Label* noteLabel() const { return note_; }

  protected:
    void onPaint() override;
    void onKeyPress(int character) override;
    bool onCloseRequest() override { return false; } // no close box: "Close" or Enter

  private:
    ui::Button* close_ = nullptr;
    ui::Label* note_ = nullptr;
};

// Help > Payoff Chart: shows the chart modally and destroys it when it is closed.
void showPayChart(QWidget* owner);

// A caption with access-key markers as rich text: "&3" becomes an underlined 3,
// "&&" a plain ampersand; blanks are kept as typed.
std::string accessKeyMarkup(const std::string& caption);

} // namespace display
