#include "qorn/keys.h"

#include <array>

namespace qorn {

namespace {

template <typename Action> struct Binding {
    Action action;
    int key;
    int alternative; // the keypad's Enter beside Return; 0 for none
    const char* name;
};

// Letters the buttons' words suggest; where two words start alike, the letter
// that stands out: S for Stand, so sPlit, maX bet and soUnd; H for Hit, so hInt;
// C for Credits, so cOach; R for the coach's Report; H, I, S and T taken, so
// historY.
constexpr std::array<Binding<TableKey>, 18> kTableKeys = {{
    {TableKey::Hit, Qt::Key_H, 0, "H"},
    {TableKey::Stand, Qt::Key_S, 0, "S"},
    {TableKey::Double, Qt::Key_D, 0, "D"},
    {TableKey::Split, Qt::Key_P, 0, "P"},
    {TableKey::Deal, Qt::Key_Return, Qt::Key_Enter, "Enter"},
    {TableKey::BetOne, Qt::Key_B, 0, "B"},
    {TableKey::MaxBet, Qt::Key_X, 0, "X"},
    {TableKey::Credits, Qt::Key_C, 0, "C"},
    {TableKey::Mode, Qt::Key_M, 0, "M"},
    {TableKey::Sound, Qt::Key_U, 0, "U"},
    {TableKey::Strategy, Qt::Key_T, 0, "T"},
    {TableKey::Hint, Qt::Key_I, 0, "I"},
    {TableKey::Coach, Qt::Key_O, 0, "O"},
    {TableKey::Summary, Qt::Key_R, 0, "R"},
    {TableKey::History, Qt::Key_Y, 0, "Y"},
    {TableKey::Rules, Qt::Key_L, 0, "L"},
    {TableKey::Count, Qt::Key_K, 0, "K"},
    {TableKey::Quit, Qt::Key_Escape, 0, "Esc"},
}};

constexpr std::array<Binding<OpeningKey>, 9> kOpeningKeys = {{
    {OpeningKey::Start, Qt::Key_Return, Qt::Key_Enter, "Enter"},
    {OpeningKey::Strategy, Qt::Key_T, 0, "T"},
    {OpeningKey::History, Qt::Key_Y, 0, "Y"},
    {OpeningKey::Rules, Qt::Key_R, 0, "R"},
    {OpeningKey::Drill, Qt::Key_D, 0, "D"},
    {OpeningKey::CountDrill, Qt::Key_K, 0, "K"},
    {OpeningKey::About, Qt::Key_A, 0, "A"},
    {OpeningKey::Catalog, Qt::Key_C, 0, "C"},
    {OpeningKey::Quit, Qt::Key_Q, 0, "Q"},
}};

// Shift (capital letters) and the keypad are the same key; Ctrl, Alt and Meta
// make another.
bool plain(Qt::KeyboardModifiers modifiers) {
    return (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

template <typename Action, std::size_t N>
std::optional<Action> find(const std::array<Binding<Action>, N>& keys, int key,
                           Qt::KeyboardModifiers modifiers) {
    if (!plain(modifiers))
        return std::nullopt;
    for (const Binding<Action>& b : keys)
        if (key == b.key || (b.alternative != 0 && key == b.alternative))
            return b.action;
    return std::nullopt;
}

template <typename Action, std::size_t N>
std::string nameIn(const std::array<Binding<Action>, N>& keys, Action action) {
    for (const Binding<Action>& b : keys)
        if (b.action == action)
            return b.name;
    return {};
}

template <typename Action, std::size_t N>
std::vector<Action> actionsOf(const std::array<Binding<Action>, N>& keys) {
    std::vector<Action> actions;
    for (const Binding<Action>& b : keys)
        actions.push_back(b.action);
    return actions;
}

} // namespace

std::vector<TableKey> everyTableKey() {
    return actionsOf(kTableKeys);
}

std::vector<OpeningKey> everyOpeningKey() {
    return actionsOf(kOpeningKeys);
}

std::optional<TableKey> tableKeyFor(int key, Qt::KeyboardModifiers modifiers) {
    return find(kTableKeys, key, modifiers);
}

std::optional<OpeningKey> openingKeyFor(int key, Qt::KeyboardModifiers modifiers) {
    return find(kOpeningKeys, key, modifiers);
}

std::optional<int> chipForKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!plain(modifiers))
        return std::nullopt;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    // T stands for ten as it does on a card index.
    if (key == Qt::Key_T)
        return 10;
    return std::nullopt;
}

bool isHintKey(int key, Qt::KeyboardModifiers modifiers) {
    return tableKeyFor(key, modifiers) == TableKey::Hint;
}

std::string keyName(TableKey key) {
    return nameIn(kTableKeys, key);
}

std::string keyName(OpeningKey key) {
    return nameIn(kOpeningKeys, key);
}

std::string chipKeyName(int chip) {
    return chip == 10 ? "T" : std::to_string(chip);
}

std::string withKey(const std::string& name, const std::string& key) {
    return name + " (" + key + ")";
}

} // namespace qorn
