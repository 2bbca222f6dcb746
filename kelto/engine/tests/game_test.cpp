/*
 * Checks start-up and new-game behaviour on the shared machine fixture. It covers default
 * settings, how the program folder is cleaned and where data and written files are looked for, the
 * resting wheel positions, loading and muting of sounds, and which state NewGame resets or keeps.
 * The folder tests change the program folder or XDG_DATA_HOME and call startUp() again before
 * reading the state.
 */
#include "core/files.h"
#include "engine/cues.h"
#include "engine/cycle.h"
#include "engine/game.h"
#include "engine/machine_state.h"
#include "engine/spin.h"
#include "machine_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

class GameTest : public enginetest::MachineTest {};

TEST_F(GameTest, StartUpValues) {
    const auto& m = machineState();
    enginetest::expectNewGame(m);
    EXPECT_EQ(m.CoinValue, 0.25f);
    EXPECT_EQ(m.MaxWager, 16);
    EXPECT_EQ(m.CoinValueText, "25\u00a2");
    EXPECT_EQ(m.Wager, 0);
    EXPECT_EQ(m.LastWager, 0);
    EXPECT_EQ(m.SpinSpeed, 25);
    EXPECT_EQ(m.SoundOn, 1);
    EXPECT_EQ(m.DigitColor, 2);
    EXPECT_EQ(m.SpinReady, 1);
    EXPECT_EQ(m.AppPath, "/nonexistent/kelto-engine-test");
    // The title is padded with blanks to 30 characters and the prefix to 8.
    EXPECT_EQ(m.ProgramInfo.Title, "Kelto Video Slots             ");
    EXPECT_EQ(m.ProgramInfo.FilePrefix, "KELTO   ");
    EXPECT_EQ(m.SoundNames[1] + m.SoundNames[2] + m.SoundNames[3], "KELTOAKELTOBKELTOC");
    EXPECT_TRUE(m.TickSoundData.empty()) << "no KELTO4.WAV in the folder";
    EXPECT_EQ(m.ProgramName, "Kelto");
    EXPECT_EQ(m.ProgramVersion, "v4.3");
    // rfind(..., 0) == 0 checks that the blurb starts with the text.
    EXPECT_EQ(m.ProgramBlurb.rfind("Kelto is not your grandmother's slot machine!", 0), 0u);
}

TEST_F(GameTest, ProgramFolderLosesBlanksAndATrailingSeparator) {
    struct Case {
        const char* folder;
        const char* appPath;
    };
    // Blanks and one trailing separator are dropped, so "C:\" becomes "C:", while a lone "/" is
    // kept.
    const Case cases[] = {{"C:\\", "C:"},
                          {"C:\\Games\\Kelto\\", "C:\\Games\\Kelto"},
                          {"  /opt/kelto/  ", "/opt/kelto"},
                          {"/opt/kelto", "/opt/kelto"},
                          {"/", "/"}};
    for (const auto& c : cases) {
        core::setProgramFolder(c.folder);
        startUp();
        EXPECT_EQ(machineState().AppPath, c.appPath) << "folder \"" << c.folder << "\"";
    }
}

TEST_F(GameTest, RestingFrameBeforeTheFirstSpin) {
    const auto& m = machineState();
    for (int w = 0; w < 9; ++w) {
        // Wheel w sits in column w % 3 and row w / 3. Wheel 5, for example, rests at x = 170 + 80
        // × 2 = 330 and y = 67 + 112 × 1 = 179, with offset 346 because 5 is odd.
        EXPECT_EQ(m.SpinFrames[w][FrameX][kRestingFrame], 170 + 80 * (w % 3));
        EXPECT_EQ(m.SpinFrames[w][FrameY][kRestingFrame], 67 + 112 * (w / 3));
        EXPECT_EQ(m.SpinFrames[w][FrameOffset][kRestingFrame], w % 2 ? 346 : 544) << "wheel " << w;
    }
}

TEST_F(GameTest, TickSoundIsReadFromTheProgramFolder) {
    const std::string folder = ::testing::TempDir() + "kelto-engine-tick";
    std::filesystem::create_directories(folder);
    // An 8-byte file, so the loaded data and the played sound must both be 8 bytes long.
    std::ofstream(folder + "/KELTO4.WAV", std::ios::binary) << "RIFFtick";
    core::setProgramFolder(folder);
    startUp();
    EXPECT_EQ(machineState().TickSoundData.size(), 8u);
    PlayTickSound();
    ASSERT_EQ(sound_.played.size(), 1u);
    EXPECT_EQ(sound_.played[0].bytes, 8u);
}

// From its build folder the machine reads and writes its files beside itself, as it
// always did; installed, it reads its data from share/games/kelto and writes into the
// player's folder, even where it could write into the installation (as root).
TEST_F(GameTest, StartUpFindsItsDataAndChoosesWhereItWrites) {
    const std::filesystem::path root = ::testing::TempDir() + "kelto-engine-folders";
    const std::string xdg = (root / "xdg").string();
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string keptXdg = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    struct Case {
        const char* row;
        std::filesystem::path programFolder, dataFolder;
        std::string filesFolder;
    } cases[] = {
        {"build folder", root / "build/bin", root / "build/bin", (root / "build/bin").string()},
        {"installed", root / "usr/games", root / "usr/share/games/kelto", xdg + "/kelto"},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty tree, so it cannot find the other case's files.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(c.programFolder);
        core::setProgramFolder(c.programFolder.string());
        std::filesystem::create_directories(c.dataFolder);
        // The marker file shows that a folder holds the data. The installed case finds it under
        // share/games/kelto beside the program's games folder.
        std::ofstream(c.dataFolder / kDataMarker) << "manual";
        std::ofstream(c.dataFolder / "KELTO4.WAV", std::ios::binary) << "RIFFtick";
        startUp();
        EXPECT_EQ(machineState().AppPath, c.dataFolder.string()) << c.row;
        EXPECT_EQ(machineState().filesPath, c.filesFolder) << c.row;
        EXPECT_EQ(machineState().TickSoundData.size(), 8u) << c.row;
        EXPECT_FALSE(std::filesystem::exists(xdg)) << c.row << ": nothing is made at start";
    }
    oldXdg ? ::setenv("XDG_DATA_HOME", keptXdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(root);
}

TEST_F(GameTest, NewGameResetsTheGameButKeepsTheSettings) {
    auto& m = machineState();
    m.CoinValue = 0.05f;
    m.MaxWager = 3.2f;
    m.CoinValueText = "5\u00a2";
    m.Credits = 17;
    m.Wager = 0.4f;
    m.LastWager = 0.3f;
    m.BonusPool = 9;
    m.SpinCount = 55;
    m.PoolNeed = 1;
    m.BonusNeedA = 0;
    m.BonusNeedB = 1;
    m.BonusNeedC = 0;
    // All five totals are set to 4 in one chained assignment.
    m.TotalBets = m.StatFreeSpinWon = m.StatPoolWon = m.CardGameNet = m.StatReserved = 4;
    m.AutoSpinOn = 1;
    m.WinStopValue = 500;
    m.SoundOn = 0;
    m.SpinSpeed = 60;
    m.DigitColor = 5;
    m.PayLinesShown = 0;
    m.PayoffsLeft = 1234;
    m.BannerFlag = 1;
    NewGame();
    // Reset.
    enginetest::expectNewGame(m);
    EXPECT_EQ(m.BannerFlag, 0);
    // Kept.
    EXPECT_EQ(m.CoinValue, 0.05f);
    EXPECT_EQ(m.MaxWager, 3.2f);
    EXPECT_EQ(m.Wager, 0.4f);
    EXPECT_EQ(m.LastWager, 0.3f);
    EXPECT_EQ(m.AutoSpinOn, 1);
    EXPECT_EQ(m.WinStopValue, 500);
    EXPECT_EQ(m.SoundOn, 0);
    EXPECT_EQ(m.SpinSpeed, 60);
    EXPECT_EQ(m.DigitColor, 5);
    EXPECT_EQ(m.PayLinesShown, 0);
    EXPECT_EQ(m.PayoffsLeft, 1234);
    // The caption is the title without its padding blanks.
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"load banner", "caption Kelto Video Slots"}));
}

TEST_F(GameTest, NewGameAfterABetKeepsTheWager) {
    // Bet 8 leaves a $2.00 wager and 998 credits; NewGame restores 1000 credits but keeps the
    // wager.
    MachineButtonClick(2);
    NewGame();
    EXPECT_EQ(machineState().Wager, 2);
    EXPECT_EQ(machineState().Credits, 1000);
}

TEST_F(GameTest, SoundMenu) {
    // Option 1 turns sound off and option 0 turns it on; while sound is off, none of the four
    // sounds plays.
    setSoundOption(1);
    EXPECT_EQ(machineState().SoundOn, 0);
    PlayBetSound();
    PlayPoolSound();
    PlayWinSound(1);
    PlayTickSound();
    EXPECT_TRUE(sound_.played.empty());
    setSoundOption(0);
    EXPECT_EQ(machineState().SoundOn, 1);
    PlayWinSound(3);
    ASSERT_EQ(sound_.played.size(), 1u);
    // Win sound 3 plays SoundNames[3] (KELTOC) plus .WAV from AppPath, falling back to the default
    // sound.
    EXPECT_EQ(sound_.played[0].path, "/nonexistent/kelto-engine-test/KELTOC.WAV");
    EXPECT_EQ(sound_.played[0].fallback, core::Fallback::DefaultSound);
}

} // namespace
