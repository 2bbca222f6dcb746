/*
 * These tests cover the banner text from the Banner Text dialog to the file, into the machine
 * state and onto the scrolling band. They check how typed text is converted to what is stored,
 * what Enter, Ctrl+Enter and Escape do, and what happens when the file cannot be written or read.
 * They also cover how the ticker offset and blanking behave around a text change or a spin, and
 * how texts too wide for a strip or files of many megabytes are cut to the start that fits.
 * BannerFile gives each test a temporary program folder and swaps in a recording sound player and
 * a manual clock.
 */
#include "as_nobody.h"
#include "core/clock.h"
#include "core/files.h"
#include "core/random.h"
#include "core/sound.h"
#include "display/banner.h"
#include "display/banner_dialog.h"
#include "display/drawing.h"
#include "display/graphics.h"
#include "display/payoffs_window.h"
#include "display/slots_window.h"
#include "engine/cycle.h"
#include "engine/game.h"
#include "engine/machine_state.h"
#include "when_shown.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string_view>
#include <unistd.h>

using namespace display;
using namespace storage;
using engine::machineState;

namespace {

// Each stored banner text ends with these twenty blanks, as TrimsConvertsAndAppendsTwentyBlanks
// checks.
const std::string kRunOut(20, ' ');

using uitest::WhenShown;

// Types `text` into the Banner Text dialog and presses OK.
WhenShown<CustomBanner> typing(const std::string& text, std::string* shownFirst = nullptr) {
    // text is captured by value because the callback runs later, once the dialog shows. The lambda
    // outlives this call.
    return WhenShown<CustomBanner>([text, shownFirst](CustomBanner* d) {
        // When asked for, the box's text is recorded before it is overwritten, so a test can check
        // what the dialog offered.
        if (shownFirst)
            *shownFirst = d->textBox()->text();
        d->textBox()->setText(text);
        d->okButton()->click();
    });
}

// A folder or a failed read gives a marker string, so a comparison against the expected bytes
// shows which case happened.
std::string fileText(const std::string& path) {
    if (std::filesystem::is_directory(path))
        return "<folder>";
    auto bytes = core::readFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<unreadable>");
}

// The band counts as blank when every pixel in its top kBandHeight rows is the background colour
// paletteColour(9).
bool bandIsBlank(const raster::Picture& s) {
    for (int y = 0; y < kBandHeight; ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != paletteColour(9))
                return false;
    return true;
}

// The band shows the strip from column `offset` on.
void expectBandFromOffset(const raster::Picture& band, int offset) {
    const raster::Picture& strip = Graphics().Banner;
    // Every third column of the first 600 is checked. The loop stops at the strip's end and does
    // not follow a wrap back to its start.
    for (int x = 0; x < 600 && offset + x < strip.width(); x += 3)
        for (int y = 0; y < kBandHeight; ++y)
            ASSERT_EQ(band.pixel(x, y), strip.pixel(offset + x, y))
                << "band x " << x << ", offset " << offset;
}

class BannerFile : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        engine::resetMachine();
        // The program folder and AppPath both point at the temporary folder, so bannerFilePath()
        // resolves inside it.
        core::setProgramFolder(folder_.path().toStdString());
        machineState().AppPath = folder_.path().toStdString();
        engine::SetProgramInfo();
        core::setSoundPlayer(&sounds_);
        core::setClock(&clock_);
    }
    void TearDown() override {
        // ReadOnlyFolder takes away write permission. It is given back here, before folder_ is
        // destroyed after TearDown, so the temporary folder can be removed.
        std::filesystem::permissions(folder_.path().toStdString(),
                                     std::filesystem::perms::owner_all);
        core::setProgramFolder("");
        core::setSoundPlayer(nullptr);
        core::setClock(nullptr);
        // This undoes the ScriptedRandom that the spin test installs. Leaving it would point at a
        // destroyed local.
        core::setRng(nullptr);
    }
    std::string path() const { return bannerFilePath(); }

    QTemporaryDir folder_;
    core::RecordingSoundPlayer sounds_;
    core::ManualClock clock_;
};

} // namespace

TEST(BannerSource, TrimsConvertsAndAppendsTwentyBlanks) {
    struct Case {
        const char* name;
        const char* typed;
        std::string stored;
    } cases[] = {
        {"surrounding blanks", "   Hello there  ", "Hello there" + kRunOut},
        {"nothing typed", "", kRunOut},
        {"only blanks", "     ", kRunOut},
        {"cent sign and accents", "Caf\u00e9 for 50\u00a2, Se\u00f1or",
         "Caf\xe9 for 50\xa2, Se\xf1or" + kRunOut},
        {"line break kept as CR LF", " two\nlines ", "two\r\nlines" + kRunOut},
        {"tabs are not blanks", "\tTab\t", "\tTab\t" + kRunOut},
        {"outside the code page", "\u65e5\u672c", "??" + kRunOut},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bannerSourceFrom(c.typed), c.stored) << c.name;
    // This is the way back for the edit box: CR LF becomes "\n" and Windows-1252 bytes become
    // Unicode again, so "\xa2" reads as "¢".
    EXPECT_EQ(bannerTextForEditing("a\r\nb \xa2\xe9"), "a\nb \u00a2\u00e9");
}

TEST_F(BannerFile, DialogStoresTheTrimmedTextByteForByte) {
    // The old file is 300 bytes, longer than the new text. The check below therefore shows that
    // the file is replaced whole, with no old tail left.
    ASSERT_TRUE(core::replaceFile(path(), core::Bytes(300, 'x'))); // a longer old file
    machineState().BannerText = "Se\xf1or" + kRunOut;
    machineState().BannerFlag = 1;
    std::string shown;
    auto dialog = typing("   Caf\u00e9 au lait, 50\u00a2   ", &shown);
    EXPECT_TRUE(bannerTextClick(nullptr));
    EXPECT_EQ(dialog.seen, 1);
    EXPECT_EQ(shown, "Se\u00f1or" + kRunOut) << "the box shows the current text";
    const std::string stored = "Caf\xe9 au lait, 50\xa2" + kRunOut;
    EXPECT_EQ(fileText(path()), stored);
    EXPECT_EQ(machineState().BannerSource, stored);
    EXPECT_EQ(machineState().BannerText, stored);
    // BannerFlag 0 means the strip must be built again from BannerText on the next tick.
    EXPECT_EQ(machineState().BannerFlag, 0);
    // And it comes back the same at the next new game.
    machineState().BannerText.clear();
    // After the cleared BannerText, loading the file back must give the exact stored bytes.
    ASSERT_TRUE(LoadBannerText());
    EXPECT_EQ(machineState().BannerText, stored);
}

TEST_F(BannerFile, EnterPressesOkAndCtrlEnterStartsALine) {
    WhenShown<CustomBanner> dialog([](CustomBanner* d) {
        d->textBox()->setText("up");
        d->textBox()->moveCursor(QTextCursor::End);
        // Ctrl+Enter inserts a line break in the text; plain Enter, below, acts as OK and closes
        // the dialog.
        QTest::keyClick(d->textBox(), Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(d->textBox(), "down");
        EXPECT_TRUE(d->isVisible());
        QTest::keyClick(d->textBox(), Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
        d->close(); // no close box: refused, but the dialog is already done
    });
    EXPECT_TRUE(bannerTextClick(nullptr));
    // The "\n" typed with Ctrl+Enter is stored as CR LF.
    EXPECT_EQ(fileText(path()), "up\r\ndown" + kRunOut);
}

// The dialog has no Cancel: Escape is its way out, from the text or from OK, and the
// banner keeps its old text in the file and on the band.
TEST_F(BannerFile, EscapeLeavesAndKeepsTheText) {
    const std::string old = "Old text" + kRunOut;
    // Escape is tried once with the text box focused and once with OK focused.
    for (const bool fromOk : {false, true}) {
        SCOPED_TRACE(fromOk ? "from OK" : "from the text");
        ASSERT_TRUE(core::replaceFile(path(), core::Bytes(old.begin(), old.end())));
        machineState().BannerText = old;
        machineState().BannerFlag = 1;
        WhenShown<CustomBanner> dialog([fromOk](CustomBanner* d) {
            // The dialog is made active so that the key clicks reach it.
            d->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            d->textBox()->setText("Never stored");
            QWidget* keys = d->textBox();
            if (fromOk) {
                d->okButton()->setFocus();
                keys = d->okButton();
            }
            QTest::keyClick(keys, Qt::Key_Escape);
            EXPECT_FALSE(d->isVisible());
            d->hide(); // a dialog that Escape left open would hold the test forever
        });
        EXPECT_TRUE(bannerTextClick(nullptr));
        EXPECT_EQ(dialog.seen, 1);
        EXPECT_EQ(fileText(path()), old);
        EXPECT_EQ(machineState().BannerText, old);
        EXPECT_EQ(machineState().BannerFlag, 0) << "the band is built again from the old text";
    }
}

// A banner file that cannot be written ----------------------------------------

namespace {
struct WriteFailure {
    const char* name;
    bool needsPermissions; // root writes anywhere
    void (*arrange)(const std::string& folder, const std::string& bannerPath);
    friend void PrintTo(const WriteFailure& w, std::ostream* os) { *os << w.name; }
};
const WriteFailure kWriteFailures[] = {
    {"BannerPathIsAFolder", false,
     [](const std::string&, const std::string& banner) {
         // A directory at the banner path makes the write fail without needing permissions, so
         // this case also runs as root.
         std::filesystem::create_directory(banner);
     }},
    {"ReadOnlyFolder", true,
     [](const std::string& folder, const std::string& banner) {
         core::replaceFile(banner, core::Bytes{'O', 'l', 'd'});
         // Owner read and execute only: the old file stays readable but nothing new can be created
         // in the folder.
         std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_exec);
     }},
};
} // namespace

class BannerWriteFailure : public BannerFile, public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(BannerWriteFailure, TellsThePlayerAndKeepsTheOldText) {
    if (GetParam().needsPermissions && runAsNobodyInstead())
        return;
    const std::string folderPath = folder_.path().toStdString();
    // arrange sets up the failure. before records what the path held, so the check afterwards can
    // show nothing was changed.
    GetParam().arrange(folderPath, path());
    const std::string before = fileText(path());
    auto& m = machineState();
    m.BannerText = "Old" + kRunOut;
    m.BannerSource = "Old" + kRunOut;
    m.BannerFlag = 1;
    auto dialog = typing("New text");
    std::string message;
    // The message handler is registered before the click, since the message box opens inside
    // bannerTextClick.
    WhenShown<QMessageBox> box([&](QMessageBox* b) {
        message = b->text().toStdString();
        b->accept();
    });
    EXPECT_FALSE(bannerTextClick(nullptr));
    EXPECT_EQ(box.seen, 1);
    EXPECT_NE(message.find("could not be written"), std::string::npos) << message;
    EXPECT_NE(message.find(path()), std::string::npos) << message;
    EXPECT_EQ(m.BannerText, "Old" + kRunOut);
    EXPECT_EQ(m.BannerSource, "Old" + kRunOut);
    EXPECT_EQ(fileText(path()), before);
    // A failed write leaves no ".new" file beside the banner file.
    EXPECT_FALSE(core::fileExists(path() + ".new"));
    // The strip was blanked for the dialog: the next tick builds the old text again.
    EXPECT_EQ(m.BannerFlag, 0);
    raster::Picture band(640, kBandHeight, paletteColour(9));
    Banner ticker(band);
    // A fresh ticker on a 640-column band, with BannerFlag 0, builds its strip from BannerText on
    // its first tick. Its width must match a strip built from the old text.
    ticker.tick();
    raster::Picture expected;
    EXPECT_EQ(ticker.stripWidth(), BuildBannerStrip(expected, 11, 0, "Old" + kRunOut));
}

INSTANTIATE_TEST_SUITE_P(Banner, BannerWriteFailure, ::testing::ValuesIn(kWriteFailures),
                         [](const auto& row) { return std::string(row.param.name); });

// The ticker around a text change -------------------------------------------------

TEST_F(BannerFile, OffsetIsBroughtBelowAShorterWidth) {
    SlotsWindow w;
    w.banner().timer.setEnabled(false);
    machineState().BannerText = std::string(300, 'W');
    machineState().BannerFlag = 0;
    w.banner().tick();
    const int longWidth = w.banner().stripWidth();
    // The offset is put near the end of the long strip. Each tick moves it 10 columns and then
    // wraps it by the new width. For example, with widths 3000 and 400: 2985 + 10 = 2995, and 2995
    // % 400 = 195.
    w.banner().BannerOffset = longWidth - 15;
    ASSERT_TRUE(storeBannerText("Hi" + kRunOut));
    w.banner().tick();
    const int shortWidth = w.banner().stripWidth();
    // The short strip must be under a third of the long one, so the wrap really brings the offset
    // down.
    ASSERT_LT(shortWidth * 3, longWidth);
    EXPECT_EQ(w.banner().BannerOffset, (longWidth - 5) % shortWidth);
    expectBandFromOffset(w.surface(), w.banner().BannerOffset);
}

TEST_F(BannerFile, ASpinBlanksTheBandAndTheTickerResumesWhereItStopped) {
    core::ScriptedRandom script; // every wheel stops on Bar: a win, so Payoffs opens mid-spin
    core::setRng(&script);
    SlotsWindow w;
    w.show();
    QApplication::processEvents();
    w.banner().timer.setEnabled(false);
    for (int i = 0; i < 3; ++i)
        w.banner().tick();
    // Each tick moves the offset 10 columns, so three ticks give 30.
    ASSERT_EQ(w.banner().BannerOffset, 30);
    ASSERT_FALSE(bandIsBlank(w.surface()));
    machineState().SpinSpeed = 10;
    engine::MachineButtonClick(1);
    bool blankDuringSpin = false;
    WhenShown<PayoffsWindow> payoffs([&](PayoffsWindow* p) {
        // This runs while Payoffs is open, which is in the middle of the spin. The band must be
        // blank and the timer stopped at that point.
        blankDuringSpin = bandIsBlank(w.surface()) && !w.banner().timer.isEnabled();
        p->takeButton()->click();
    });
    engine::MachineButtonClick(0);
    EXPECT_EQ(payoffs.seen, 1);
    EXPECT_TRUE(blankDuringSpin);
    EXPECT_TRUE(w.banner().timer.isEnabled()) << "Banner On: the ticker restarts after the spin";
    // The spin neither moves nor resets the offset: the next tick goes on from 30 to 40.
    EXPECT_EQ(w.banner().BannerOffset, 30);
    w.banner().timer.setEnabled(false);
    w.banner().tick();
    EXPECT_EQ(w.banner().BannerOffset, 40);
    expectBandFromOffset(w.surface(), 40);
}

TEST_F(BannerFile, TextChangedWithTheTickerOffShowsOnlyWhenSwitchedOn) {
    SlotsWindow w;
    w.banner().timer.setEnabled(false);
    w.banner().tick();
    // bannerClick(1) turns the ticker off. The asserts below confirm the band is blanked and the
    // timer stopped.
    w.bannerClick(1);
    ASSERT_TRUE(bandIsBlank(w.surface()));
    ASSERT_FALSE(w.banner().timer.isEnabled());
    auto dialog = typing("Changed while off");
    ASSERT_TRUE(bannerTextClick(&w));
    EXPECT_EQ(fileText(path()), "Changed while off" + kRunOut);
    // 200 ms gives any stray timer a chance to run, so a redraw while the ticker is off would show
    // up.
    QTest::qWait(200);
    EXPECT_TRUE(bandIsBlank(w.surface())) << "nothing is drawn while the ticker is off";
    EXPECT_EQ(machineState().BannerFlag, 0) << "the strip is not rebuilt while the ticker is off";
    w.bannerClick(0);
    EXPECT_TRUE(w.banner().timer.isEnabled());
    const int offset = w.banner().BannerOffset;
    // One timer step rebuilds the strip from the new text (BannerFlag becomes 1) and moves the
    // offset by 10, wrapped by the new width.
    w.banner().timer.fire();
    w.banner().timer.setEnabled(false);
    EXPECT_EQ(machineState().BannerFlag, 1);
    raster::Picture expected;
    const int width = BuildBannerStrip(expected, 11, 0, "Changed while off" + kRunOut);
    EXPECT_EQ(w.banner().stripWidth(), width);
    EXPECT_EQ(w.banner().BannerOffset, (offset + 10) % width);
    EXPECT_FALSE(bandIsBlank(w.surface()));
}

// A text too wide for a 16-bit strip -----------------------------------------------

namespace {
struct WideText {
    const char* name;
    std::string text; // Windows-1252 bytes
    friend void PrintTo(const WideText& w, std::ostream* os) { *os << w.name; }
};
// Builds `times` copies of `piece`. The reserve makes one allocation for the whole result.
std::string repeated(const std::string& piece, std::size_t times) {
    std::string s;
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        s += piece;
    return s;
}
// Just over the limit, far over it (a banner file of some 200 KB), and with
// characters that take two UTF-8 bytes once converted ("¢" and "é").
const WideText kWideTexts[] = {
    {"just_over", std::string(6000, 'W')},
    {"a_large_banner_file", repeated("Kelto pays! ", 17000)},
    {"two_byte_characters", repeated("\xA2\xE9", 30000)},
};
} // namespace

class BannerTooWide : public ::testing::TestWithParam<WideText> {
  protected:
    void SetUp() override { engine::resetMachine(); }
};

// Each case produces more text than a strip of at most kMaxStripWidth columns can hold.
TEST_P(BannerTooWide, IsCutToTheLongestStartThatFits) {
    const std::string& text = GetParam().text;
    raster::Picture strip;
    const int width = BuildBannerStrip(strip, 11, 0, text);
    EXPECT_LE(width, kMaxStripWidth);
    EXPECT_EQ(strip.width(), width);
    // Cut to what fits, not far short of it: one more character or so would overflow.
    EXPECT_GT(width, kMaxStripWidth - 60);
    // The strip shows the start of the text: the same as drawing a short start of it.
    raster::Picture start;
    // The first 40 characters are drawn on their own. The first 200 columns of both strips must
    // then agree pixel for pixel.
    BuildBannerStrip(start, 11, 0, text.substr(0, 40));
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < kBandHeight; ++y)
            ASSERT_EQ(strip.pixel(x, y), start.pixel(x, y)) << "x " << x << ", y " << y;
}

INSTANTIATE_TEST_SUITE_P(Banner, BannerTooWide, ::testing::ValuesIn(kWideTexts),
                         [](const auto& row) { return std::string(row.param.name); });

// Banner files of several MB ---------------------------------------------------------
// 7 MB once gave a strip width of -21,406,947 and a blank band; 10 MB froze the window
// for two minutes and then drew overlapping text.

namespace {
struct HugeFile {
    const char* name;
    std::size_t bytes;
    friend void PrintTo(const HugeFile& h, std::ostream* os) { *os << h.name; }
};
// Sizes are in binary megabytes: 7u << 20 is 7,340,032 bytes.
const HugeFile kHugeFiles[] = {{"7_MB", 7u << 20}, {"10_MB", 10u << 20}, {"100_MB", 100u << 20}};

// A text of `bytes` Windows-1252 bytes, with line breaks and characters beyond ASCII.
std::string bannerOf(std::size_t bytes) {
    const std::string piece = "Kelto pays! Three stars, 50\xA2 a line, caf\xE9 for all.\r\n";
    std::string text;
    // Reserving one piece beyond `bytes` lets the last append go through without a reallocation.
    // resize then cuts to the exact size, possibly in the middle of a piece or a CR LF.
    text.reserve(bytes + piece.size());
    while (text.size() < bytes)
        text += piece;
    text.resize(bytes);
    return text;
}

void writeBanner(const std::string& path, std::string_view bytes) {
    // Binary mode keeps the CR LF and Windows-1252 bytes exactly as given; trunc drops any longer
    // old content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// The band after the ticker's first step over the banner file's text.
raster::Picture firstBand() {
    // Clearing BannerFlag makes this first tick build the strip from BannerText onto a band filled
    // with the background colour.
    machineState().BannerFlag = 0;
    raster::Picture band(kBandWidth, kBandHeight, paletteColour(9));
    Banner ticker(band);
    ticker.tick();
    return band;
}
} // namespace

class HugeBannerFile : public BannerFile, public ::testing::WithParamInterface<HugeFile> {};

TEST_P(HugeBannerFile, ShowsItsFirstCharactersAsAShortFileWould) {
    const std::string text = bannerOf(GetParam().bytes);
    // The first 300 bytes, loaded and drawn, give the band that the huge file must reproduce
    // exactly.
    writeBanner(path(), std::string_view(text).substr(0, 300));
    ASSERT_TRUE(LoadBannerText());
    const raster::Picture shortBand = firstBand();
    ASSERT_FALSE(bandIsBlank(shortBand));

    writeBanner(path(), text);
    ASSERT_TRUE(LoadBannerText());
    // Only up to kMaxBannerChars characters are taken from the file into BannerText.
    ASSERT_LE(machineState().BannerText.size(), kMaxBannerChars)
        << "only the part that can be shown is read";
    const raster::Picture band = firstBand();
    const raster::Picture& strip = Graphics().Banner;
    EXPECT_LE(strip.width(), kMaxStripWidth);
    EXPECT_GT(strip.width(), kMaxStripWidth - 60);
    for (int y = 0; y < kBandHeight; ++y)
        for (int x = 0; x < kBandWidth; ++x)
            ASSERT_EQ(band.pixel(x, y), shortBand.pixel(x, y)) << "x " << x << ", y " << y;

    // The same text typed into the dialog, held whole, makes the same strip.
    raster::Picture typed;
    // Building from the whole text must cut at the same place as loading the file does, giving an
    // identical picture.
    EXPECT_EQ(BuildBannerStrip(typed, 11, 0, text), strip.width());
    EXPECT_TRUE(typed.image() == strip.image());
}

INSTANTIATE_TEST_SUITE_P(Banner, HugeBannerFile, ::testing::ValuesIn(kHugeFiles),
                         [](const auto& row) { return std::string(row.param.name); });

// Only the start a strip can show is read, so that is what the dialog offers and stores.
TEST_F(BannerFile, DialogOfALongFileOffersTheStartThatWasRead) {
    // 40000 characters is more than kMaxBannerChars, so only its start is read and offered in the
    // box.
    writeBanner(path(), std::string(40000, 'x'));
    ASSERT_TRUE(LoadBannerText());
    std::string shown;
    WhenShown<CustomBanner> dialog([&](CustomBanner* d) {
        shown = d->textBox()->text();
        d->okButton()->click();
    });
    EXPECT_TRUE(bannerTextClick(nullptr));
    EXPECT_EQ(shown, std::string(kMaxBannerChars, 'x'));
    // OK stores what was offered, the cut start plus the run-out, replacing the longer file.
    EXPECT_EQ(fileText(path()), std::string(kMaxBannerChars, 'x') + kRunOut);
}

// A banner file that cannot be read -------------------------------------------------
// The message says the banner keeps its text; at start-up the band once stayed empty.

namespace {
struct ReadFailure {
    const char* name;
    bool needsPermissions; // root reads anything
    bool atStartUp;        // else at a new game, after "Old text" was shown
    void (*arrange)(const std::string& bannerPath);
    friend void PrintTo(const ReadFailure& r, std::ostream* os) { *os << r.name; }
};
void makeFolder(const std::string& banner) {
    // The file is removed first because create_directory does not replace an existing file.
    std::filesystem::remove(banner);
    std::filesystem::create_directory(banner);
}
void forbidReading(const std::string& banner) {
    // At start-up there is no banner file yet. One is written first so there is something to make
    // unreadable.
    if (!core::fileExists(banner))
        core::replaceFile(banner, core::Bytes{'N', 'e', 'w'});
    // perms::none leaves even the owner unable to read the file.
    std::filesystem::permissions(banner, std::filesystem::perms::none);
}
const ReadFailure kReadFailures[] = {
    {"FolderAtStartUp", false, true, makeFolder},
    {"NoReadPermissionAtStartUp", true, true, forbidReading},
    {"FolderAtANewGame", false, false, makeFolder},
    {"NoReadPermissionAtANewGame", true, false, forbidReading},
};
} // namespace

class BannerReadFailure : public BannerFile, public ::testing::WithParamInterface<ReadFailure> {};

TEST_P(BannerReadFailure, TellsThePlayerAndTheBandKeepsItsText) {
    if (GetParam().needsPermissions && runAsNobodyInstead())
        return;
    std::unique_ptr<SlotsWindow> w;
    std::string kept = defaultBannerText();
    // In the new-game case the window is built while "Old text" is still readable, so that is the
    // text the band must keep.
    if (!GetParam().atStartUp) {
        ASSERT_TRUE(core::replaceFile(path(), core::Bytes{'O', 'l', 'd', ' ', 't', 'e', 'x', 't'}));
        w = std::make_unique<SlotsWindow>();
        kept = "Old text";
    }
    GetParam().arrange(path());
    std::string message;
    WhenShown<QMessageBox> box([&](QMessageBox* b) {
        message = b->text().toStdString();
        b->accept();
    });
    // The read failure happens either while the window is built or at engine::NewGame(). The
    // message handler is registered before either.
    if (GetParam().atStartUp)
        w = std::make_unique<SlotsWindow>();
    else
        engine::NewGame();
    EXPECT_EQ(box.seen, 1);
    EXPECT_NE(message.find("could not be read"), std::string::npos) << message;
    EXPECT_EQ(machineState().BannerText, kept);
    w->banner().timer.setEnabled(false);
    w->banner().tick();
    raster::Picture expected;
    EXPECT_EQ(w->banner().stripWidth(), BuildBannerStrip(expected, 11, 0, kept));
    EXPECT_FALSE(bandIsBlank(w->surface()));
    expectBandFromOffset(w->surface(), w->banner().BannerOffset);
    // Owner permissions are given back to the banner path, undoing forbidReading.
    std::filesystem::permissions(path(), std::filesystem::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(Banner, BannerReadFailure, ::testing::ValuesIn(kReadFailures),
                         [](const auto& row) { return std::string(row.param.name); });
