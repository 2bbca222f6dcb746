// The blackjack program's start-up: the program-wide texts, the help file and
// the opening values of the meter, the shoe size and the sound switch.
#pragma once

#include <string>

namespace qorn {

inline constexpr int kHelpTopic = 41002;
// The file whose presence marks a folder as the program's data folder.
inline constexpr const char* kDataMarker = "QORN.html";

extern std::string AppPath; // data folder (sounds, help), no trailing separator
// The program record's own field names, constant here.
extern const std::string CrLf;           // NOLINT(readability-identifier-naming): "\r\n"
extern const std::string ProgramName;    // NOLINT(readability-identifier-naming)
extern const std::string ProgramVersion; // NOLINT(readability-identifier-naming)
extern std::string ProgramBlurb;

// Every step of Main before the opening screen shows: the application's name,
// data folder, help file, texts, 100 credits, a 104-card shoe, sound on.
void startUp();

// The program's entry: start-up, then the opening screen until it closes.
int Main();

} // namespace qorn
