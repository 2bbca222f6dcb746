/*
 * Keeps three player choices: whether the coach is on, whether the count is shown, and the table
 * rules. The two switches are ui::KeptSwitch objects. The rules are stored as text under
 * "table/rules" when a WindowPlaces store exists. Otherwise they live in a static copy for the
 * run. Rules that are absent or unreadable fall back to house::kMachine.
 */
#include "qorn/preferences.h"

#include "ui/places.h"

#include <optional>

namespace qorn {

namespace {
ui::KeptSwitch& coachSwitch() {
    // Kept as "coach" like the slot machine's; earlier versions kept it as "coach/on".
    static ui::KeptSwitch coach(QStringLiteral("coach"), QStringLiteral("coach/on"));
    return coach;
}

ui::KeptSwitch& countSwitch() {
    static ui::KeptSwitch count(QStringLiteral("count"));
    return count;
}

const QString kRulesKey = QStringLiteral("table/rules");

// For the run, when no settings file is kept.
std::optional<house::Rules>& rulesThisRun() {
    static std::optional<house::Rules> rules;
    return rules;
}
} // namespace

bool coachOn() {
    return coachSwitch().on();
}

void setCoachOn(bool on) {
    coachSwitch().set(on);
}

house::Rules tableRules() {
    // When a places store exists, its stored value takes precedence over the in-memory copy.
    if (ui::WindowPlaces* places = ui::WindowPlaces::current()) {
        const QVariant kept = places->value(kRulesKey);
        if (!kept.isValid())
            return house::kMachine;
        return house::fromText(kept.toString().toStdString()).value_or(house::kMachine);
    }
    return rulesThisRun().value_or(house::kMachine);
}

void setTableRules(const house::Rules& rules) {
    // The run's copy is always updated, even when the rules are also written to the store.
    rulesThisRun() = rules;
    if (ui::WindowPlaces* places = ui::WindowPlaces::current())
        places->setValue(kRulesKey, QString::fromStdString(house::toText(rules)));
}

bool countShown() {
    return countSwitch().on();
}

void setCountShown(bool on) {
    countSwitch().set(on);
}

} // namespace qorn
