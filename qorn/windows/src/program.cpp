#include "qorn/program.h"

#include "about/maker.h"
#include "coach/chart.h"
#include "core/files.h"
#include "qorn/opening_window.h"
#include "qorn/preferences.h"
#include "qorn/session_record.h"
#include "record/record_file.h"
#include "rules/state.h"
#include "ui/help.h"

#include <QApplication>
#include <future>

namespace qorn {

std::string AppPath;
const std::string CrLf = "\r\n";
const std::string ProgramName = "ZUNO Video Blackjack";
const std::string ProgramVersion = "4.1";
std::string ProgramBlurb;

void startUp() {
    // The name screen readers and desktops give the running program, as kelto
    // gives its own; the settings file keeps its short name (see main).
    QCoreApplication::setApplicationName(QString::fromStdString(ProgramName));
    AppPath = core::findDataFolder("qorn", kDataMarker).path;
    // The player's guide is an HTML document, shown by the help viewer.
    ui::setHelpFile(core::pathIn(AppPath, "QORN.html"));
    ProgramBlurb = ProgramName +
                   " is a very ZUNOistic video blackjack machine game (like the ones in casinos)." +
                   CrLf + CrLf + "You will enjoy the card designs and comfortable user interface." +
                   CrLf + CrLf + about::ownershipNotice();
    rules::Program.SoundOn = 1;
    rules::Program.Credits = 100;
    rules::Program.ShoeSize =
        static_cast<std::int16_t>(house::kCardsInDeck * house::kMachine.decks);
}

int Main() {
    startUp();
    // The table deals by the rules the player chose last time.
    rules::setHouseRules(tableRules());
    // The strategy chart takes about half a second to work out: it is done
    // beside the opening screen, so that it opens at once when asked for.
    const std::future<void> chart =
        std::async(std::launch::async, [rules = tableRules()] { coach::chartOf(rules); });
    // The player's record of sessions, in the player's own data folder.
    setRecordPath(record::userRecordPath("qorn"));
    Opening opening;
    opening.show();
    const int status = QApplication::exec();
    // Ended from outside (logging out, kill) with the table open: its session goes
    // into the record as leaving the table would have put it.
    endSessionOnExit();
    return status;
}

} // namespace qorn
