// What the game needs from the table window. The window implements it with its
// labels, picture buttons, card renderer and sounds and registers itself while
// it exists; tests register a scripted fake.
#pragma once

#include "core/registered_view.h"
#include "rules/layout.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rules {

enum class Readout { CoinsIn, Credits, DealerTotal, PlayerTotal, SecondHandTotal };

// Controls the game shows and hides.
enum class Control {
    Stand,
    Hit,
    DoubleDown,       // the 2-X button
    Split,            // the SPLIT! button
    DealerBusted,     // "Busted" beside the dealer's total
    PlayerBusted,     // "Busted" of the player (first hand after a split)
    SecondHandBusted, // "Busted" of the second split hand
    HandTwoLabel,     // "Hand 2"
    SecondHandTotal,  // the second hand's total readout
};

enum class Sound { Win, Coin, Card };

// What one hand came to, in credits, as it is settled.
struct HandOutcome {
    int wagered = 0;        // the stake with any double or split, and the insurance bet
    int paid = 0;           // what went back on the meter, stakes returned included
    int creditsAfter = 0;   // the meter once the hand is settled
    bool blackjack = false; // paid as a blackjack
    bool doubled = false;
    bool split = false;
    bool insured = false;
    int net() const { return paid - wagered; }
    friend bool operator==(const HandOutcome&, const HandOutcome&) = default;
};

class TableView {
  public:
    virtual ~TableView() = default;
    // Writes a readout's text and repaints that label at once. The text lasts
    // only for the call: the game forms it in a small buffer of its own.
    virtual void setReadout(Readout readout, std::string_view text) = 0;
    virtual void showControl(Control control) = 0;
    virtual void hideControl(Control control) = 0;
    // Moves the left edges of the HIT and STAND buttons.
    virtual void moveHitStand(HitStandX x) = 0;
    // Draws a card face up / a card back with its top-left corner at `at`.
    virtual void drawCard(Place at, std::int16_t card, CardSize size) = 0;
    virtual void drawCardBack(Place at, CardSize size) = 0;
    // Erases every card picture from the table.
    virtual void clearTable() = 0;
    // Repaints the whole table from the state (see tableCards).
    virtual void RepaintTable() = 0;
    // The result message: its text; blinking on (message hidden until the first
    // tick); blinking off with the message hidden.
    virtual void setResultMessage(std::string_view text) = 0;
    virtual void startBlinking() = 0;
    virtual void stopBlinking() = 0;
    // Plays a sound; Card and Coin return only when the sound has ended. The
    // game calls this only while Program.SoundOn = 1.
    virtual void playSound(Sound sound) = 0;
    // Modal message box: OK button, information icon, the given title.
    virtual void showMessage(const std::string& title, const std::string& text) = 0;
    // Runs the modal insurance dialog until a chip is accepted (each click goes
    // through insuranceChipClicked) and returns the accepted chip, 0 to 10.
    virtual std::int16_t runInsuranceDialog() = 0;
    // A hand has been settled (after its payout and the credits readout): for the
    // session's history. Nothing by default.
    virtual void handSettled(const HandOutcome& outcome) { static_cast<void>(outcome); }
};

// A table without a window: nothing is drawn or played, no message is shown
// and the insurance dialog answers chip 0. Stands in while no window is
// registered; simulators and tests build on it.
class SilentTableView : public TableView {
  public:
    void setReadout(Readout, std::string_view) override {}
    void showControl(Control) override {}
    void hideControl(Control) override {}
    void moveHitStand(HitStandX) override {}
    void drawCard(Place, std::int16_t, CardSize) override {}
    void drawCardBack(Place, CardSize) override {}
    void clearTable() override {}
    void RepaintTable() override {}
    void setResultMessage(std::string_view) override {}
    void startBlinking() override {}
    void stopBlinking() override {}
    void playSound(Sound) override {}
    void showMessage(const std::string&, const std::string&) override {}
    std::int16_t runInsuranceDialog() override { return 0; }
};

// The view the game routines talk to: the one registered on this thread, else
// the silent stand-in. Per thread, like the Program and Table records: a
// simulator that plays tables on several threads gives each its own view.
using RegisteredTableView = core::RegisteredView<TableView, SilentTableView>;
inline TableView& tableView() {
    return RegisteredTableView::get();
}
inline void setTableView(TableView* view) { // nullptr restores the stand-in
    RegisteredTableView::set(view);
}

} // namespace rules
