// The Table Rules window: presets and switches by key and click, the exact
// return shown as the rules change, and a choice that reaches the table at once
// between hands and only after the hand in play.
#include "coach/chart.h"
#include "modal_helper.h"
#include "qorn/keys.h"
#include "qorn/preferences.h"
#include "qorn/program.h"
#include "qorn/table_rules_window.h"
#include "qorn/table_window.h"
#include "rules/state.h"

#include <gtest/gtest.h>
#include <memory>

namespace qorn::testing {
namespace {

using rules::Program;
using rules::Table;

// The id must name a preset that house::presetById finds, because the result is dereferenced
// unchecked.
house::Rules preset(const char* id) {
    return house::presetById(id)->rules;
}

// The machine rules are set before and after every test, and program state is reset afterwards, so
// a choice made in one test does not reach the next.
class TableRules : public ::testing::Test {
  protected:
    void SetUp() override {
        rules::resetProgramState();
        rules::resetTableState();
        startUp();
        setTableRules(house::kMachine);
    }
    void TearDown() override {
        setTableRules(house::kMachine);
        rules::resetProgramState();
    }
    QuietProgram quiet_;
    ModalAnswerer modals_;
};

TEST_F(TableRules, PresetsAndSwitchesShowTheirRulesAndTheExactReturn) {
    TableRulesWindow window(house::kMachine, nullptr);
    window.show();
    const auto presets = window.presetButtons();
    ASSERT_EQ(presets.size(), house::presets().size());
    EXPECT_TRUE(presets[0]->isChecked());
    // The label is computed from coach::bestReturnOf through returnLine. The literal below pins
    // what that gives for the machine rules.
    EXPECT_EQ(window.returnLabel()->text(), returnLine(coach::bestReturnOf(house::kMachine)));
    EXPECT_EQ(window.returnLabel()->text(), "Best play returns +1.62% of every coin bet.");

    // Digit keys are one-based over the presets: 4 checks presets[3] and unchecks presets[0].
    pressKey(window, Qt::Key_4); // six decks, standing on a soft 17
    EXPECT_EQ(window.rules(), preset("six-deck"));
    EXPECT_TRUE(presets[3]->isChecked());
    EXPECT_FALSE(presets[0]->isChecked());
    EXPECT_TRUE(window.switchButton("Decks: 6")->isChecked());
    EXPECT_TRUE(window.switchButton("The dealer on a soft 17: Stands")->isChecked());
    EXPECT_FALSE(window.switchButton("The dealer on a soft 17: Hits")->isChecked());
    EXPECT_EQ(window.returnLabel()->text(), "Best play returns -0.46% of every coin bet.");

    // Eight decks of the same rules are a preset of their own; four are no preset.
    click(window, window.switchButton("Decks: 8"));
    // Changing a switch rechecks the preset whose rules now match: eight decks with the rest
    // unchanged is presets[6].
    EXPECT_EQ(window.rules(), preset("eight-deck"));
    EXPECT_TRUE(presets[6]->isChecked());
    click(window, window.switchButton("Decks: 4"));
    EXPECT_EQ(window.rules().decks, 4);
    // Four decks match no preset, so the presets show none checked, while window.rules() still
    // carries the switch.
    for (ui::Button* b : presets)
        EXPECT_FALSE(b->isChecked());

    click(window, window.switchButton("A blackjack pays: 6 to 5"));
    EXPECT_EQ(window.rules().blackjack, (house::Odds{6, 5}));
    // A 6 to 5 payout gets a note about rounding down to whole coins. The machine rules get no
    // note.
    EXPECT_EQ(wholeCoinsNote(window.rules()),
              "A blackjack pays whole coins, rounded down: bet in fives for the full 6 to 5.");
    EXPECT_EQ(wholeCoinsNote(house::kMachine), "");
}

TEST_F(TableRules, EscLeavesTheRulesAsTheyWere) {
    TableWindow table;
    // The inspect callback drives the modal window while it is open: it picks the six-deck preset,
    // then leaves with Escape.
    modals_.inspect = [](ui::Window& w) {
        pressKey(w, Qt::Key_4);
        pressKey(w, Qt::Key_Escape);
    };
    pressKey(table, Qt::Key_L);
    // One modal window was shown, and Escape leaves both the rules in play and the table's chosen
    // rules at the machine preset.
    ASSERT_EQ(modals_.windowCaptions.size(), 1u);
    EXPECT_EQ(modals_.windowCaptions[0], "Table Rules - ZUNO Video Blackjack");
    EXPECT_EQ(rules::houseRules(), house::kMachine);
    EXPECT_EQ(tableRules(), house::kMachine);
}

TEST_F(TableRules, ChosenDuringAHandTheyApplyOnceItIsSettledAndAreKept) {
    TableWindow table;
    // The rules line reads house::shortLine of the rules in play, so it must not change until they
    // do.
    const std::string before = table.controls().rulesLine->text();
    EXPECT_EQ(before, house::shortLine(house::kMachine));
    dealByKeys(table, "TC 6H 7D 9C 5S", 1); // 17 against a 6: the hand waits
    ASSERT_EQ(Table.HandActive, 1);
    modals_.inspect = [](ui::Window& w) {
        pressKey(w, Qt::Key_4);
        pressKey(w, Qt::Key_Return);
    };
    pressKey(table, Qt::Key_L);
    // tableRules() takes the choice at once, while rules::houseRules() keeps the rules the active
    // hand was dealt by.
    EXPECT_EQ(tableRules(), preset("six-deck"));
    // The hand in play goes on by the rules it was dealt by.
    EXPECT_EQ(rules::houseRules(), house::kMachine);
    EXPECT_EQ(table.controls().rulesLine->text(), before);
    // Standing settles the hand. Only then do the chosen rules replace the house rules, rebuilding
    // the shoe at 6 * 52 = 312 cards and rewriting the line and its accessible name.
    pressKey(table, Qt::Key_S);
    ASSERT_EQ(Table.HandActive, 0);
    EXPECT_EQ(rules::houseRules(), preset("six-deck"));
    EXPECT_EQ(Program.ShoeSize, 6 * 52);
    EXPECT_EQ(table.controls().rulesLine->text(), house::shortLine(preset("six-deck")));
    EXPECT_EQ(table.controls().rulesLine->accessibleName().toStdString(),
              "Table rules: " + house::shortLine(preset("six-deck")));
}

// With no hand in play, Return applies the choice immediately: one deck gives a 52-card shoe with
// its position back at 0.
TEST_F(TableRules, BetweenHandsTheyApplyAtOnce) {
    TableWindow table;
    modals_.inspect = [](ui::Window& w) {
        pressKey(w, Qt::Key_3); // one deck
        pressKey(w, Qt::Key_Return);
    };
    pressKey(table, Qt::Key_L);
    EXPECT_EQ(rules::houseRules(), preset("single-deck"));
    EXPECT_EQ(Program.ShoeSize, 52);
    EXPECT_EQ(Table.ShoePosition, 0);
}

} // namespace
} // namespace qorn::testing
