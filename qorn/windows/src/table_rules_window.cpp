// The Table Rules window: presets, switches and the exact return of the rules.
#include "qorn/table_rules_window.h"

#include "palette.h"

#include "coach/chart.h"
#include "qorn/artwork.h"
#include "qorn/preferences.h"
#include "qorn/program.h"
#include "qorn/school.h"
#include "qorn/strategy_window.h"
#include "qorn/table_window.h"
#include "rules/state.h"
#include "ui/help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <array>
#include <cstdio>

namespace qorn {

namespace {

using namespace look;

constexpr int kWidth = 474;
constexpr int kHeight = 344;
constexpr int kPresetTop = 32;
constexpr int kPresetStep = 28;
constexpr int kSwitchLeft = 232;

ui::Label* heading(TableRulesWindow* w, int x, int y, int width, const std::string& text) {
    auto* l = new ui::Label(w, x, y, width, 16, text);
    l->setColour(kYellow);
    l->setFont(kBold);
    return l;
}

} // namespace

std::string returnLine(double bestReturn) {
    char text[96];
    std::snprintf(text, sizeof text, "Best play returns %+.2f%% of every coin bet.",
                  100 * bestReturn);
    return text;
}

std::string wholeCoinsNote(const house::Rules& rules) {
    if (rules.blackjack.per == 1)
        return "";
    const int per = rules.blackjack.per;
    return "A blackjack pays whole coins, rounded down: bet in " +
           std::string(per == 2 ? "twos" : "fives") + " for the full " +
           std::to_string(rules.blackjack.win) + " to " + std::to_string(per) + ".";
}

TableRulesWindow::TableRulesWindow(const house::Rules& rules, QWidget* owner)
    : ui::Window(kWidth, kHeight, owner), rules_(rules) {
    setCaption("Table Rules - " + ProgramName);
    setBorder(ui::Border::FixedDialog, false, true);
    setBackground(kFelt);
    setWindowIcon(artwork().windowIcon);
    font = kBold;

    heading(this, 12, 10, 200, "Presets");
    int y = kPresetTop;
    int n = 1;
    for (const house::Preset& p : house::presets()) {
        auto* b = new ui::Button(this, 12, y, 204, 24,
                                 "&" + std::to_string(n) + "  " + std::string(p.name));
        b->setCheckable(true);
        b->setAccessibleName(QString::fromStdString("Preset: " + std::string(p.name)));
        b->onClick = [this, r = p.rules] { choose(r); };
        presets_.push_back(b);
        y += kPresetStep;
        ++n;
    }
    mix_ = new ui::Label(this, 12, y + 2, 204, 16, "");
    mix_->setColour(kWhite);
    mix_->setFont(kSmall);

    struct Row {
        const char* title;
        std::vector<std::pair<std::string, int>> choices;
        bool (*isChosen)(const house::Rules&, int);
        void (*set)(house::Rules&, int);
        int width;
    };
    const std::array<Row, 5> rows = {{
        {"Decks",
         {{"1", 1}, {"2", 2}, {"4", 4}, {"6", 6}, {"8", 8}},
         [](const house::Rules& r, int v) { return r.decks == v; },
         [](house::Rules& r, int v) { r.decks = v; },
         42},
        {"The dealer on a soft 17",
         {{"Hits", 0}, {"Stands", 1}},
         [](const house::Rules& r, int v) { return int(r.soft17) == v; },
         [](house::Rules& r, int v) { r.soft17 = house::Soft17(v); },
         72},
        {"A blackjack pays",
         {{"3 to 2", 0}, {"6 to 5", 1}, {"2 to 1", 2}},
         [](const house::Rules& r, int v) {
             constexpr std::array<house::Odds, 3> odds{{{3, 2}, {6, 5}, {2, 1}}};
             return r.blackjack == odds[std::size_t(v)];
         },
         [](house::Rules& r, int v) {
             constexpr std::array<house::Odds, 3> odds{{{3, 2}, {6, 5}, {2, 1}}};
             r.blackjack = odds[std::size_t(v)];
         },
         72},
        {"Double down on",
         {{"Any two", 0}, {"9 to 11", 1}, {"10 and 11", 2}},
         [](const house::Rules& r, int v) { return int(r.doubleOn) == v; },
         [](house::Rules& r, int v) { r.doubleOn = house::DoubleOn(v); },
         72},
        {"Double after a split",
         {{"Yes", 1}, {"No", 0}},
         [](const house::Rules& r, int v) { return int(r.doubleAfterSplit) == v; },
         [](house::Rules& r, int v) { r.doubleAfterSplit = v == 1; },
         72},
    }};
    y = 10;
    for (const Row& row : rows) {
        heading(this, kSwitchLeft, y, 230, row.title);
        int x = kSwitchLeft;
        for (const auto& [caption, value] : row.choices) {
            auto* b = new ui::Button(this, x, y + 18, row.width - 4, 24, caption);
            b->setCheckable(true);
            const std::string name = std::string(row.title) + ": " + caption;
            b->setAccessibleName(QString::fromStdString(name));
            const Switch s{b, name, row.isChosen, row.set, value};
            b->onClick = [this, s] {
                house::Rules r = rules_;
                s.set(r, s.value);
                choose(r);
            };
            switches_.push_back(s);
            x += row.width;
        }
        y += 50;
    }

    return_ = new ui::Label(this, 12, 262, 450, 18, "");
    return_->setColour(kYellow);
    return_->setFont(raster::Font{"MS Sans Serif", 9, true});
    note_ = new ui::Label(this, 12, 282, 450, 16, "");
    note_->setColour(kWhite);
    note_->setFont(kSmall);

    cancel_ = new ui::Button(this, 384, 308, 78, 26, "Cancel");
    cancel_->setToolTip("Cancel (Esc)");
    cancel_->onClick = [this] { hide(); };
    ok_ = new ui::Button(this, 300, 308, 78, 26, "&OK");
    ok_->setDefault(true);
    ok_->setToolTip("OK (Enter)");
    ok_->onClick = [this] {
        accepted_ = true;
        hide();
    };
    setAccessibleDescription("The rules the table deals by. Keys 1 to " +
                             QString::number(presets_.size()) +
                             " choose a preset; Tab moves between the switches and Space "
                             "presses one; Enter keeps the rules, Esc leaves them.");
    refresh();
    centreOnScreen();
}

ui::Button* TableRulesWindow::switchButton(const std::string& name) const {
    for (const Switch& s : switches_)
        if (s.name == name)
            return s.button;
    return nullptr;
}

void TableRulesWindow::choose(const house::Rules& rules) {
    rules_ = rules;
    refresh();
}

void TableRulesWindow::refresh() {
    const house::Preset* preset = house::presetOf(rules_);
    const auto all = house::presets();
    for (std::size_t i = 0; i < presets_.size(); ++i)
        presets_[i]->setChecked(preset == &all[i]);
    for (const Switch& s : switches_)
        s.button->setChecked(s.isChosen(rules_, s.value));
    // A chosen button is lit, as a pressed-in switch is: plain at a glance.
    std::vector<ui::Button*> buttons(presets_);
    for (const Switch& s : switches_)
        buttons.push_back(s.button);
    for (ui::Button* b : buttons) {
        QPalette p = QApplication::palette(b);
        if (b->isChecked())
            p.setColor(QPalette::Button, QColor(255, 236, 130));
        b->setPalette(p);
    }
    mix_->setText(preset ? "" : "Your own mix of rules.");
    // Worked out exactly, about a fifth of a second the first time; kept after.
    const std::string line = returnLine(coach::bestReturnOf(rules_));
    return_->setText(line);
    note_->setText(wholeCoinsNote(rules_));
    return_->setAccessibleName(QString::fromStdString(line + " " + wholeCoinsNote(rules_)));
}

void TableRulesWindow::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if (e->modifiers() == Qt::NoModifier && k >= Qt::Key_1 &&
        k < Qt::Key_1 + int(presets_.size())) {
        presets_[std::size_t(k - Qt::Key_1)]->click();
        return;
    }
    if (k == Qt::Key_Escape) {
        hide();
        return;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        ok_->click();
        return;
    }
    ui::Window::keyPressEvent(e);
}

void showTableRules(QWidget* from, TableWindow* table) {
    TableRulesWindow window(tableRules(), from);
    window.showModal();
    if (!window.accepted() || window.rules() == tableRules())
        return;
    setTableRules(window.rules());
    if (table)
        table->rulesChanged();
    else
        rules::setHouseRules(window.rules());
    if (StrategyWindow* chart = openStrategy())
        chart->rulesChanged();
}

void TableWindow::rulesChanged() {
    if (rules::Table.HandActive == 1)
        rulesPending_ = true;
    else
        applyRules();
}

void TableWindow::applyRules() {
    rulesPending_ = false;
    rules::setHouseRules(tableRules());
    showRulesLine();
    if (StrategyWindow* chart = openStrategy())
        chart->rulesChanged();
}

void TableWindow::showRulesLine() {
    const std::string line = house::shortLine(rules::houseRules());
    controls_.rulesLine->setText(line);
    controls_.rulesLine->setAccessibleName(QString::fromStdString("Table rules: " + line));
}

} // namespace qorn
