// The count drill: cards from a shuffled deck shown one, two or three at a
// time at the player's pace, then the running count typed and judged. Keys:
// Enter starts a run and answers, 1 to 3 the cards shown together, Up and Down
// the pace, Esc closes. The round goes into the player's record as it closes.
#pragma once

#include "coach/count_drill.h"
#include "record/session.h"
#include "ui/controls.h"
#include "ui/readout.h"
#include "ui/timer.h"
#include "ui/window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qorn {

inline constexpr int kCountDrillHelpTopic = 41018;

// A drill round as the record keeps it: questions asked, right answers, and
// the seconds from `began` to `ended`. Nothing to keep (nullopt) when no
// question was answered.
std::optional<record::Session> countDrillSession(const coach::CountDrill& drill, std::int64_t began,
                                                 std::int64_t ended);

class CountDrillWindow : public ui::Window {
    Q_OBJECT
  public:
    CountDrillWindow();

    const coach::CountDrill& drill() const { return drill_; }
    // The line under the cards, as shown and as screen readers hear it.
    std::string prompt() const { return prompt_; }
    // What the player has typed as the answer so far.
    const std::string& typed() const { return typed_; }
    // Shows the next cards while a run goes on.
    ui::Timer& paceTimer() { return pace_; }

    ui::Label* settings = nullptr; // cards at a time and pace
    ui::Label* promptLine = nullptr;
    ui::Label* score = nullptr;
    ui::Readout* cardsReadout = nullptr; // the cards shown, in words

  protected:
    void onPaint() override;
    void onHidden() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void startRun();
    void showNextCards();
    void typeKey(int key);
    void answer();
    void tellSettings();
    void tellScore();
    void setPrompt(const std::string& text);

    coach::CountDrill drill_;
    std::vector<std::int16_t> showing_;
    std::string typed_;
    std::string prompt_;
    ui::Timer pace_;
    std::int64_t began_ = 0;
    bool recorded_ = false;
};

// The drill window open now, if any.
CountDrillWindow* openCountDrill();

} // namespace qorn
