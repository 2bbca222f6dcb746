/*
 * Prepares the machine at startup and for each new game. startUp runs before the window exists: it
 * fixes paths and program text, sets starting values and loads the tick sound. machineWindowLoaded
 * runs afterwards, starting a game through NewGame and then applying the starting coin value,
 * banner and button faces. NewGame fills the padded program info, then builds the wheels and sound
 * names and resets the money and bonus counters, all of which ResetGameState holds.
 */
#include "engine/game.h"

#include "core/files.h"
#include "core/text.h"
#include "engine/cues.h"
#include "engine/machine_state.h"
#include "engine/machine_view.h"
#include "engine/options.h"
#include "engine/play_events.h"
#include "engine/spin.h"
#include "engine/strips.h"

namespace engine {

namespace {

// Cuts to width and then pads with spaces, so padRight("Kelto", 8) gives "Kelto" plus three
// blanks.
std::string padRight(const std::string& text, std::size_t width) {
    std::string padded = text.substr(0, width);
    padded.resize(width, ' ');
    return padded;
}

const char* const kBlurb =
    "Kelto is not your grandmother's slot machine!  Kelto is a realistic simulation of the "
    "new breed of video slot machines sweeping the U.S.  Unlike traditional slot machines, "
    "Kelto has nine separate spinning wheels.  This results in eight separate pay lines.  "
    "There are also a variety of bonuses that actually bring strategy to slot machine play.";

const char* const kOwnershipNotice = "Kelto Video Slots is written and owned by its authors.";

} // namespace

void startUp() {
    auto& m = machineState();
    // Set before the blurb, which uses it to join its parts.
    m.CrLf = "\r\n";
    const core::DataFolder data = core::findDataFolder("kelto", kDataMarker);
    m.AppPath = data.path;
    m.filesPath = core::filesFolder(data, "kelto");
    m.PayLinesShown = kStartPayLinesShown;
    m.PayoffsLeft = 0;
    m.PayoffsTop = 0;
    // Run here so the counters hold starting values before the window loads, even though NewGame
    // resets them again.
    ResetGameState();
    m.ProgramName = "Kelto";
    m.ProgramVersion = "v4.3";
    m.ProgramBlurb = std::string(kBlurb) + m.CrLf + m.CrLf + kOwnershipNotice;
    m.SoundOn = kStartSoundOn;
    setSpinSpeed(kStartChoices.spinSpeed);
    m.Wager = 0;
    m.LastWager = 0;
    m.SpinReady = 1;
    // Comes after AppPath is set, because LoadWaveFile reads from that folder.
    m.TickSoundData = LoadWaveFile("KELTO4.WAV");
}

void machineWindowLoaded() {
    auto& m = machineState();
    NewGame();
    m.DigitColor = kStartDigitColor;
    applyCoinValue(kStartChoices.coinValue);
    setBannerChoice(kStartChoices.banner);
    // Recorded after applyCoinValue, taking whatever Credits holds at that point.
    m.CreditsIn = m.Credits;
    machineView().setButtonFace(MachineButton::Spin, ButtonFace::Normal);
    machineView().setButtonFace(MachineButton::Bet1, ButtonFace::Normal);
    machineView().setButtonFace(MachineButton::Bet8, ButtonFace::Normal);
    setRestingFrame();
}

void NewGame() {
    SetProgramInfo();
    StartNewGame();
    // The title is padded to 30 characters, so trailing blanks are trimmed for the caption.
    machineView().setCaption(core::trimTrailingBlanks(machineState().ProgramInfo.Title));
    noteGameBegun();
}

void SetProgramInfo() {
    auto& info = machineState().ProgramInfo;
    info.Title = padRight("Kelto Video Slots", 30);
    info.ShortName = padRight("Kelto", 30);
    info.FilePrefix = padRight("KELTO", 8);
}

void StartNewGame() {
    auto& m = machineState();
    machineView().loadBannerText();
    BuildWheels();
    // Fills elements 1 to 3 as "KELTOA", "KELTOB" and "KELTOC", which PlayWinSound reads by index.
    for (int i = 1; i <= 3; ++i)
        m.SoundNames[std::size_t(i)] = std::string("KELTO") + "ABCDE"[i - 1];
    ResetGameState();
    m.BannerFlag = 0;
}

void ResetGameState() {
    auto& m = machineState();
    m.Credits = kStartCredits;
    m.SpinCount = 0;
    m.BonusPool = 0;
    // CreditsIn starts equal to the starting credits.
    m.CreditsIn = m.Credits;
    m.PoolNeed = kStartPoolNeed;
    m.BonusNeedC = kStartBonusNeedC;
    m.BonusNeedB = kStartBonusNeedB;
    m.BonusNeedA = kStartBonusNeedA;
    m.FreeSpinsLeft = 0;
    m.TotalBets = 0;
    m.CardGameNet = 0;
    m.InFreeSpin = 0;
    m.StatPoolWon = 0;
    m.StatReserved = 0;
    m.StatFreeSpinWon = 0;
}

} // namespace engine
