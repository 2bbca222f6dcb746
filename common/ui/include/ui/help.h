// The help viewer: a program registers its help document (HTML); F1 in any of
// its windows opens it, at the window's topic when one is set.
#pragma once

#include <string>

namespace ui {

// Sets the document F1 opens; installs the F1 key handler on first use.
void setHelpFile(const std::string& path);
std::string helpFile();
// Opens the help window at a topic (0 = top). Topics are anchors "topic-N".
void showHelp(int topic);
// What F1 does: opens help at the active window's help topic.
void pressF1();
// The help window's current URL (empty when it is not open), for tests.
std::string helpWindowUrl();

} // namespace ui
