// Loading and saving through the machine window: KELTO.SAV in a scratch program folder.
#include "app/menus.h"
#include "as_nobody.h"
#include "core/clock.h"
#include "core/sound.h"
#include "display/load_save_dialog.h"
#include "display/slots_window.h"
#include "engine/cycle.h"
#include "engine/game.h"
#include "engine/machine_state.h"
#include "engine/settle.h"
#include "machine_fixture.h"
#include "storage/saved_game.h"
#include "storage/saved_games.h"
#include "ui/menu.h"
#include "when_shown.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using engine::machineState;
namespace fs = std::filesystem;

namespace {

// Cuts text to width and then fills with blanks up to width, so pad("77", 6) gives "77    " and a
// 45-letter name comes back as its first 40 letters; the tests use it to build fixed-width record
// fields.
std::string pad(const std::string& text, std::size_t width) {
    std::string s = text.substr(0, width);
    s.resize(width, ' ');
    return s;
}

// What a load may change, to show that a refused load changed nothing.
struct Snapshot {
    // Money held by the machine state, in the order snapshot() fills them; the defaulted
    // operator== compares every field, so any change a load makes shows up as a mismatch.
    engine::Money credits, creditsIn, totalBets, pool, wager, lastWager, coin, cardNet;
    std::int32_t spins;
    std::int16_t a, b, c, poolNeed, speed;
    // The checked entries of the bet-amount, banner and spin-speed menus, so a load that moved a
    // menu but no money is caught as well.
    int coinItem, bannerItem, speedItem;
    bool operator==(const Snapshot&) const = default;
};

// The machine window with its messages collected instead of shown in modal boxes.
class RecordingMachine : public display::SlotsWindow {
  public:
    // The window's message boxes would block a test, so each one is kept as "title: text"; tests
    // then check how many there were and search their text.
    void showMessage(const std::string& title, const std::string& text,
                     engine::MessageIcon) override {
        messages.push_back(title + ": " + text);
    }
    std::vector<std::string> messages;
};

class SavedGames : public ::testing::Test {
  protected:
    // Services are set before the window is built and its menus connected; the window is built
    // before AppPath points at a fresh scratch folder, so every test starts with no KELTO.SAV.
    void SetUp() override {
        engine::resetMachine();
        core::setSoundPlayer(&sounds_);
        core::setClock(&clock_);
        machine_ = std::make_unique<RecordingMachine>();
        app::connectMenus(*machine_);
        // mkdtemp rewrites the XXXXXX in place, which is why the pattern is a writable array and
        // not a literal.
        char pattern[] = "/tmp/kelto_saves_XXXXXX";
        folder_ = mkdtemp(pattern);
        machineState().AppPath = folder_;
    }
    void TearDown() override {
        // The window goes before the sound player and clock it may use are cleared.
        machine_.reset();
        core::setSoundPlayer(nullptr);
        core::setClock(nullptr);
        // Some tests leave the folder at 0500; it is given back write permission first, or
        // remove_all could not delete what is inside it.
        chmod(folder_.c_str(), 0700);
        fs::remove_all(folder_);
    }

    // A load may create this file, a save may rewrite it, and tests compare its bytes after both.
    std::string path() const { return folder_ + "/KELTO.SAV"; }
    // Reads the whole file as bytes; a missing file reads as an empty string.
    std::string file() const {
        std::ifstream in(path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void writeFile(const std::string& bytes) const {
        std::ofstream(path(), std::ios::binary) << bytes;
    }
    // The file a first use creates: ten 190-byte records, 1900 bytes in all.
    static std::string freshFile() {
        const auto b = storage::freshSaveFile();
        return std::string(b.begin(), b.end());
    }
    // A fresh file with `text` written at `offset` of slot `slot`.
    static std::string fileWith(int slot, int offset, const std::string& text) {
        std::string f = freshFile();
        // Each record is 190 bytes, so slot 3 at offset 40 starts at byte 3 * 190 + 40 = 610;
        // replace() keeps the length, so the file stays 1900 bytes.
        f.replace(std::size_t(slot * 190 + offset), text.size(), text);
        return f;
    }

    // Reads the same fields that playSomething() sets, along with the three menus' checked
    // entries.
    Snapshot snapshot() const {
        const auto& m = machineState();
        return {m.Credits,
                m.CreditsIn,
                m.TotalBets,
                m.BonusPool,
                m.Wager,
                m.LastWager,
                m.CoinValue,
                m.CardGameNet,
                m.SpinCount,
                m.BonusNeedA,
                m.BonusNeedB,
                m.BonusNeedC,
                m.PoolNeed,
                m.SpinSpeed,
                machine_->betAmountMenu()->checkedIndex(),
                machine_->bannerMenu()->checkedIndex(),
                machine_->spinSpeedMenu()->checkedIndex()};
    }
    // A game in progress that differs from every saved value used below.
    void playSomething() {
        // Menu clicks set both the checked entries and the machine values behind them; 0, 3 and 1
        // are chosen so that no saved file used here has the same choices.
        machine_->betAmountClick(0);
        machine_->spinSpeedClick(3);
        machine_->bannerClick(1);
        auto& m = machineState();
        m.Credits = 5;
        m.CreditsIn = 3000;
        m.TotalBets = 2995;
        m.BonusPool = 12;
        m.SpinCount = 77;
        // A, B, C and PoolNeed are 0, 1, 0 and 2, and a save writes them as the digits "0012" at
        // offset 120.
        m.BonusNeedA = 0;
        m.BonusNeedB = 1;
        m.BonusNeedC = 0;
        m.PoolNeed = 2;
        m.LastWager = 8;
        m.CardGameNet = 40;
    }

    // Runs `act` on the Load/Save dialog once the menu handler has it on screen.
    using DialogShown = uitest::WhenShown<display::LoadSaveDialog>;
    // WhenShown hands its callback a pointer; this wraps an action that takes a reference so the
    // test bodies can use d. directly.
    static std::function<void(display::LoadSaveDialog*)>
    onDialog(const std::function<void(display::LoadSaveDialog&)>& act) {
        return [act](display::LoadSaveDialog* d) { act(*d); };
    }

    core::RecordingSoundPlayer sounds_;
    core::ManualClock clock_;
    std::unique_ptr<RecordingMachine> machine_;
    std::string folder_;
};

} // namespace

TEST_F(SavedGames, FirstUseCreatesTenSlotsAndTheLoadDialogListsThem) {
    std::vector<std::string> captions;
    std::string title;
    // The dialog is modal, so the menu trigger below returns only after this callback has read the
    // captions and pressed Cancel.
    DialogShown shown1(onDialog([&](display::LoadSaveDialog& d) {
        title = d.caption();
        for (int i = 0; i < 10; ++i)
            captions.push_back(d.slotButton(i)->text().toStdString());
        d.cancelButton()->click();
    }));
    playSomething();
    const Snapshot before = snapshot();
    machine_->fileMenu()->items()[1]->trigger(); // "Load "
    EXPECT_EQ(title, "Load a Game");
    ASSERT_EQ(captions.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(captions[std::size_t(i)], "Game Slot #" + std::to_string(i + 1));
    // Opening Load with no file created a fresh one; that file is still unchanged after Cancel,
    // and it holds 10 * 190 = 1900 bytes.
    EXPECT_EQ(file(), freshFile());
    EXPECT_EQ(file().size(), 1900u);
    EXPECT_EQ(snapshot(), before) << "Cancel loads nothing";
    EXPECT_TRUE(machine_->messages.empty());
}

TEST_F(SavedGames, UntouchedSlotLoadsANewGameWithItsMenus) {
    writeFile(freshFile());
    playSomething();
    // Slot 4 of a fresh file was never saved, so loading it must give a new game, not the values
    // playSomething() set.
    ASSERT_TRUE(app::loadGame(*machine_, 4));
    const auto& m = machineState();
    enginetest::expectNewGame(m);
    EXPECT_EQ(m.LastWager, 0);
    // A coin value of 0.25 goes with bet-menu entry 2, and a spin speed of 25 goes with speed-menu
    // entry 1; the test checks that the load sets the menus to match the values.
    EXPECT_EQ(m.CoinValue, 0.25f);
    EXPECT_EQ(m.SpinSpeed, 25);
    EXPECT_EQ(machine_->betAmountMenu()->checkedIndex(), 2);
    EXPECT_EQ(machine_->bannerMenu()->checkedIndex(), 0);
    EXPECT_EQ(machine_->spinSpeedMenu()->checkedIndex(), 1);
}

TEST_F(SavedGames, SavedMoneyIsWrittenByItsPicturesAndReadBack) {
    writeFile(freshFile());
    playSomething();
    auto& m = machineState();
    m.Credits = 2345.5f;
    m.CardGameNet = -250;
    ASSERT_TRUE(app::saveGame(*machine_, 2, "Money"));
    // Slot 2 is bytes 380 to 569 of the file.
    const std::string slot = file().substr(2 * 190, 190);
    // Credits are 10 wide at offset 40 with two decimals, padded with blanks on the right;
    // negative card net at 110 keeps its sign.
    EXPECT_EQ(slot.substr(40, 10), "2345.50   ");
    EXPECT_EQ(slot.substr(110, 10), "-250.00   ");
    EXPECT_EQ(slot.substr(100, 10), "3000      ");
    // Offsets 120 to 137: the digits 0012, the spin count 77 in six places, the last wager 8.00 in
    // five, and the three menu choices 0, 1 and 3, taken from playSomething().
    EXPECT_EQ(slot.substr(120, 18), "0012" + pad("77", 6) + pad("8.00", 5) + "013");
    const Snapshot saved = snapshot();

    // Resetting and then clicking a different bet amount means the load has to restore the menus
    // as well as the money to match the snapshot taken after the save.
    engine::ResetGameState();
    machine_->betAmountClick(2);
    ASSERT_TRUE(app::loadGame(*machine_, 2));
    EXPECT_EQ(m.Credits, 2345.5f);
    EXPECT_EQ(m.CardGameNet, -250);
    EXPECT_EQ(snapshot(), saved);
}

TEST_F(SavedGames, AfterALoadSpinRebetsTheSavedLastWager) {
    // Slot 3 holds a game at 50 cents whose last wager was 4 coins.
    std::string f = fileWith(3, 40, "600.00    ");
    // Offset 130 gets the five-byte last wager "2.00 " and offset 135 gets coin choice 1, which is
    // 50 cents; 2 dollars at 50 cents is the 4 coins in the comment above.
    f.replace(3 * 190 + 130, 6, "2.00 1");
    writeFile(f);
    // Putting a coin down first shows that a load takes back an unspun wager, so Wager is 0
    // afterwards.
    engine::MachineButtonClick(1); // a coin on the running game's table
    ASSERT_GT(machineState().Wager, 0);
    ASSERT_TRUE(app::loadGame(*machine_, 3));
    auto& m = machineState();
    EXPECT_EQ(m.Wager, 0);
    EXPECT_EQ(m.LastWager, 2);
    EXPECT_EQ(m.CoinValue, 0.5f);

    // Spin without a new bet: the machine bets the saved 2 dollars again.
    struct WinTaker : engine::SilentMachineView {
        // Collects anything the engine would show while the spin runs, such as a refused bet, so
        // an empty list means the rebet went through.
        void showMessage(const std::string& title, const std::string&,
                         engine::MessageIcon) override {
            refusals.push_back(title);
        }
        std::vector<std::string> refusals;
    } view;
    // The engine talks to this view during the spin and is pointed back at the window right after,
    // so later calls reach the window again.
    engine::setMachineView(&view);
    engine::MachineButtonClick(0);
    engine::setMachineView(machine_.get());
    EXPECT_TRUE(view.refusals.empty());
    // TotalBets of exactly 2 means the spin bet the loaded last wager and nothing more.
    EXPECT_EQ(m.TotalBets, 2);
    EXPECT_EQ(m.SpinCount, 1);
    EXPECT_EQ(m.LastWager, 2);
    // 600 less the 2-dollar bet is 598, and any win only adds to that.
    EXPECT_GE(m.Credits, 598); // 600 less the wager, and any win taken
}

// The mends: whatever is wrong with the file, a load says what and changes nothing.
TEST_F(SavedGames, BadFilesNeverLoadHalfway) {
    // A row with an empty message must load; every other row must be refused with one message
    // naming the fault.
    struct Case {
        const char* row;
        bool exists;
        std::string bytes;
        int slot;
        const char* message;
    } cases[] = {
        {"no file", false, "", 0, "could not be read"},
        {"file cut inside slot 3", true, freshFile().substr(0, 700), 3, "slot #4 is missing"},
        {"file cut after the last record", true, freshFile().substr(0, 1898), 9, ""},
        {"letters in the credits", true, fileWith(5, 40, "1O00.00"), 5, "is damaged"},
        {"coin value index 5", true, fileWith(1, 135, "5"), 1, "coin value choice is 5"},
        {"banner index 7", true, fileWith(1, 136, "7"), 1, "banner choice is 7"},
        {"spin speed index 4", true, fileWith(1, 137, "4"), 1, "spin speed choice is 4"},
        {"damage after the fields the load sets first", true, fileWith(0, 130, "x"), 0,
         "last wager"},
    };
    for (const auto& c : cases) {
        // Each row starts from its own file, or from none at all, whatever the row before it left.
        fs::remove(path());
        if (c.exists)
            writeFile(c.bytes);
        playSomething();
        machine_->messages.clear();
        const Snapshot before = snapshot();
        const bool loaded = app::loadGame(*machine_, c.slot);
        // Checks for an empty message string, which marks the rows that are meant to load.
        if (*c.message == 0) {
            EXPECT_TRUE(loaded) << c.row;
            continue;
        }
        EXPECT_FALSE(loaded) << c.row;
        EXPECT_EQ(snapshot(), before) << c.row;
        ASSERT_EQ(machine_->messages.size(), 1u) << c.row;
        EXPECT_NE(machine_->messages[0].find(c.message), std::string::npos)
            << c.row << ": " << machine_->messages[0];
        EXPECT_NE(machine_->messages[0].find("not been changed"), std::string::npos) << c.row;
        // A refused load leaves the file byte for byte as written; for the no-file row, the empty
        // expected bytes mean no file with content appeared.
        EXPECT_EQ(file(), c.bytes) << c.row;
    }
}

TEST_F(SavedGames, SaveRewritesOnlyItsRecord) {
    std::string before;
    for (int slot = 0; slot < 10; ++slot) {
        // Each slot gets a 50-byte note at offset 138, the area after the saved fields, and only
        // that slot's own record is kept, so all ten notes end up in one file.
        std::string s =
            fileWith(slot, 138, pad("another program's note " + std::to_string(slot), 50));
        before += s.substr(std::size_t(slot * 190), 190);
    }
    writeFile(before);
    playSomething();
    ASSERT_TRUE(app::saveGame(*machine_, 7, "Seven"));
    const std::string after = file();
    ASSERT_EQ(after.size(), 1900u);
    // Every record before slot 7 is the same as before the save.
    EXPECT_EQ(after.substr(0, 7 * 190), before.substr(0, 7 * 190));
    // The last two bytes of record 7 and all of records 8 and 9 are the same as before.
    EXPECT_EQ(after.substr(7 * 190 + 188), before.substr(7 * 190 + 188));
    EXPECT_EQ(after.substr(7 * 190, 40), pad("Seven", 40));
    // The save blanks the note area of its own record, so only the records it did not write keep
    // their notes.
    EXPECT_EQ(after.substr(7 * 190 + 138, 50), std::string(50, ' '));
    // The save leaves no KELTO.SAV.new beside the file.
    EXPECT_FALSE(fs::exists(path() + ".new"));
}

TEST_F(SavedGames, ValuesThatDoNotFitAreNotSaved) {
    writeFile(freshFile());
    struct Case {
        const char* row;
        void (*set)(engine::MachineState&);
        const char* message;
    } cases[] = {
        {"eleven digits of credits", [](engine::MachineState& m) { m.Credits = 2e10f; }, "credits"},
    };
    for (const auto& c : cases) {
        engine::ResetGameState();
        c.set(machineState());
        machine_->messages.clear();
        // A value that does not fit makes the save fail with one message, and the fresh file it
        // was given stays unchanged.
        EXPECT_FALSE(app::saveGame(*machine_, 0, "Too big")) << c.row;
        ASSERT_EQ(machine_->messages.size(), 1u) << c.row;
        EXPECT_NE(machine_->messages[0].find(c.message), std::string::npos)
            << c.row << ": " << machine_->messages[0];
        EXPECT_EQ(file(), freshFile()) << c.row;
    }
    // Ten million credits keep their layout with one decimal fewer.
    engine::ResetGameState();
    machineState().Credits = 10000000;
    ASSERT_TRUE(app::saveGame(*machine_, 0, "Rich"));
    // Ten million with two decimals would be eleven characters; with one decimal, "10000000.0"
    // fills the ten exactly.
    EXPECT_EQ(file().substr(40, 10), "10000000.0");
    machineState().Credits = 0;
    ASSERT_TRUE(app::loadGame(*machine_, 0));
    EXPECT_EQ(machineState().Credits, 10000000);
}

// The file keeps six digits of spins. A game played past 999,999 spins is still
// saved, with its money, and its count holds at 999,999.
TEST_F(SavedGames, SpinCountHoldsAtTheLargestTheFileKeeps) {
    writeFile(freshFile());
    // The largest count that fits, one past it, and far past it all save as 999999.
    for (const std::int32_t spins : {999999, 1000000, 25000000}) {
        engine::ResetGameState();
        machineState().SpinCount = spins;
        machineState().Credits = 4321.5f;
        machine_->messages.clear();
        ASSERT_TRUE(app::saveGame(*machine_, 5, "Marathon"))
            << spins << ": " << machine_->messages.at(0);
        EXPECT_TRUE(machine_->messages.empty()) << spins;
        // The six-digit spin count sits at offset 124 of the record, here in slot 5.
        EXPECT_EQ(file().substr(5 * 190 + 124, 6), "999999") << spins;
        engine::ResetGameState();
        ASSERT_TRUE(app::loadGame(*machine_, 5)) << spins;
        EXPECT_EQ(machineState().SpinCount, 999999) << spins;
        EXPECT_EQ(machineState().Credits, 4321.5f) << spins;
    }
}

TEST_F(SavedGames, ShortFileIsCompletedByASave) {
    // 700 bytes: records 0 to 2 are whole, and record 3 stops partway through.
    const std::string shortFile = freshFile().substr(0, 700);
    writeFile(shortFile);
    ASSERT_TRUE(app::saveGame(*machine_, 1, "Kept"));
    const std::string after = file();
    ASSERT_EQ(after.size(), 1900u);
    // Record 0 is kept as it was in the short file.
    EXPECT_EQ(after.substr(0, 190), shortFile.substr(0, 190));
    EXPECT_EQ(after.substr(190, 40), pad("Kept", 40));
    // Bytes 378 to 569 are the last two bytes of record 1 and all of record 2, both kept from the
    // short file.
    EXPECT_EQ(after.substr(378, 192), shortFile.substr(378, 192));
    // The cut record 3 and the missing records after it are written as fresh ones, which brings
    // the file to 1900 bytes.
    EXPECT_EQ(after.substr(570), freshFile().substr(570));
    ASSERT_EQ(machine_->messages.size(), 1u);
    // The save also tells the player which slots it had to fill in.
    EXPECT_NE(machine_->messages[0].find("slots #4 to #10 were missing"), std::string::npos)
        << machine_->messages[0];
}

TEST_F(SavedGames, ReadOnlyFolderIsToldAndNothingOpens) {
    // Root could still write to the folder; when runAsNobodyInstead() returns true, this test body
    // does not go on.
    if (runAsNobodyInstead())
        return;
    // 0500 leaves the owner read and search access but no write, so KELTO.SAV cannot be created.
    chmod(folder_.c_str(), 0500);
    playSomething();
    const Snapshot before = snapshot();
    machine_->fileMenu()->items()[2]->trigger(); // "Save": no dialog may open (the test would hang)
    ASSERT_EQ(machine_->messages.size(), 1u);
    EXPECT_NE(machine_->messages[0].find("could not be created"), std::string::npos);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SavedGames, SaveFileNameTakenByAFolder) {
    // A folder with the save file's name: it cannot be opened as a file, and it cannot be replaced
    // by one.
    fs::create_directory(path());
    playSomething();
    const Snapshot before = snapshot();
    machine_->fileMenu()->items()[1]->trigger(); // "Load ": no dialog may open
    ASSERT_EQ(machine_->messages.size(), 1u);
    EXPECT_NE(machine_->messages[0].find("could not be created"), std::string::npos);
    machine_->messages.clear();
    EXPECT_FALSE(app::saveGame(*machine_, 0, "Nowhere"));
    EXPECT_FALSE(app::loadGame(*machine_, 0));
    // The save and the load each report their own failure, one message each.
    EXPECT_EQ(machine_->messages.size(), 2u);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(fs::is_directory(path()));
}

// A read-only KELTO.SAV in a writable folder is the player's wish to keep it as it is.
TEST_F(SavedGames, ReadOnlySaveFileIsRefusedAndKept) {
    if (runAsNobodyInstead())
        return;
    const std::string before = fileWith(4, 0, pad("Precious", 40));
    writeFile(before);
    // Only the file is read-only; the folder stays writable, so the refusal must come from the
    // file's own mode.
    ASSERT_EQ(chmod(path().c_str(), 0444), 0);
    playSomething();
    EXPECT_FALSE(app::saveGame(*machine_, 4, "Overwrite"));
    ASSERT_EQ(machine_->messages.size(), 1u);
    EXPECT_NE(machine_->messages[0].find("read-only"), std::string::npos) << machine_->messages[0];
    EXPECT_NE(machine_->messages[0].find("The file has not been changed."), std::string::npos)
        << machine_->messages[0];
    EXPECT_EQ(file(), before);
    struct stat st {};
    ASSERT_EQ(stat(path().c_str(), &st), 0);
    // The failed save did not change the file's permissions either.
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    // It still lists and loads.
    std::string caption;
    // Clicking a slot in the Load dialog loads it right away, so the dialog closes without
    // pressing OK.
    DialogShown shown2(onDialog([&](display::LoadSaveDialog& d) {
        caption = d.slotButton(4)->text().toStdString();
        d.slotButton(4)->click();
    }));
    machine_->fileMenu()->items()[1]->trigger(); // "Load "
    EXPECT_EQ(caption, "Precious");
    EXPECT_EQ(machineState().LoadSlot, 4);
    // No new message: the load from the read-only file went through quietly.
    EXPECT_EQ(machine_->messages.size(), 1u);
}

TEST_F(SavedGames, FailedWriteLeavesTheOldFile) {
    // A size limit on files makes writing the new file fail after the old one has
    // been read, as a full disk would.
    const std::string before = fileWith(4, 0, pad("Precious", 40));
    writeFile(before);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // With the signal ignored, writing past the limit fails with an error, where the default
    // action for SIGXFSZ would end the test process.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    // 1000 bytes is less than the 1900 a full file needs, and the limit for the current process is
    // set below the hard maximum it keeps.
    const rlimit small{1000, old.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = app::saveGame(*machine_, 4, "Overwrite");
    // The limit and the signal are put back before any check, so a failed assertion cannot leave
    // them in place for later tests.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(saved);
    ASSERT_EQ(machine_->messages.size(), 1u);
    EXPECT_NE(machine_->messages[0].find("could not be written"), std::string::npos);
    EXPECT_EQ(file(), before);
    // One entry in the folder means no partly written copy of the file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
        << "nothing is left beside the file";
}

TEST_F(SavedGames, SaveDialogOffersTheNameAndSavesItTrimmed) {
    struct Case {
        const char* row;
        std::string typed;
        std::string stored; // the 40-byte name field; empty when nothing is saved
    } cases[] = {
        {"blanks around the name", "   My Game   ", pad("My Game", 40)},
        {"name longer than 40", std::string(45, 'L'), std::string(40, 'L')},
        {"only blanks", "    ", ""},
    };
    for (const auto& c : cases) {
        writeFile(freshFile());
        std::string offered;
        bool boxShown = false;
        DialogShown shown3(onDialog([&](display::LoadSaveDialog& d) {
            EXPECT_EQ(d.caption(), "Save a Game");
            // Before a slot is picked, the Save dialog hides the name box and OK.
            EXPECT_FALSE(d.nameBox()->isVisible());
            EXPECT_FALSE(d.okButton()->isVisible());
            d.slotButton(6)->click();
            // Clicking a slot offers its caption, "Game Slot #7" for slot 6, as the name to save.
            offered = d.nameBox()->text();
            boxShown =
                d.nameBox()->isVisible() && d.okButton()->isVisible() && d.nameLabel()->isVisible();
            d.nameBox()->setText(c.typed);
            d.okButton()->click();
        }));
        machine_->fileMenu()->items()[2]->trigger(); // "Save"
        EXPECT_EQ(offered, "Game Slot #7") << c.row;
        EXPECT_TRUE(boxShown) << c.row;
        // A name of blanks only saves nothing, so the fresh file stays unchanged.
        if (c.stored.empty()) {
            EXPECT_EQ(file(), freshFile()) << c.row;
            continue;
        }
        EXPECT_EQ(file().substr(6 * 190, 40), c.stored) << c.row;
        std::string caption, tooltip;
        DialogShown shown4(onDialog([&](display::LoadSaveDialog& d) {
            caption = d.slotButton(6)->text().toStdString();
            tooltip = d.slotButton(6)->toolTip().toStdString();
            d.cancelButton()->click();
        }));
        machine_->fileMenu()->items()[1]->trigger();
        // A name too wide for its button shows its start there and whole in the tooltip.
        const std::string name = c.stored.substr(0, c.stored.find_last_not_of(' ') + 1);
        // With no tooltip the caption must be the whole name; with one, the tooltip holds the
        // whole name.
        EXPECT_EQ(tooltip.empty() ? caption : tooltip, name) << c.row;
        // Either way the button shows at least the first five letters of the name.
        EXPECT_EQ(caption.substr(0, 5), name.substr(0, 5)) << c.row;
    }
}

TEST_F(SavedGames, LoadDialogLoadsTheClickedSlotAtOnce) {
    // Slot 8 with 4321.25 credits at offset 40 and every other field fresh.
    writeFile(fileWith(8, 40, "4321.25   "));
    DialogShown shown5(onDialog([](display::LoadSaveDialog& d) { d.slotButton(8)->click(); }));
    machine_->fileMenu()->items()[1]->trigger();
    EXPECT_EQ(machineState().LoadSlot, 8);
    EXPECT_EQ(machineState().Credits, 4321.25f);
}

// Installed, the machine saves into the player's own folder, which the first save
// makes private to the player; nothing goes beside the program.
TEST_F(SavedGames, InstalledMachineSavesIntoThePlayersFolder) {
    // The player's folder lies inside the scratch folder, so TearDown removes it too.
    const fs::path player = fs::path(folder_) / "home/.local/share/kelto";
    // Setting filesPath makes the program save there and not beside the program.
    machineState().filesPath = player.string();
    DialogShown shown(onDialog([](display::LoadSaveDialog& d) {
        d.slotButton(0)->click();
        d.nameBox()->setText("Installed");
        d.okButton()->click();
    }));
    machine_->fileMenu()->items()[2]->trigger(); // "Save"
    std::ifstream in(player / "KELTO.SAV", std::ios::binary);
    const std::string saved(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(saved.size(), 1900u);
    EXPECT_EQ(saved.substr(0, 40), pad("Installed", 40));
    struct stat st {};
    ASSERT_EQ(stat(player.c_str(), &st), 0);
    // The first save created the folder with owner-only access, 0700.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_FALSE(fs::exists(path())) << "nothing beside the program";
    EXPECT_TRUE(machine_->messages.empty());
}

// A home the player cannot write to: opening Save says where the file could not be
// made, and no dialog opens. Root writes anywhere, so this runs as `nobody`.
TEST_F(SavedGames, AHomeThatCannotBeWrittenIsToldAtTheSave) {
    if (runAsNobodyInstead())
        return;
    const fs::path home = fs::path(folder_) / "home";
    struct Case {
        const char* row;
        std::function<void()> make;
    } cases[] = {
        {"read-only home", [&] { fs::create_directory(home), chmod(home.c_str(), 0500); }},
        {"home is a file", [&] { std::ofstream(home) << "x"; }},
    };
    for (const auto& c : cases) {
        // Write access goes back before removal, so a read-only home left by the row before can be
        // deleted; on the first row, home does not exist yet.
        chmod(home.c_str(), 0700);
        fs::remove_all(home);
        c.make();
        machine_->messages.clear();
        machineState().filesPath = (home / ".local/share/kelto").string();
        machine_->fileMenu()->items()[2]->trigger(); // "Save": no dialog may open
        ASSERT_EQ(machine_->messages.size(), 1u) << c.row;
        EXPECT_NE(machine_->messages[0].find("could not be created:\n" + machineState().filesPath +
                                             "/KELTO.SAV"),
                  std::string::npos)
            << c.row << ": " << machine_->messages[0];
        // Saving directly fails as well and adds a second message, checked through back().
        EXPECT_FALSE(app::saveGame(*machine_, 0, "Nowhere")) << c.row;
        EXPECT_NE(machine_->messages.back().find("could not be written"), std::string::npos)
            << c.row << ": " << machine_->messages.back();
        // Neither attempt left any part of the player's folder path behind.
        EXPECT_FALSE(fs::exists(home / ".local")) << c.row;
    }
    // Leaves home writable so that TearDown can remove the scratch folder.
    chmod(home.c_str(), 0700);
}
