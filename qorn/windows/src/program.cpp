#include "qorn/program.h"

#include "about/maker.h"
#include "qorn/opening_window.h"
#include "rules/state.h"
#include "ui/files.h"
#include "ui/help.h"

#include <QApplication>

namespace qorn {

std::string AppPath;
const std::string CrLf = "\r\n";
const std::string ProgramName = "ZUNO Video Blackjack";
const std::string ProgramVersion = "4.1";
std::string ProgramBlurb;

namespace {

std::string withoutSurroundingBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

} // namespace

void StartUp() {
    AppPath = withoutSurroundingBlanks(ui::programFolder());
    if (!AppPath.empty() && (AppPath.back() == '\\' || AppPath.back() == '/'))
        AppPath.pop_back();
    // The HTML player's guide stands in for the old Windows help file.
    ui::setHelpFile(ui::pathIn(AppPath, "QORN.html"));
    ProgramBlurb = ProgramName +
                   " is a very ZUNOistic video blackjack machine game (like the ones in casinos)." +
                   CrLf + CrLf + "You will enjoy the card designs and comfortable user interface." +
                   CrLf + CrLf + about::ownershipNotice();
    rules::Program.SoundOn = 1;
    rules::Program.Credits = 100;
    rules::Program.ShoeSize = rules::kShoeCards;
}

int Main() {
    StartUp();
    Opening opening;
    opening.show();
    return QApplication::exec();
}

} // namespace qorn
