// The blackjack table window: the dealer's and the player's cards drawn on the
// client area at two sizes, the readouts, the blinking result message, eight
// picture buttons down the right side and four action buttons at the bottom.
// The game itself lives in qorn_rules; this window is its TableView and
// registers itself as the rules' view while it exists.
#pragma once

#include "coach/coach.h"
#include "coach/count.h"
#include "qorn/keys.h"
#include "rules/table_view.h"
#include "ui/controls.h"
#include "ui/readout.h"
#include "ui/timer.h"
#include "ui/window.h"

#include <QSize>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace qorn {

// Outer size (frame included) and client size of the table in one card mode.
struct TableSize {
    QSize outer;
    QSize client;
};

// What the window frame adds around the client area: a fixed single border of
// 3 pixels on each side and a 19-pixel caption. The Mode button sets outer sizes.
inline constexpr QSize kFrameAllowance{6, 25};

// The table opens at its form size; the Mode button then switches between these.
TableSize tableSizeAtStart();
TableSize tableSizeOf(rules::CardMode mode);

// The side buttons from top to bottom.
enum SideButton { Quit, Help, Sound, Credits, Mode, DealButton, BetOneButton, MaxBetButton };

// The table's controls. The window owns them (Qt parents); tests and tools that
// press a button or read a label reach them through TableWindow::controls().
struct TableControls {
    std::array<ui::PictureButton*, 8> side{}; // by SideButton
    // The actions under the player's cards.
    ui::PictureButton* stand = nullptr;
    ui::PictureButton* split = nullptr;
    ui::PictureButton* hit = nullptr;
    ui::PictureButton* doubleDown = nullptr;
    ui::Label* coinsIn = nullptr; // "Coins In: 5"
    ui::Label* credits = nullptr; // "Credits: 100"
    ui::Label* dealerName = nullptr;
    ui::Label* playerName = nullptr;
    ui::Label* dealerTotal = nullptr;
    ui::Label* playerTotal = nullptr;
    ui::Label* dealerBusted = nullptr;
    ui::Label* playerBusted = nullptr;
    ui::Label* handTwo = nullptr; // "Hand 2", over the second split hand
    ui::Label* secondTotal = nullptr;
    ui::Label* secondBusted = nullptr;
    ui::Label* result = nullptr; // the blinking result message
    // For screen readers: the result while it blinks (the label is hidden every
    // other half second) and the cards, which are pictures on the surface.
    ui::Readout* resultReadout = nullptr;
    ui::Readout* cardsReadout = nullptr;
    // The coach's controls above the dealer's cards, and its note beside the cards.
    ui::PictureButton* hint = nullptr;
    ui::PictureButton* coach = nullptr;
    ui::Label* coachNote = nullptr;
    // The running and true count along the top edge, while the count is shown.
    ui::Label* count = nullptr;
    // The rules in force, in one line along the bottom edge.
    ui::Label* rulesLine = nullptr;
};

class TableWindow : public ui::Window, public rules::TableView {
    Q_OBJECT
  public:
    TableWindow();
    ~TableWindow() override;

    // Runs when the window has been unloaded (Quit): the opening screen comes back.
    std::function<void()> onUnload;

    // The window's own operations; the game's routines keep their names.
    void ShowDemoHand();
    void ToggleCardMode();
    void ToggleSound();
    void quitTable();
    // Where the frame would put the outer edges: the client plus the frame.
    QSize outerSize() const;
    // The button a key presses.
    ui::PictureButton* buttonFor(TableKey key) const;

    // The coach: the best play for the hand in play (or whether insurance pays)
    // beside the dealer's cards; the switch that notes every play that is not
    // the best; the session's summary.
    void showHint();
    void toggleCoach();
    void showSummary();
    coach::Summary sessionSummary() const;
    // The Hi-Lo running and true count on the table, on or off; kept between runs.
    void switchCount();
    // The count of the cards seen face up since the shoe was shuffled, shown or not.
    const coach::ShoeCount& shoeCount() const { return shoeCount_; }
    // The count's line as the table shows it ("" while it is hidden).
    std::string countText() const;
    // The player chose other rules: they apply at once when no hand is in play,
    // else once it is settled.
    void rulesChanged();
    // What the coach's note shows now, on one line ("" when it is empty).
    std::string coachNote() const;

    // rules::TableView
    void setReadout(rules::Readout readout, std::string_view text) override;
    void showControl(rules::Control control) override;
    void hideControl(rules::Control control) override;
    void moveHitStand(rules::HitStandX x) override;
    void drawCard(rules::Place at, std::int16_t card, rules::CardSize size) override;
    void drawCardBack(rules::Place at, rules::CardSize size) override;
    void clearTable() override;
    void RepaintTable() override;
    void setResultMessage(std::string_view text) override;
    void startBlinking() override;
    void stopBlinking() override;
    void playSound(rules::Sound sound) override;
    void showMessage(const std::string& title, const std::string& text) override;
    std::int16_t runInsuranceDialog() override;
    void handSettled(const rules::HandOutcome& outcome) override;

    const TableControls& controls() const { return controls_; }
    // The demo hand's timer (once, after opening) and the result's blinking.
    ui::Timer& demoTimer() { return demoTimer_; }
    ui::Timer& blinkTimer() { return blinkTimer_; }

  protected:
    void onPaint() override;
    void onMouseDown(int buttons, int x, int y) override;
    bool onCloseRequest() override;
    void onHidden() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void buildControls();
    // Runs a game operation of a button, then tells screen readers the table as
    // it is left (the operation may change it after its last drawing).
    void play(void (*operation)());
    void describeControls();
    // Brings what screen readers are told up to date with the table.
    void tellReadouts();
    void placeReadouts();
    void buildCoach();
    void placeCoach();
    // Sizes the note to its text and puts it where no card on the table lies.
    void placeCoachNote();
    void showCoachSwitch();
    // Runs a player's action through the coach: the decision is noted (and a
    // mistake told when the coach is on) before the action plays.
    void decide(ev::Action chosen, void (*operation)());
    // A decision the coach judged goes into the session's history while the coach is on.
    void noteJudged(const std::optional<coach::Mistake>& mistake);
    void setCoachNote(const std::vector<std::string>& lines, const std::string& spoken);
    coach::Offered offeredNow() const;
    // The best play for the cards of the shoe not yet seen; none without a decision.
    std::optional<coach::ShoePlay> shoePlayNow();
    // The lowest client row the coach's note may take beside the dealer's cards.
    int coachNoteBottom() const;
    void placeForMode();
    void pressF1();
    QWidget* widgetOf(rules::Control control) const;
    void PlayCardSound();
    // Counts the cards dealt face up on the table and shows the count when it is on.
    void showCount();

    TableControls controls_;
    ui::Timer demoTimer_;
    ui::Timer blinkTimer_;
    bool unloaded_ = false;
    bool rulesPending_ = false; // chosen during a hand: they apply once it is settled
    void applyRules();
    void showRulesLine();
    void placeRulesLine();
    bool holeShown_ = false; // the hole card has been drawn face up in this hand
    std::unique_ptr<coach::Coach> coach_;
    int sessionStart_ = 0; // credits when the table opened
    int topUps_ = 0;       // credits the Credits button added since
    int pendingStake_ = 0; // first bet of the hand in play, until it is settled
    coach::ShoeCount shoeCount_;
};

} // namespace qorn
