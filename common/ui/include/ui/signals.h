// Ending a windowed program from outside: logging out, shutting down, kill, Ctrl+C.
#pragma once

namespace ui {

// From now on SIGTERM, SIGINT and SIGHUP end the program as File > Quit does, without
// asking: the event loop returns 0, so main returns and everything it made is cleaned
// up (the sound player's private cue folder among them). A signal the program was
// started ignoring (nohup) stays ignored; a second one while it ends acts as usual.
// Call once, after the application object is made.
void quitOnSignals();

// True once one of those signals has ended the event loop: what runs after it may not
// ask the player anything (nobody may be there to answer).
bool endedBySignal();

} // namespace ui
