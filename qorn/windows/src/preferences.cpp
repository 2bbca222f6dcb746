#include "qorn/preferences.h"

#include "ui/places.h"

namespace qorn {

namespace {
ui::KeptSwitch& coachSwitch() {
    // Kept as "coach" like the slot machine's; earlier versions kept it as "coach/on".
    static ui::KeptSwitch coach(QStringLiteral("coach"), QStringLiteral("coach/on"));
    return coach;
}
} // namespace

bool coachOn() {
    return coachSwitch().on();
}

void setCoachOn(bool on) {
    coachSwitch().set(on);
}

} // namespace qorn
