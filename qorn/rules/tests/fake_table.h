// A scripted table window for the game tests, and a table fixture that deals
// stacked hands to it.
#pragma once

#include "rules/table_view.h"
#include "stacked_shoe.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/random.h"

namespace rules::testing {

class FakeTable final : public TableView {
  public:
    struct Drawn {
        Place at;
        std::int16_t card = 0; // 0 = a card back
        CardSize size = CardSize::Normal;
    };

    void setReadout(Readout readout, std::string_view text) override {
        readouts[readout] = std::string(text);
    }
    void showControl(Control c) override { shown.insert(c); }
    void hideControl(Control c) override { shown.erase(c); }
    void moveHitStand(HitStandX x) override { hitStand = x; }
    void drawCard(Place at, std::int16_t card, CardSize size) override {
        drawn.push_back({at, card, size});
    }
    void drawCardBack(Place at, CardSize size) override { drawn.push_back({at, 0, size}); }
    void clearTable() override { drawn.clear(); }
    void RepaintTable() override { ++repaints; }
    void setResultMessage(std::string_view text) override { result = std::string(text); }
    void startBlinking() override { blinking = true; }
    void stopBlinking() override { blinking = false; }
    void playSound(Sound s) override { sounds.push_back(s); }
    void showMessage(const std::string& title, const std::string& text) override {
        titles.push_back(title);
        messages.push_back(text);
    }
    // Clicks the scripted chips in turn until one is accepted.
    std::int16_t runInsuranceDialog() override;
    void handSettled(const HandOutcome& outcome) override { settled.push_back(outcome); }

    bool isShown(Control c) const { return shown.count(c) != 0; }
    std::string read(Readout r) const;
    int countSounds(Sound s) const;
    std::string lastMessage() const { return messages.empty() ? "" : messages.back(); }

    std::map<Readout, std::string> readouts;
    std::set<Control> shown;
    HitStandX hitStand;
    std::vector<Drawn> drawn;
    int repaints = 0;
    std::string result;
    bool blinking = false;
    std::vector<Sound> sounds;
    std::vector<std::string> titles;
    std::vector<std::string> messages;
    std::deque<std::int16_t> chipClicks;
    int insuranceDialogs = 0;
    std::vector<HandOutcome> settled;
};

// Fresh program and table state, a scripted random source and a fake window
// registered as the view.
class TableTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Stacks "P1 D1 P2 D2 [more...]", bets `coins` with Bet $1 and deals.
    void dealHand(const std::string& player, const std::string& dealer,
                  const std::string& later = "", int coins = 5);

    core::ScriptedRandom random_;
    FakeTable view_;
};

} // namespace rules::testing
