// The player's choices kept between runs (now: whether the coach is on), in the
// per-user settings file beside the window places: ~/.config/casino/qorn.conf,
// while the program's ui::WindowPlaces lives (see main). Without one, as in tests
// and tools, the choices last for the run only.
#pragma once

namespace qorn {

// The coach's switch: off until the player turns it on, then as last left.
bool coachOn();
void setCoachOn(bool on);

} // namespace qorn
