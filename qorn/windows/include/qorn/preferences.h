// The player's choices kept between runs (whether the coach is on, the table's
// rules, whether the count shows), in the per-user settings file beside the
// window places: ~/.config/casino/qorn.conf, while the program's
// ui::WindowPlaces lives (see main). Without one, as in tests and tools, the
// choices last for the run only.
#pragma once

#include "house/rules.h"

namespace qorn {

// The coach's switch: off until the player turns it on, then as last left.
bool coachOn();
void setCoachOn(bool on);

// The rules the table deals by: the machine's until the player chooses others.
// A kept line that names no rules a table here deals counts as the machine's.
house::Rules tableRules();
void setTableRules(const house::Rules& rules);

// Whether the table shows the running and true count: off until turned on.
bool countShown();
void setCountShown(bool on);

} // namespace qorn
