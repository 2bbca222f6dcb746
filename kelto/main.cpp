// Kelto Video Slots: start-up, then the machine window until it closes.
#include "about/about_window.h"
#include "display/graphics.h"
#include "display/slots_window.h"
#include "engine/game.h"
#include "engine/machine_state.h"
#include "ui/files.h"
#include "ui/help.h"
#include "ui/qt_sound.h"
#include "ui/text.h"

#include <QApplication>

#ifdef KELTO_HAS_CARDGAME
#include "cardgame/card_game.h"
#endif
#ifdef KELTO_HAS_STORAGE
#include "storage/menus.h"
#endif

// Sets up Qt, the sound player, the engine, the help file and the machine window, then runs the
// event loop. The window's callbacks capture the window by reference, and the window lives until
// main returns.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kelto Video Slots");
    ui::QtSoundPlayer sound;
    ui::setSoundPlayer(&sound);

    // The engine is started before any window is built.
    engine::StartUp();
    // The manual is an HTML document next to the program.
    ui::setHelpFile(ui::pathIn(engine::Machine().AppPath, "KELTO.html"));

    display::SlotsWindow machineWindow;
    machineWindow.onAbout = [&machineWindow] {
        const auto& m = engine::Machine();
        about::ShowAbout({"About " + ui::trimBlanks(m.ProgramInfo.ShortName),
                          m.ProgramName + " " + m.ProgramVersion, m.ProgramBlurb,
                          display::Graphics().Icon},
                         &machineWindow);
    };
    machineWindow.onCatalog = [&machineWindow] { about::ShowCatalog(&machineWindow); };
#ifdef KELTO_HAS_CARDGAME
    // Wired only when built with the card game; otherwise onDouble stays unset.
    machineWindow.onDouble = [&machineWindow] { cardgame::ShowCardGame(&machineWindow); };
#endif
#ifdef KELTO_HAS_STORAGE
    storage::ConnectMenus(machineWindow);
#endif
    machineWindow.show();
    // Blocks until the application quits; its status becomes the program's exit code.
    const int status = app.exec();
    // The registered player is a local of main, so it is unregistered before that local is
    // destroyed.
    ui::setSoundPlayer(nullptr);
    return status;
}
