// The keys of the table, the insurance dialog and the opening screen, pressed
// through the real windows: a key does what a click on its button does in the
// same state, and nothing while that button is hidden.
#include "fake_table.h"
#include "fresh_windows.h"
#include "modal_helper.h"

#include "qorn/keys.h"
#include "qorn/opening_window.h"
#include "qorn/preferences.h"
#include "qorn/program.h"
#include "qorn/table_window.h"
#include "rules/state.h"

#include "ui/help.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace qorn::testing {
namespace {

using rules::Program;
using rules::Table;

// What a key or a click changed: the game's state, the window and what it said.
struct Outcome {
    // Copied from the rules' Program and Table globals after each run; together with the card
    // arrays, the counts and the shoe position show whether any card was drawn.
    std::int16_t credits, coinsIn, lastBet, handActive, splitMode, splitHand, largeMode, soundOn;
    std::int16_t shoePosition, playerCount, dealerCount;
    std::array<std::int16_t, 11> player, dealer;
    bool tableShown;
    std::array<bool, 4> actionsShown; // STAND, SPLIT, HIT, 2-X
    std::string result;
    std::vector<std::string> messages;
    bool coach;
    std::string coachNote;
    // Defaulted equality compares every field, so one extra message or one button shown
    // differently makes two outcomes unequal.
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Prints only part of the fields for gtest's failure output: outcomes that differ only in cards,
// last bet, buttons shown or the coach print alike.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    out << "credits " << o.credits << ", coins in " << o.coinsIn << ", hand active " << o.handActive
        << ", split " << o.splitMode << "/" << o.splitHand << ", large " << o.largeMode
        << ", sound " << o.soundOn << ", shoe at " << o.shoePosition << ", player cards "
        << o.playerCount << ", dealer cards " << o.dealerCount << ", table shown " << o.tableShown
        << ", result \"" << o.result << "\", messages";
    for (const std::string& m : o.messages)
        out << " \"" << m << "\"";
    return out;
}

// Nothing gives the baseline that each key is judged against.
enum class How { Key, Click, Nothing };

// One row of the parameterised test; `name` also becomes the test's name, so it may hold only
// letters, digits and underscores.
struct KeyRow {
    const char* name;
    const char* shoe; // stacked cards
    int coins;        // bet with Bet $1 before the key
    bool dealt;       // the hand is dealt before the key
    int key;          // Qt key
    Qt::KeyboardModifiers modifiers;
    bool acts; // false: the key must change nothing
};

// Lets gtest show a row by its name instead of its bytes.
void PrintTo(const KeyRow& row, std::ostream* out) {
    *out << row.name;
}

// A table in the row's state, then the key, the button's click, or neither.
class TableKeys : public ::testing::TestWithParam<KeyRow> {
  protected:
    // Each run resets the program and table state and builds its own window, so the three runs of
    // a row start from the same cards and credits.
    Outcome run(How how) {
        const KeyRow& row = GetParam();
        QuietProgram quiet;
        ModalAnswerer modals;
        rules::resetProgramState();
        rules::resetTableState();
        startUp();
        setCoachOn(false);
        auto table = std::make_unique<TableWindow>();
        // The demo hand would lay its cards whenever a run takes half a second.
        table->demoTimer().setEnabled(false);
        rules::testing::stackShoe(row.shoe);
        for (int i = 0; i < row.coins; ++i)
            click(*table, table->controls().side[BetOneButton]);
        if (row.dealt)
            click(*table, table->controls().side[DealButton]);
        // Messages from betting and dealing are dropped, so the outcome holds only what the key or
        // the click said.
        modals.messages.clear();
        if (how == How::Key) {
            pressKey(*table, row.key, row.modifiers);
        } else if (how == How::Click) {
            // The button is looked up without modifiers, so shift_B and keypad_Enter are compared
            // with a plain click on the button for B and for Enter.
            const std::optional<TableKey> key = tableKeyFor(row.key, Qt::NoModifier);
            // Only acting rows get here, as rows that must change nothing never run a click.
            EXPECT_TRUE(key.has_value()) << "a row of a key without a button";
            if (key)
                click(*table, table->buttonFor(*key));
        }
        // Posted events are handled before the state is read, such as those left by a key that
        // closes the table.
        QApplication::processEvents();
        // Built in the order of Outcome's fields; a new field needs its value here at the same
        // place.
        Outcome o{Program.Credits,
                  Table.CoinsIn,
                  Table.LastBet,
                  Table.HandActive,
                  Table.SplitMode,
                  Table.SplitHand,
                  Table.layout.LargeMode,
                  Program.SoundOn,
                  Table.ShoePosition,
                  Table.PlayerCardCount,
                  Table.DealerCardCount,
                  Table.PlayerCards,
                  Table.DealerCards,
                  table->isVisible(),
                  {table->controls().stand->isVisible(), table->controls().split->isVisible(),
                   table->controls().hit->isVisible(), table->controls().doubleDown->isVisible()},
                  table->controls().result->text(),
                  {},
                  coachOn(),
                  table->coachNote()};
        for (const auto& m : modals.messages)
            o.messages.push_back(m.text);
        return o;
    }
};

// Three separate runs from the same start: an acting key must match its click and differ from
// nothing, and any other key must leave everything, messages included, as doing nothing does.
TEST_P(TableKeys, AKeyDoesWhatAClickOnItsButtonDoes) {
    const Outcome untouched = run(How::Nothing);
    const Outcome byKey = run(How::Key);
    if (GetParam().acts) {
        EXPECT_EQ(byKey, run(How::Click));
        EXPECT_NE(byKey, untouched) << "the key did nothing";
    } else {
        EXPECT_EQ(byKey, untouched) << "the key acted";
    }
}

// 9 against a 7 showing, with 2-X offered; the dealer then draws to 17.
constexpr const char* kNine = "5H 7D 4C 9S 2C 3C TD 9D";
// A pair of eights against 17.
constexpr const char* kEights = "8H TC 8D 7S 3C 2C 9H 4D";
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

// A row acts when anything in Outcome changes: Enter_without_a_bet_asks_for_one acts only by the
// message it brings, and D_on_sixteen must change nothing because the eights make 16, where 2-X is
// not shown.
const KeyRow kRows[] = {
    // Betting: the side buttons act, the hidden action buttons do not.
    {"B_bets_a_coin", kNine, 0, false, Qt::Key_B, kNone, true},
    {"shift_B_bets_a_coin", kNine, 0, false, Qt::Key_B, Qt::ShiftModifier, true},
    {"B_at_ten_coins_deals", kNine, 10, false, Qt::Key_B, kNone, true},
    {"X_bets_ten_and_deals", kNine, 0, false, Qt::Key_X, kNone, true},
    {"Enter_deals", kNine, 3, false, Qt::Key_Return, kNone, true},
    {"keypad_Enter_deals", kNine, 3, false, Qt::Key_Enter, Qt::KeypadModifier, true},
    {"Enter_without_a_bet_asks_for_one", kNine, 0, false, Qt::Key_Return, kNone, true},
    {"C_adds_credits", kNine, 0, false, Qt::Key_C, kNone, true},
    {"M_switches_to_large_cards", kNine, 0, false, Qt::Key_M, kNone, true},
    {"U_switches_the_sound_off", kNine, 0, false, Qt::Key_U, kNone, true},
    {"Esc_leaves_the_table", kNine, 0, false, Qt::Key_Escape, kNone, true},
    {"H_without_a_hand", kNine, 2, false, Qt::Key_H, kNone, false},
    {"S_without_a_hand", kNine, 2, false, Qt::Key_S, kNone, false},
    {"D_without_a_hand", kNine, 2, false, Qt::Key_D, kNone, false},
    {"P_without_a_hand", kNine, 2, false, Qt::Key_P, kNone, false},
    // A hand in play: the offered actions act, the betting keys do nothing.
    {"H_hits", kNine, 2, true, Qt::Key_H, kNone, true},
    {"S_stands", kNine, 2, true, Qt::Key_S, kNone, true},
    {"D_doubles_on_nine", kNine, 2, true, Qt::Key_D, kNone, true},
    {"P_without_a_pair", kNine, 2, true, Qt::Key_P, kNone, false},
    {"P_splits_eights", kEights, 2, true, Qt::Key_P, kNone, true},
    {"D_on_sixteen", kEights, 2, true, Qt::Key_D, kNone, false},
    {"B_during_a_hand", kNine, 2, true, Qt::Key_B, kNone, false},
    {"X_during_a_hand", kNine, 2, true, Qt::Key_X, kNone, false},
    {"Enter_during_a_hand", kNine, 2, true, Qt::Key_Return, kNone, false},
    {"C_during_a_hand", kNine, 2, true, Qt::Key_C, kNone, true},
    {"M_during_a_hand", kNine, 2, true, Qt::Key_M, kNone, true},
    {"Esc_abandons_the_hand", kNine, 2, true, Qt::Key_Escape, kNone, true},
    // The coach's buttons work in both states.
    {"I_hints_the_hand", kNine, 2, true, Qt::Key_I, kNone, true},
    {"I_without_a_hand", kNine, 2, false, Qt::Key_I, kNone, true},
    {"O_switches_the_coach_on", kNine, 2, true, Qt::Key_O, kNone, true},
    // Keys held with Ctrl, Alt or Meta belong to the window and the desktop.
    {"ctrl_H", kNine, 2, true, Qt::Key_H, Qt::ControlModifier, false},
    {"alt_S", kNine, 2, true, Qt::Key_S, Qt::AltModifier, false},
    {"meta_B", kNine, 0, false, Qt::Key_B, Qt::MetaModifier, false},
    {"ctrl_Enter", kNine, 3, false, Qt::Key_Return, Qt::ControlModifier, false},
};

// Each row's name ends the test's name, as in
// States/TableKeys.AKeyDoesWhatAClickOnItsButtonDoes/B_bets_a_coin.
INSTANTIATE_TEST_SUITE_P(States, TableKeys, ::testing::ValuesIn(kRows),
                         [](const auto& row) { return std::string(row.param.name); });

class KeysAtTheTable : public FreshTable {
  protected:
    void deal(const std::string& shoe, int coins) { dealByKeys(*table_, shoe, coins); }

    QuietProgram quiet_;
    ModalAnswerer modals_;
};

// One plain press and three presses marked as auto-repeats give exactly one hit: from 2H and 3C
// the hand ends with 3 cards, where acting on every repeat would give 6.
TEST_F(KeysAtTheTable, AHeldKeyHitsOnceNotOncePerRepeat) {
    deal("2H 7D 3C 9S 2C 2D 2S 3D", 2); // 5: room for many hits
    QKeyEvent first(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, "h");
    QApplication::sendEvent(table_.get(), &first);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, "h", true);
        QApplication::sendEvent(table_.get(), &repeat);
    }
    EXPECT_EQ(Table.PlayerCardCount, 3);
}

// The stake doubles to 4 coins on the split and stays 4 when D is refused; hand one ends on 20 and
// hand two on 14, so against 17 the result names a win, then a loss.
TEST_F(KeysAtTheTable, ASplitHandIsPlayedToTheEndByKeys) {
    deal("8H TC 8D 7S 3C 2C 9H 4D", 2); // eights against 17
    pressKey(*table_, Qt::Key_P);
    ASSERT_EQ(Table.SplitMode, 1);
    pressKey(*table_, Qt::Key_H); // 8 3 9 = 20
    pressKey(*table_, Qt::Key_S);
    EXPECT_EQ(Table.SplitHand, 2);
    pressKey(*table_, Qt::Key_D); // no double after a split
    EXPECT_EQ(Table.CoinsIn, 4);
    pressKey(*table_, Qt::Key_H); // 8 2 4 = 14
    pressKey(*table_, Qt::Key_S);
    EXPECT_EQ(Table.HandActive, 0);
    EXPECT_EQ(table_->controls().result->text(), "You Won! / You Lost");
}

struct ChipRow {
    const char* name;
    std::vector<ModalAnswerer::Key> keys;
    int credits; // after the insurance, before the hand goes on
};

void PrintTo(const ChipRow& row, std::ostream* out) {
    *out << row.name;
}

class InsuranceKeys : public ::testing::TestWithParam<ChipRow> {};

// The dialog gets the row's keys one at a time while it stays open; a scripted chip is clicked
// only when the keys run out, so chipsClicked at 0 shows that a key closed it.
TEST_P(InsuranceKeys, DigitsAndTPickTheirChips) {
    QuietProgram quiet;
    ModalAnswerer modals;
    rules::resetProgramState();
    rules::resetTableState();
    startUp();
    // 12 credits less the one-coin bet leave 11 for insurance: key 3 leaves 8, keypad 9 leaves 2,
    // and T takes 10 and leaves 1.
    Program.Credits = 12;
    TableWindow table;
    modals.keys.assign(GetParam().keys.begin(), GetParam().keys.end());
    rules::testing::stackShoe("TH AS 9C 5D");          // 19 against an ace, no dealer 21
    click(table, table.controls().side[BetOneButton]); // 11 credits left
    click(table, table.controls().side[DealButton]);
    EXPECT_EQ(modals.chipsClicked, 0) << "every chip came from a key";
    EXPECT_EQ(Program.Credits, GetParam().credits);
    EXPECT_FALSE(QApplication::activeModalWidget());
}

using K = ModalAnswerer::Key;
// In other_keys_pick_nothing, A, Esc and Return leave the dialog open and 4 then takes 11 − 4 = 7;
// in ctrl_digit_picks_nothing, Ctrl+5 is ignored and 1 leaves 10.
INSTANTIATE_TEST_SUITE_P(
    Chips, InsuranceKeys,
    ::testing::Values(
        ChipRow{"zero_takes_none", {K{Qt::Key_0}}, 11}, ChipRow{"three", {K{Qt::Key_3}}, 8},
        ChipRow{"keypad_nine", {K{Qt::Key_9, Qt::KeypadModifier}}, 2},
        ChipRow{"T_is_ten", {K{Qt::Key_T}}, 1},
        ChipRow{"other_keys_pick_nothing",
                {K{Qt::Key_A}, K{Qt::Key_Escape}, K{Qt::Key_Return}, K{Qt::Key_4}},
                7},
        ChipRow{"ctrl_digit_picks_nothing", {K{Qt::Key_5, Qt::ControlModifier}, K{Qt::Key_1}}, 10}),
    [](const auto& row) { return std::string(row.param.name); });

// 6 credits less the one-coin bet leave 5, so T's 10 is refused with the message a click gets, and
// 2 then leaves 3.
TEST(InsuranceKeysRefused, AChipTheCreditsDoNotCoverIsRefusedAsByAClick) {
    QuietProgram quiet;
    ModalAnswerer modals;
    rules::resetProgramState();
    rules::resetTableState();
    startUp();
    Program.Credits = 6;
    TableWindow table;
    modals.keys = {K{Qt::Key_T}, K{Qt::Key_2}};
    rules::testing::stackShoe("TH AS 9C 5D");
    click(table, table.controls().side[BetOneButton]);
    click(table, table.controls().side[DealButton]);
    ASSERT_GE(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0].text,
              "You do not have enough credits to make that insurance bet.");
    EXPECT_EQ(Program.Credits, 3);
}

class OpeningKeys : public FreshOpening {};

// Both Enter keys open the table: the main Return first, then the keypad's Enter once the screen
// is back.
TEST_F(OpeningKeys, EnterOpensTheTableAndEscBringsTheScreenBack) {
    pressKey(*opening_, Qt::Key_Return);
    ASSERT_NE(opening_->table(), nullptr);
    EXPECT_FALSE(opening_->isVisible());
    pressKey(*opening_->table(), Qt::Key_Escape);
    QApplication::processEvents(); // the closed table is deleted
    EXPECT_TRUE(opening_->isVisible());
    EXPECT_EQ(opening_->table(), nullptr);
    pressKey(*opening_, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_NE(opening_->table(), nullptr);
}

TEST_F(OpeningKeys, LettersPressAboutCatalogAndQuit) {
    pressKey(*opening_, Qt::Key_A);
    pressKey(*opening_, Qt::Key_C);
    // About and the catalog each open a modal window, which ModalAnswerer notes by caption and
    // hides, so both captions are recorded in order.
    ASSERT_EQ(modals_.windowCaptions.size(), 2u);
    EXPECT_EQ(modals_.windowCaptions[0], "About ZUNO Video Blackjack for Windows 95");
    // Ctrl+Q is not the Q letter, so the screen stays; a plain Q quits and hides it.
    pressKey(*opening_, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(opening_->isVisible());
    pressKey(*opening_, Qt::Key_Q);
    EXPECT_FALSE(opening_->isVisible());
}

// The guide's Keys section, from its anchor to the next section.
std::string keysSection() {
    startUp();
    QFile guide(QString::fromStdString(ui::helpFile()));
    // An unreadable guide or a missing anchor gives an empty section, which the test reports as a
    // failure.
    if (!guide.open(QIODevice::ReadOnly))
        return {};
    const std::string html = guide.readAll().toStdString();
    const std::size_t start = html.find("<a name=\"keys\">");
    if (start == std::string::npos)
        return {};
    // The section runs from its anchor to the next anchor after it; searching from start + 1 skips
    // the anchor itself, and when none follows, npos − start reaches past the end and substr keeps
    // the rest.
    return html.substr(start, html.find("<a name=", start + 1) - start);
}

TEST(GuideKeys, TheGuideListsEveryKey) {
    const std::string section = keysSection();
    ASSERT_FALSE(section.empty()) << "no Keys section in " << ui::helpFile();
    auto listed = [&](const std::string& key) {
        return section.find("<td class=\"key\">" + key + "</td>") != std::string::npos;
    };
    // Each window's keys in that window's table of the section.
    const std::size_t table = section.find("At the table");
    const std::size_t insurance = section.find("In the Insurance? window");
    const std::size_t opening = section.find("On the opening screen");
    // npos is the largest size_t, so this chain also proves that the table and insurance headings
    // were found.
    ASSERT_TRUE(table < insurance && insurance < opening && opening != std::string::npos);
    auto listedIn = [&](std::size_t from, std::size_t to, const std::string& key) {
        const std::size_t at = section.find("<td class=\"key\">" + key + "</td>", from);
        // A key found only after the next heading, or not at all (npos), is not listed in this
        // window's table; for the opening screen `to` is npos, so any place after its heading
        // counts.
        return at < to;
    };
    for (TableKey k : everyTableKey())
        EXPECT_TRUE(listedIn(table, insurance, keyName(k))) << "table: " << keyName(k);
    for (OpeningKey k : everyOpeningKey())
        EXPECT_TRUE(listedIn(opening, std::string::npos, keyName(k))) << "opening: " << keyName(k);
    // These keys are only looked for anywhere in the section, not under a given heading.
    for (const char* key : {"0", "1 to 9", "T", "F1", "Ctrl+Plus", "Ctrl+Minus", "Ctrl+0"})
        EXPECT_TRUE(listed(key)) << key;
}

} // namespace
} // namespace qorn::testing
