// The table window without the mouse and without sight: a key for every
// button, tooltips that give the keys, and names for screen readers.
#include "qorn/table_window.h"

#include "access.h"
#include "qorn/history_window.h"
#include "qorn/school.h"
#include "qorn/strategy_window.h"
#include "qorn/table_text.h"
#include "rules/state.h"
#include "table_places.h"

#include <QKeyEvent>

namespace qorn {

ui::PictureButton* TableWindow::buttonFor(TableKey key) const {
    switch (key) {
    case TableKey::Hit:
        return controls_.hit;
    case TableKey::Stand:
        return controls_.stand;
    case TableKey::Double:
        return controls_.doubleDown;
    case TableKey::Split:
        return controls_.split;
    case TableKey::Deal:
        return controls_.side[DealButton];
    case TableKey::BetOne:
        return controls_.side[BetOneButton];
    case TableKey::MaxBet:
        return controls_.side[MaxBetButton];
    case TableKey::Credits:
        return controls_.side[Credits];
    case TableKey::Mode:
        return controls_.side[Mode];
    case TableKey::Sound:
        return controls_.side[Sound];
    case TableKey::Quit:
        return controls_.side[Quit];
    case TableKey::Hint:
        return controls_.hint;
    case TableKey::Coach:
        return controls_.coach;
    case TableKey::Strategy:
    case TableKey::Summary:
    case TableKey::History:
    case TableKey::Rules:
    case TableKey::Count:
        break; // keys only: the table has no room for more buttons
    }
    return nullptr;
}

void TableWindow::play(void (*operation)()) {
    operation();
    if (rulesPending_ && rules::Table.HandActive == 0)
        applyRules();
    tellReadouts();
}

void TableWindow::keyPressEvent(QKeyEvent* e) {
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
    else if (*key == TableKey::History)
        showHistory(this);
    else if (*key == TableKey::Rules)
        showTableRules(this, this);
    else if (*key == TableKey::Count)
        switchCount();
    else
        pressButton(buttonFor(*key));
}

void TableWindow::describeControls() {
    struct Described {
        TableKey key;
        const char* name;
        const char* purpose;
    };
    const Described buttons[] = {
        {TableKey::Hit, "Hit", "Takes another card."},
        {TableKey::Stand, "Stand", "Keeps this hand; the dealer plays when every hand stands."},
        {TableKey::Double, "Double down",
         "Doubles the bet for exactly one more card, on the first two cards the table's rules "
         "allow."},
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
    describeButton(controls_.side[Help], "Help", "F1", "Opens the player's guide at the rules.");

    // The words that say which hand a label belongs to, where the label alone
    // says only "Busted".
    controls_.dealerBusted->setAccessibleName("Dealer busted");
    controls_.playerBusted->setAccessibleName("Player busted");
    controls_.secondBusted->setAccessibleName("Hand 2 busted");
    controls_.coachNote->setAccessibleDescription("The coach's note");
    // The keys that have no button of their own.
    setAccessibleDescription(QString::fromStdString(
        "Keys: " + keyName(TableKey::Strategy) + " the strategy chart, " +
        keyName(TableKey::Summary) + " the coach's session summary, " + keyName(TableKey::History) +
        " the session's history, " + keyName(TableKey::Rules) + " the table's rules, " +
        keyName(TableKey::Count) + " the count on or off, F1 help."));

    // The result is read from its readout, which keeps it through the blink.
    // The blinking label has a name of its own, so that neither its words nor
    // its showing and hiding tell the result a second time.
    controls_.result->setAccessibleName("Result message");
    controls_.result->setAccessibleDescription(
        "Blinks on the table; its words are read in Result.");
    controls_.resultReadout = new ui::Readout(this, 0, 0, 1, 1, "Result");
    controls_.cardsReadout = new ui::Readout(this, 0, 0, 1, 1, "Cards");
    placeReadouts();
    tellReadouts();
}

void TableWindow::placeReadouts() {
    controls_.resultReadout->setGeometry(controls_.result->geometry());
    // Over the cards of both hands, left of the side buttons.
    const rules::CardLayout& l = rules::Table.layout;
    const ModePlaces& p = placesOf(l.LargeMode);
    controls_.cardsReadout->setGeometry(l.DealerX, l.DealerY, p.sideLeft - 8 - l.DealerX,
                                        p.actionTop - l.DealerY);
}

void TableWindow::tellReadouts() {
    // A total alone reads "17": its name says whose it is.
    const bool split = rules::Table.SplitMode == 1;
    const std::pair<ui::Label*, const char*> totals[] = {
        {controls_.dealerTotal, "Dealer's total"},
        {controls_.playerTotal, split ? "Hand 1 total" : "Player's total"},
        {controls_.secondTotal, "Hand 2 total"}};
    // Told only when it changes: every name given is read out again.
    for (const auto& [label, name] : totals)
        if (const QString said = QString(name) + ": " + label->QLabel::text();
            label->accessibleName() != said)
            label->setAccessibleName(said);
    controls_.resultReadout->setValue(blinkTimer_.isEnabled() ? controls_.result->text()
                                                              : std::string());
    controls_.cardsReadout->setValue(describeTable(rules::Table, holeShown_));
    showCount();
}

} // namespace qorn
