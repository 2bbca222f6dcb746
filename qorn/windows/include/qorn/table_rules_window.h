// The Table Rules window: the rules the table deals by, chosen from presets or
// switch by switch, with the exact expected return of best play for the rules
// as they stand. Modal; OK or Enter keeps the choice, Esc or Cancel leaves the
// rules as they were.
#pragma once

#include "house/rules.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <string>
#include <vector>

namespace qorn {

// What the window says of a rule set's return: "Best play returns +1.62% of
// every coin bet." and, where a blackjack pays in fractions, how whole coins
// are paid.
std::string returnLine(double bestReturn);
std::string wholeCoinsNote(const house::Rules& rules);

class TableRulesWindow : public ui::Window {
    Q_OBJECT
  public:
    TableRulesWindow(const house::Rules& rules, QWidget* owner);

    // The rules as the window shows them now.
    const house::Rules& rules() const { return rules_; }
    // Whether the player closed it with OK.
    bool accepted() const { return accepted_; }

    // One button for each preset, and for each choice of a switch, named as
    // screen readers hear it: "Decks: 6".
    const std::vector<ui::Button*>& presetButtons() const { return presets_; }
    ui::Button* switchButton(const std::string& name) const;
    ui::Label* returnLabel() const { return return_; }
    ui::Button* okButton() const { return ok_; }
    ui::Button* cancelButton() const { return cancel_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void choose(const house::Rules& rules);
    void refresh();

    house::Rules rules_;
    bool accepted_ = false;
    std::vector<ui::Button*> presets_;
    struct Switch {
        ui::Button* button;
        std::string name;
        bool (*isChosen)(const house::Rules&, int);
        void (*set)(house::Rules&, int);
        int value;
    };
    std::vector<Switch> switches_;
    ui::Label* mix_ = nullptr;
    ui::Label* return_ = nullptr;
    ui::Label* note_ = nullptr;
    ui::Button* ok_ = nullptr;
    ui::Button* cancel_ = nullptr;
};

} // namespace qorn
