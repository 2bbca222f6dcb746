// The table window without the mouse and without sight: a key for every
// button, tooltips that give the keys, and names for screen readers.
#include "qorn/table_window.h"

#include "access.h"
#include "qorn/strategy_window.h"
#include "qorn/table_text.h"
#include "rules/state.h"
#include "table_places.h"

#include <QKeyEvent>

namespace qorn {

ui::PictureButton* ZUNO::buttonFor(TableKey key) const {
    switch (key) {
    case TableKey::Hit:
        return Image3;
    case TableKey::Stand:
        return Image1;
    case TableKey::Double:
        return Image4;
    case TableKey::Split:
        return Image2;
    case TableKey::Deal:
        return Side[DealButton];
    case TableKey::BetOne:
        return Side[BetOneButton];
    case TableKey::MaxBet:
        return Side[MaxBetButton];
    case TableKey::Credits:
        return Side[Credits];
    case TableKey::Mode:
        return Side[Mode];
    case TableKey::Sound:
        return Side[Sound];
    case TableKey::Quit:
        return Side[Quit];
    case TableKey::Hint:
        return HintButton;
    case TableKey::Coach:
        return CoachButton;
    case TableKey::Strategy:
    case TableKey::Summary:
        break; // keys only: the table has no room for more buttons
    }
    return nullptr;
}

void ZUNO::play(void (*operation)()) {
    operation();
    tellReadouts();
}

void ZUNO::keyPressEvent(QKeyEvent* e) {
    const std::optional<TableKey> key = tableKeyFor(e->key(), e->modifiers());
    if (!key) {
        ui::Window::keyPressEvent(e); // F1 and the window's own keys
        return;
    }
    e->accept();
    // A key held down repeats: one press is one hit, never a run of them.
    if (e->isAutoRepeat())
        return;
    if (*key == TableKey::Strategy)
        showStrategy(this);
    else if (*key == TableKey::Summary)
        showSummary();
    else
        pressButton(buttonFor(*key));
}

void ZUNO::describeControls() {
    struct Described {
        TableKey key;
        const char* name;
        const char* purpose;
    };
    const Described buttons[] = {
        {TableKey::Hit, "Hit", "Takes another card."},
        {TableKey::Stand, "Stand", "Keeps this hand; the dealer plays when every hand stands."},
        {TableKey::Double, "Double down",
         "Doubles the bet on a first-two-card 9, 10 or 11 for exactly one more card."},
        {TableKey::Split, "Split", "Splits the pair into two hands, each with the first bet."},
        {TableKey::Deal, "Deal", "Deals a hand with the coins bet, or with the last bet again."},
        {TableKey::BetOne, "Bet $1",
         "Adds one coin to the bet, up to 10; when no coin can be added it deals."},
        {TableKey::MaxBet, "Max Bet", "Bets 10 coins and deals."},
        {TableKey::Credits, "Credits", "Adds 100 credits to the meter."},
        {TableKey::Mode, "Mode", "Switches between small and large cards."},
        {TableKey::Sound, "Sound", "Switches the sounds off or on."},
        {TableKey::Quit, "Quit",
         "Leaves the table for the opening screen; a hand in play is lost."},
        {TableKey::Hint, "Hint",
         "Tells the best play for the hand in play and what every play is worth, or whether "
         "insurance pays."},
        {TableKey::Coach, "Coach",
         "Switches the coach on or off: when on, every play that is not the best is noted "
         "with what it cost. R shows the session summary."},
    };
    for (const Described& b : buttons)
        describeButton(buttonFor(b.key), b.name, keyName(b.key), b.purpose);
    describeButton(Side[Help], "Help", "F1", "Opens the player's guide at the rules.");

    // The words that say which hand a label belongs to, where the label alone
    // says only "Busted".
    Label6->setAccessibleName("Dealer busted");
    Label7->setAccessibleName("Player busted");
    Label10->setAccessibleName("Hand 2 busted");
    CoachNote->setAccessibleDescription("The coach's note");
    // The keys that have no button of their own.
    setAccessibleDescription(QString::fromStdString(
        "Keys: " + keyName(TableKey::Strategy) + " the strategy chart, " +
        keyName(TableKey::Summary) + " the coach's session summary, F1 help."));

    // The result is read from its readout, which keeps it through the blink.
    // The blinking label has a name of its own, so that neither its words nor
    // its showing and hiding tell the result a second time.
    Mess->setAccessibleName("Result message");
    Mess->setAccessibleDescription("Blinks on the table; its words are read in Result.");
    ResultReadout = new ui::Readout(this, 0, 0, 1, 1, "Result");
    CardsReadout = new ui::Readout(this, 0, 0, 1, 1, "Cards");
    placeReadouts();
    tellReadouts();
}

void ZUNO::placeReadouts() {
    ResultReadout->setGeometry(Mess->geometry());
    // Over the cards of both hands, left of the side buttons.
    const rules::CardLayout& l = rules::Table.Layout;
    const ModePlaces& p = placesOf(l.LargeMode);
    CardsReadout->setGeometry(l.DealerX, l.DealerY, p.sideLeft - 8 - l.DealerX,
                              p.actionTop - l.DealerY);
}

void ZUNO::tellReadouts() {
    // A total alone reads "17": its name says whose it is.
    const bool split = rules::Table.SplitMode == 1;
    const std::pair<ui::Label*, const char*> totals[] = {
        {Label4, "Dealer's total"},
        {Label5, split ? "Hand 1 total" : "Player's total"},
        {Label9, "Hand 2 total"}};
    // Told only when it changes: every name given is read out again.
    for (const auto& [label, name] : totals)
        if (const QString said = QString(name) + ": " + label->QLabel::text();
            label->accessibleName() != said)
            label->setAccessibleName(said);
    ResultReadout->setValue(Timer2.isEnabled() ? Mess->text() : std::string());
    CardsReadout->setValue(describeTable(rules::Table, holeShown_));
}

} // namespace qorn
