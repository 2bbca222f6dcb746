/*
 * Tests the WAV header reader, the cue planner and the shared Qt sound player against WAV images
 * built in memory. `wav` writes a fixed 44-byte PCM header. `riff` assembles any chunk list from
 * `fmt` and `data`, so that a single field can disagree with the others or a size can lie. The
 * table of header cases is run through both `readWav` and `wavDurationMs`, which must report the
 * same duration. The player tests write cue files into temporary folders and check time taken,
 * file permissions and what is left on disk.
 */
#include "ui/qt_sound.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace fs = std::filesystem;

namespace {
// All fields are little-endian, and the data is `dataBytes` zero bytes after the header. The RIFF
// size 36 + dataBytes is the file length minus the 8 bytes of "RIFF" and the size field itself.
// The byte rate is rate × channels × bits / 8; for 22050 Hz mono 16-bit that is 44100.
core::Bytes wav(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits,
                std::uint32_t dataBytes) {
    core::Bytes b;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        b.push_back(std::uint8_t(v));
        b.push_back(std::uint8_t(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            b.push_back(std::uint8_t(t[i]));
    };
    tag("RIFF");
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);
    put16(channels);
    put32(rate);
    put32(rate * channels * bits / 8);
    put16(std::uint16_t(channels * bits / 8));
    put16(bits);
    tag("data");
    put32(dataBytes);
    b.resize(b.size() + dataBytes);
    return b;
}
} // namespace

TEST(Wav, DurationComesFromTheHeader) {
    // 22050 data bytes at 44100 bytes per second last 500 ms.
    EXPECT_EQ(core::wavDurationMs(wav(22050, 1, 16, 22050)), 500);
    EXPECT_EQ(core::wavDurationMs(wav(11025, 1, 8, 11025)), 1000);
    // 44100 × 2 channels × 2 bytes gives 176400 bytes per second, so 17640 bytes last 100 ms.
    EXPECT_EQ(core::wavDurationMs(wav(44100, 2, 16, 17640)), 100);
    EXPECT_EQ(core::wavDurationMs({}), 0);
    core::Bytes junk = wav(22050, 1, 16, 100);
    junk[0] = 'X';
    EXPECT_EQ(core::wavDurationMs(junk), 0);
    core::Bytes cut = wav(22050, 1, 16, 44100);
    // The header still claims 44100 bytes (1000 ms), but only 4410 follow it: 4410 / 44100 gives
    // 100 ms.
    cut.resize(44 + 4410); // a truncated file plays only what is there
    EXPECT_EQ(core::wavDurationMs(cut), 100);
}

// Headers cut short inside the format chunk must not be read past their end.
TEST(Wav, TruncatedHeadersGiveNoDuration) {
    const core::Bytes whole = wav(22050, 1, 16, 100);
    // Each length ends inside the header. 12 ends just after "WAVE", 20 after the format chunk's
    // size, 24 and 28 after channels and rate, 30 inside the byte rate, 35 inside bits, and 43
    // inside the data size.
    for (std::size_t n : {12u, 20u, 24u, 28u, 30u, 35u, 43u}) {
        core::Bytes cut(whole.begin(), whole.begin() + std::ptrdiff_t(n));
        EXPECT_EQ(core::wavDurationMs(cut), 0) << n << " bytes";
    }
}

// Hostile and valid headers -------------------------------------------------------

namespace {

// The defaults agree with each other: 16-bit mono at 22050 Hz has a block align of 2 and a byte
// rate of 22050 × 2 = 44100. A case overrides one field to break that agreement.
struct Format {
    std::uint16_t tag = 1, channels = 1;
    std::uint32_t rate = 22050, byteRate = 44100;
    std::uint16_t blockAlign = 2, bits = 16;
    std::uint16_t extra = 0; // bytes after the 16 of a plain PCM format chunk
};

struct Chunk {
    std::string id;
    core::Bytes body;
    // When set, this value is written as the chunk's size in place of the body's real length, and
    // no pad byte is added after an odd body.
    std::optional<std::uint32_t> declared = std::nullopt; // a size field that lies
};

void put(core::Bytes& b, std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}

Chunk fmt(const Format& f) {
    core::Bytes b;
    put(b, f.tag, 2), put(b, f.channels, 2), put(b, f.rate, 4), put(b, f.byteRate, 4);
    put(b, f.blockAlign, 2), put(b, f.bits, 2);
    b.resize(b.size() + f.extra);
    return {"fmt ", b};
}

Chunk data(std::size_t bytes, std::optional<std::uint32_t> declared = std::nullopt) {
    return {"data", core::Bytes(bytes, 0x80), declared};
}

// A RIFF WAVE image of these chunks, each padded to an even length.
core::Bytes riff(const std::vector<Chunk>& chunks) {
    // The four zeros hold the RIFF size until every chunk is in place; the loop at the end fills
    // it in.
    core::Bytes b{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const Chunk& c : chunks) {
        b.insert(b.end(), c.id.begin(), c.id.end());
        put(b, c.declared.value_or(std::uint32_t(c.body.size())), 4);
        b.insert(b.end(), c.body.begin(), c.body.end());
        // RIFF pads odd chunks to an even length. A chunk with a declared size gets no pad, so its
        // lie is the only thing wrong with the image.
        if (c.body.size() % 2 && !c.declared)
            b.push_back(0);
    }
    const std::uint32_t riffSize = std::uint32_t(b.size() - 8);
    for (int i = 0; i < 4; ++i)
        b[4 + i] = std::uint8_t(riffSize >> (8 * i));
    return b;
}

struct HeaderCase {
    const char* name;
    core::Bytes image;
    bool valid;
    int ms;
    // GoogleTest prints a failing parameter through this overload, so a failure shows the case
    // name and not the raw bytes.
    friend void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }
};

// A byte rate of 1 made the losing cue of 19,846 bytes wait 19,846 s.
const HeaderCase kHeaders[] = {
    {"valid_16bit_mono", riff({fmt({}), data(22050)}), true, 500},
    {"valid_8bit_stereo",
     riff({fmt({.channels = 2, .rate = 11025, .byteRate = 22050, .blockAlign = 2, .bits = 8}),
           data(4410)}),
     true, 200},
    {"valid_with_extended_format_chunk", riff({fmt({.extra = 2}), data(4410)}), true, 100},
    {"odd_chunk_before_the_format_is_skipped_with_its_pad",
     riff({{"LIST", {'a', 'b', 'c'}}, fmt({}), {"junk", {1}}, data(4410)}), true, 100},
    {"odd_data_size_counts_whole_frames_only", riff({fmt({}), data(4411)}), true, 100},
    {"data_chunk_longer_than_the_file", riff({fmt({}), data(4410, 0xFFFFFFF0u)}), true, 100},
    {"a_long_sound_holds_the_game_at_most_the_cap",
     riff({fmt({.rate = 8000, .byteRate = 8000, .blockAlign = 1, .bits = 8}), data(80000)}), true,
     core::kMaxCueWaitMs},
    {"empty_data", riff({fmt({}), data(0)}), true, 0},
    {"byte_rate_1", riff({fmt({.byteRate = 1}), data(19846)}), false, 0},
    {"agreeing_fields_at_a_rate_of_1_hz", riff({fmt({.rate = 1, .byteRate = 2}), data(19846)}),
     false, 0},
    {"zero_channels", riff({fmt({.channels = 0}), data(100)}), false, 0},
    {"zero_sample_rate", riff({fmt({.rate = 0}), data(100)}), false, 0},
    {"zero_byte_rate", riff({fmt({.byteRate = 0}), data(100)}), false, 0},
    {"zero_block_align", riff({fmt({.blockAlign = 0}), data(100)}), false, 0},
    {"zero_bits", riff({fmt({.bits = 0}), data(100)}), false, 0},
    {"block_align_not_channels_times_bytes",
     riff({fmt({.byteRate = 88200, .blockAlign = 4}), data(100)}), false, 0},
    {"byte_rate_not_rate_times_block_align", riff({fmt({.byteRate = 44101}), data(100)}), false, 0},
    {"huge_channel_count",
     riff({fmt({.channels = 65535, .byteRate = 2890094700u, .blockAlign = 65534}), data(100)}),
     false, 0},
    {"huge_sample_rate", riff({fmt({.rate = 2000000000u, .byteRate = 4000000000u}), data(100)}),
     false, 0},
    {"24_bit_samples_the_backend_cannot_play",
     riff({fmt({.byteRate = 66150, .blockAlign = 3, .bits = 24}), data(99)}), false, 0},
    {"float_samples", riff({fmt({.tag = 3}), data(100)}), false, 0},
    {"format_chunk_size_huge", riff({{"fmt ", fmt({}).body, 0xFFFFFFF0u}}), false, 0},
    {"format_chunk_too_short", riff({{"fmt ", core::Bytes(14, 1)}, data(100)}), false, 0},
    {"unknown_chunk_claims_more_than_the_file",
     riff({{"LIST", {1, 2}, 0xFFFFFFFFu}, fmt({}), data(100)}), false, 0},
    {"data_before_format", riff({data(100), fmt({})}), false, 0},
    {"two_format_chunks", riff({fmt({}), fmt({.byteRate = 1}), data(100)}), false, 0},
    {"no_data_chunk", riff({fmt({})}), false, 0},
    {"truncated_inside_the_format_chunk",
     [] {
         // Cut at 30 bytes: 12 bytes of RIFF header plus 8 of chunk header plus 8 of fields put
         // the end inside the byte rate.
         core::Bytes b = riff({fmt({}), data(100)});
         b.resize(30);
         return b;
     }(),
     false, 0},
};

} // namespace

class WavHeader : public ::testing::TestWithParam<HeaderCase> {};

// The same expected duration is checked from both entry points, so the two cannot drift apart on
// any case.
TEST_P(WavHeader, IsValidOnlyWhenItsFieldsAgreeAndLastsWhatIsPresent) {
    const core::WavInfo info = core::readWav(GetParam().image);
    EXPECT_EQ(info.valid, GetParam().valid);
    EXPECT_EQ(info.durationMs, GetParam().ms);
    EXPECT_EQ(core::wavDurationMs(GetParam().image), GetParam().ms);
}

// The generated test name is the case name, so each name must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Wav, WavHeader, ::testing::ValuesIn(kHeaders),
                         [](const auto& row) { return std::string(row.param.name); });

// What a cue does ----------------------------------------------------------------

TEST(Cue, AnUnplayableImageFollowsTheCallersFallback) {
    // `good` lasts 500 ms (22050 bytes at 44100 per second). `hostile` declares a byte rate of 1
    // that does not match rate × block align.
    const core::Bytes good = riff({fmt({}), data(22050)});
    const core::Bytes hostile = riff({fmt({.byteRate = 1}), data(19846)});
    using core::Fallback, core::Wait;
    struct Case {
        const char* name;
        std::optional<core::Bytes> image;
        Wait wait;
        Fallback fallback;
        // The expected plan for each case. A valid cue waits its 500 ms only when synchronous. An
        // unplayable or missing image is handled by the caller's fallback, which differs between
        // DefaultSound and Silent.
        core::CuePlan plan;
    } cases[] = {
        {"valid, synchronous", good, Wait::Sync, Fallback::DefaultSound, {true, false, 500}},
        {"valid, asynchronous", good, Wait::Async, Fallback::DefaultSound, {true, false, 0}},
        {"missing file cue", std::nullopt, Wait::Sync, Fallback::DefaultSound, {false, true, 0}},
        {"hostile file cue", hostile, Wait::Sync, Fallback::DefaultSound, {false, true, 0}},
        {"hostile tick cue", hostile, Wait::Async, Fallback::Silent, {false, false, 0}},
        {"empty tick cue", core::Bytes{}, Wait::Async, Fallback::Silent, {false, false, 0}},
    };
    for (const Case& c : cases) {
        const core::CuePlan plan = core::planCue(c.image, c.wait, c.fallback);
        EXPECT_EQ(plan.play, c.plan.play) << c.name;
        EXPECT_EQ(plan.beep, c.plan.beep) << c.name;
        // Each expectation carries the case name, since all the cases share one test.
        EXPECT_EQ(plan.waitMs, c.plan.waitMs) << c.name;
    }
}

// The shared player ------------------------------------------------------------------

// The losing cue with a byte rate of 1 locked the machine for 5.5 hours.
TEST(SoundPlayer, AHostileCueDoesNotHoldTheGame) {
    // At a byte rate of 1, the 19,846 data bytes imply a wait of 19,846 s. Both the file path and
    // the in-memory path are played synchronously, and together they must stay under the cap.
    QTemporaryDir dir;
    const core::Bytes hostile = riff({fmt({.byteRate = 1}), data(19846)});
    const std::string path = dir.filePath("KELTO0.WAV").toStdString();
    ASSERT_TRUE(core::replaceFile(path, hostile));
    ui::QtSoundPlayer player;
    QElapsedTimer clock;
    clock.start();
    player.playFile(path, core::Wait::Sync, core::Fallback::Silent);
    player.playMemory(hostile, core::Wait::Sync, core::Fallback::Silent);
    EXPECT_LT(clock.elapsed(), core::kMaxCueWaitMs);
}

// A cue file far larger than any sound of the games was read whole into memory at
// every play and then held the game for the longest wait; it is now unplayable.
TEST(SoundPlayer, AHugeCueFileIsNotPlayed) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("KELTOA.WAV").toStdString();
    // The declared data size is the cap plus 4, and the real body is empty. The resize below adds
    // that many zero bytes, so the header and the file length agree and the sound would be valid
    // and very long.
    const std::uint32_t bytes = std::uint32_t(core::kMaxCueFileBytes) + 4;
    ASSERT_TRUE(core::replaceFile(path, riff({fmt({}), data(0, bytes)})));
    fs::resize_file(path, fs::file_size(path) + bytes); // sparse: a valid, very long sound
    ui::QtSoundPlayer player;
    QElapsedTimer clock;
    clock.start();
    player.playFile(path, core::Wait::Sync, core::Fallback::Silent);
    // One second is far below the wait a valid sound of this length would get, so passing means
    // the file was not played.
    EXPECT_LT(clock.elapsed(), 1000)
        << "a valid sound this long would hold the game for the longest wait";
}

namespace {
// All permission bits must be exactly owner read, write and execute (0700): group and others get
// nothing.
bool onlyOwnerMayEnter(const fs::path& p) {
    return (fs::status(p).permissions() & fs::perms::all) == fs::perms::owner_all;
}
// Counts the directory's entries, files and subfolders alike.
std::size_t filesIn(const fs::path& p) {
    return std::size_t(std::distance(fs::directory_iterator(p), fs::directory_iterator()));
}
} // namespace

// Cue copies once went to a predictable name in the shared temporary folder, where a
// link planted by another user was followed and written through.
TEST(SoundPlayer, APlantedLinkAtTheOldCueNameIsLeftAlone) {
    QTemporaryDir dir;
    const core::Bytes cue = riff({fmt({}), data(441)});
    const QByteArray bytes(reinterpret_cast<const char*>(cue.data()), qsizetype(cue.size()));
    // The name is rebuilt from the SHA-1 of the cue bytes, as the predictable name in the shared
    // temporary folder was.
    const QString sha1 =
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    const fs::path link = QDir::temp().filePath("casino-cue-" + sha1 + ".wav").toStdString();
    const fs::path target = dir.filePath("victim").toStdString();
    // A leftover from an earlier run is removed first, since `create_symlink` fails when the name
    // exists.
    fs::remove(link);
    fs::create_symlink(target, link);
    ui::QtSoundPlayer player;
    player.playMemory(cue, core::Wait::Async, core::Fallback::Silent);
    player.stop();
    // The target never existed, so anything at its path was created by writing through the link.
    EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "the link was written through";
    EXPECT_TRUE(fs::is_symlink(link));
    // The link itself must be untouched, still pointing at the same target.
    EXPECT_EQ(fs::read_symlink(link), target);
    fs::remove(link);
}

TEST(SoundPlayer, CueCopiesLiveInAPrivateFolderRemovedWithThePlayer) {
    const core::Bytes tick = riff({fmt({}), data(441)});
    const core::Bytes other = riff({fmt({}), data(882)});
    fs::path folder;
    {
        // The player lives only in this block, so its destructor runs before the last check.
        ui::QtSoundPlayer player;
        EXPECT_EQ(player.cueFolder(), "") << "no folder before an in-memory cue";
        // The same bytes played three times must share one copy, presumably because copies are
        // keyed by content.
        for (int i = 0; i < 3; ++i)
            player.playMemory(tick, core::Wait::Async, core::Fallback::Silent);
        folder = player.cueFolder();
        ASSERT_FALSE(folder.empty());
        EXPECT_TRUE(onlyOwnerMayEnter(folder));
        EXPECT_EQ(filesIn(folder), 1u) << "one copy per distinct cue";
        player.playMemory(other, core::Wait::Async, core::Fallback::Silent);
        EXPECT_EQ(filesIn(folder), 2u);
    }
    // Leaving the block destroyed the player, which must have removed the folder and both copies
    // with it.
    EXPECT_FALSE(fs::exists(folder));
}
