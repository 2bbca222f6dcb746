// The coach's session summary: the hands played, the decisions and the
// mistakes with what they cost, and the player's actual result against the
// expected one. Modal; OK, Enter or Esc closes it.
#pragma once

#include "coach/coach.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <string>
#include <utility>
#include <vector>

namespace qorn {

// The summary's figures, each a name and its value: "Your result", "-12 credits".
std::vector<std::pair<std::string, std::string>> summaryRows(const coach::Summary& summary);
// The same as lines, "Your result: -12 credits", as screen readers hear them;
// and a last line when a hand in play is left out.
std::vector<std::string> summaryLines(const coach::Summary& summary, bool handInPlay);

class SummaryWindow : public ui::Window {
    Q_OBJECT
  public:
    SummaryWindow(const coach::Summary& summary, bool handInPlay, QWidget* owner);

    ui::Label* figures = nullptr;
    ui::TextArea* mistakes = nullptr;
    ui::Button* ok = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace qorn
