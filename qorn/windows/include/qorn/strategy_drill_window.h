// The strategy drill's window: a flash hand on the table's blue, the question
// (insurance first with an ace up, then the play), and at once after each answer
// whether it was the best and what every action is worth; the round's score
// under it. Keys: 1 to 4 or Page Up and Page Down choose the kind of hands, H, S,
// D and P answer, Y and N insurance, Enter deals the next hand, Esc ends the round
// (which goes into the player's record). Buttons beside the question and the kinds
// along the top answer the mouse.
#pragma once

#include "house/rules.h"
#include "ui/controls.h"
#include "ui/readout.h"
#include "ui/window.h"

#include <QRect>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// drill/drill.h, kept out of this header: Qt's moc cannot read the C++20 library
// headers it includes.
namespace drill {
class Drill;
enum class Kind;
} // namespace drill

namespace qorn {

inline constexpr int kStrategyDrillHelpTopic = 41017;

class StrategyDrillWindow : public ui::Window {
  public:
    explicit StrategyDrillWindow(const house::Rules& rules);
    ~StrategyDrillWindow() override;

    const drill::Drill& drill() const { return *drill_; }
    // Deals a new hand of `kind` (the hand on show, if unanswered, is not scored).
    void chooseKind(drill::Kind kind);
    // Deals the next hand.
    void nextHand();
    // A key's answer: H, S, D or P to the play, Y or N to insurance.
    void answer(char key);
    // The round into the player's record, once, when anything was answered; the
    // line for the player when something went wrong with the record, else empty.
    std::string endRound();

    // What the window shows, for screen readers.
    ui::Readout* kindReadout = nullptr;
    ui::Readout* handReadout = nullptr;
    ui::Readout* questionReadout = nullptr;
    ui::Readout* verdictReadout = nullptr;
    ui::Readout* scoreReadout = nullptr;

    // The same by the mouse: a button for each answer the question takes (H, S,
    // D, P, Y, N) and Next, shown while they apply; and the kinds clicked.
    static constexpr std::string_view kButtonKeys = "HSDPYN\n";
    std::array<ui::Button*, 7> buttons{};
    QRect kindRect(drill::Kind kind) const;

  protected:
    void onPaint() override;
    void onMouseDown(int buttons, int x, int y) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    struct Shown;
    void tell();
    void showButtons();

    std::unique_ptr<drill::Drill> drill_;
    std::unique_ptr<Shown> shown_;
    std::int64_t began_ = 0;
    bool recorded_ = false;
};

// The open drill, or null.
StrategyDrillWindow* openStrategyDrill();
// As the program ends with the drill open: its round goes into the record, and a
// message about the record to the standard error.
void endStrategyDrillOnExit();

} // namespace qorn
