// The keys of the blackjack windows: one plain key for each button, so that
// the whole game can be played without the mouse. A key presses its button
// (the same handler a click runs), and does nothing while that button is
// hidden or disabled. Keys held with Ctrl, Alt or Meta are left to the window
// (its size keys) and to the desktop.
#pragma once

#include <Qt>
#include <optional>
#include <string>
#include <vector>

namespace qorn {

// The table window's keys, each named after the button it presses.
enum class TableKey {
    Hit,
    Stand,
    Double,
    Split,
    Deal,
    BetOne,
    MaxBet,
    Credits,
    Mode,
    Sound,
    Strategy, // the strategy chart; no button at the table
    Hint,
    Coach,
    Summary, // the coach's session summary; no button
    History, // the session's history; no button
    Rules,   // the Table Rules window; no button
    Count,   // shows or hides the running and true count; no button
    Quit,
};

// The opening screen's keys.
// History shows the last session played; it has no button, nor have the school's
// windows: Table Rules, the strategy drill and the count drill.
enum class OpeningKey { Start, Strategy, History, Rules, Drill, CountDrill, About, Catalog, Quit };

// Every key of each window, in the order the guide lists them.
std::vector<TableKey> everyTableKey();
std::vector<OpeningKey> everyOpeningKey();

std::optional<TableKey> tableKeyFor(int key, Qt::KeyboardModifiers modifiers);
std::optional<OpeningKey> openingKeyFor(int key, Qt::KeyboardModifiers modifiers);
// The insurance chip (0 to 10) a key picks: the digits, and T for ten.
std::optional<int> chipForKey(int key, Qt::KeyboardModifiers modifiers);
// The hint's key, which also asks about insurance in the insurance dialog.
bool isHintKey(int key, Qt::KeyboardModifiers modifiers);

// How each key is written for the player: "H", "Enter", "Esc".
std::string keyName(TableKey key);
std::string keyName(OpeningKey key);
std::string chipKeyName(int chip);

// What a tooltip says: the button's name and its key, "Hit (H)".
std::string withKey(const std::string& name, const std::string& key);

} // namespace qorn
