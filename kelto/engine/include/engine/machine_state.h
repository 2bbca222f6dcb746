// The slot machine's one state record. Every routine of the machine, its
// windows, the saved games and the card game read and write these fields
// directly; there is no other model layer. The game runs on one thread; a
// simulator plays one machine on each of its threads, so each thread has its
// own record.
#pragma once

#include "core/files.h"
#include "engine/money.h"
#include "engine/options.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {

constexpr int kWheelCount = 9;
constexpr int kLineCount = 8;
constexpr int kStripCount = 3;
constexpr int kStripPositions = 20;
constexpr int kFrameCount = 131; // frames 0..129 move, 130 is the resting picture
constexpr int kRestingFrame = 130;

// Three fixed-length, space-padded texts; users trim the trailing spaces.
struct ProgramInfoRecord {
    std::string Title;      // 30 characters
    std::string ShortName;  // 30 characters
    std::string FilePrefix; // 8 characters
};

// Coordinates of one wheel in one frame of the spin schedule.
enum SpinCoordinate { FrameX = 0, FrameY = 1, FrameOffset = 2 };

// Default member values are the start-up values.
struct MachineState {
    // Money and wager, exact to the cent.
    Money Credits = kStartCredits;
    Money CreditsIn = kStartCredits;
    Money Wager = 0;
    Money LastWager = 0;
    Money CoinValue = kCoinChoices[kStartChoices.coinValue].value;
    std::string CoinValueText = kCoinChoices[kStartChoices.coinValue].text;
    Money MaxWager = maxWagerFor(kStartChoices.coinValue);
    Money SpinWin = 0;
    Money BonusPool = 0;

    // Spin results and bonus progress.
    std::int32_t SpinCount = 0;
    std::array<std::int16_t, kWheelCount> WheelStops{};
    std::array<std::int16_t, kLineCount> LineBets{};
    std::array<std::int16_t, kLineCount> LinePayout{};
    std::int16_t StarsOnScreen = 0;
    std::int16_t BonusNeedA = kStartBonusNeedA; // watermelon lines still needed
    std::int16_t BonusNeedB = kStartBonusNeedB; // grapes lines still needed
    std::int16_t BonusNeedC = kStartBonusNeedC; // apple lines still needed
    std::int16_t PoolNeed = kStartPoolNeed; // bolt lines still needed; may go below 0 within a spin
    std::int16_t FreeSpinsLeft = 0;
    std::int16_t InFreeSpin = 0;

    // Tables.
    std::array<std::array<std::int16_t, kStripCount>, kStripPositions>
        WheelStrips{}; // [position][strip]
    std::array<std::int16_t, 9> LinePayTable{};
    std::array<std::int16_t, 5> FreeSpinLinePays{};
    std::array<std::array<std::array<std::int16_t, kFrameCount>, 3>, kWheelCount>
        SpinFrames{}; // [wheel][coordinate][frame]

    // Modes and options.
    std::int16_t SpinReady = 1;
    std::int16_t AutoSpinOn = 0;
    std::int16_t AutoSpinCount = 0;
    std::int32_t WinStopValue = 0;
    AutoSpinLimits autoSpinLimits;         // kept between runs by the program, not in saved games
    OptionChoices choices = kStartChoices; // the menu items of coin value, banner, speed
    std::int16_t SoundOn = kStartSoundOn;
    std::int16_t SpinSpeed = kSpeedChoices[kStartChoices.spinSpeed].milliseconds;
    std::int16_t PayLinesShown = kStartPayLinesShown;
    std::int16_t DigitColor = kStartDigitColor;

    // Statistics.
    Money TotalBets = 0;
    Money StatFreeSpinWon = 0;
    Money StatPoolWon = 0;
    Money CardGameNet = 0;
    Money StatReserved = 0;

    // Where the player left the Payoffs window, in twips; a left of 0 or less centres it.
    std::int32_t PayoffsLeft = 0;
    std::int32_t PayoffsTop = 0;

    // Texts, paths and identity.
    std::string AppPath; // the program's read-only files: sounds and help
    // The folder of the files the program writes (KELTO.SAV, KELTO.BAN): the program
    // folder when it may write there, else the player's own. Empty: AppPath.
    std::string filesPath;
    std::string CrLf = "\r\n";
    std::string ProgramName;
    std::string ProgramVersion;
    std::string ProgramBlurb;
    ProgramInfoRecord ProgramInfo;
    core::Bytes TickSoundData;
    std::array<std::string, 4> SoundNames; // used as 1..3

    // Kept here for the banner and the Load dialog, which own them.
    std::string BannerText;
    std::string BannerSource;
    std::int16_t BannerFlag = 0;
    std::int16_t LoadSlot = -1;
};

namespace detail {
// This thread's record once made; constant initialisation keeps the read a plain
// thread-local load, and the engine reads it hundreds of times a spin.
extern thread_local constinit MachineState* record;
MachineState& makeRecord();
} // namespace detail

// The record of the calling thread, made with start-up values at its first use.
inline MachineState& machineState() {
    MachineState* m = detail::record;
    return m ? *m : detail::makeRecord();
}
// Puts the record back to its start-up values (tests, and a fresh start).
void resetMachine();

} // namespace engine
