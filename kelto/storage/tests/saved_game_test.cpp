// The bytes of KELTO.SAV: records written and read without any file or window.
#include "engine/machine_state.h"
#include "storage/saved_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace storage;

namespace {

// Cuts to width first, then pads with blanks, so the result is always exactly width characters.
std::string pad(const std::string& text, std::size_t width) {
    std::string s = text.substr(0, width);
    s.resize(width, ' ');
    return s;
}

// An untouched slot spelled out field by field, in file order.
std::string freshSlotText(int slot) {
    // Field layout: name 40, eight 10-wide money fields at 40 to 119 (credits at 40, credits in at
    // 100, card result at 110), four counter digits at 120, spin count 6 at 124, last wager 5 at
    // 130, three choice digits at 135 to 137, 50 blanks to 187, then CR LF for 190 bytes.
    return pad("Game Slot #" + std::to_string(slot + 1), 40) + pad("1000", 10) + pad("0", 10) +
           pad("0", 10) + pad("0", 10) + pad("0", 10) + pad("0", 10) + pad("1000", 10) +
           pad("0", 10) +
           "1"
           "2"
           "3"
           "3" +
           pad("0", 6) + pad("0", 5) +
           "2"
           "0"
           "1" +
           std::string(50, ' ') + "\r\n";
}

std::string text(const SavedGameRecord& r) {
    return std::string(r.begin(), r.end());
}
std::string text(const core::Bytes& b) {
    return std::string(b.begin(), b.end());
}
core::Bytes bytes(const std::string& s) {
    return core::Bytes(s.begin(), s.end());
}

// The fresh record of slot 0 with `text` written over it at `offset`.
core::Bytes recordWith(int offset, const std::string& text) {
    // The first kRecordSize bytes are the record without its CR LF, 188 bytes as the cut-short
    // case reports.
    std::string r = freshSlotText(0).substr(0, kRecordSize);
    r.replace(std::size_t(offset), text.size(), text);
    return bytes(r);
}

} // namespace

TEST(SaveFileBytes, FreshFileIsTenNamedSlotsOf190Bytes) {
    std::string expected;
    for (int slot = 0; slot < 10; ++slot)
        expected += freshSlotText(slot);
    // Ten slots of 190 bytes each.
    ASSERT_EQ(expected.size(), 1900u);
    EXPECT_EQ(text(freshSaveFile()), expected);
}

TEST(SaveFileBytes, UntouchedSlotReadsAsANewGame) {
    const auto decoded = decodeRecord(bytes(freshSlotText(9)));
    ASSERT_TRUE(decoded.game) << decoded.problem;
    SavedGame expected;
    expected.SlotName = "Game Slot #10";
    // The fresh text decodes to a default SavedGame with only the name set, so SavedGame's
    // defaults must match the fresh field values.
    EXPECT_EQ(*decoded.game, expected);
}

TEST(SaveFileBytes, FieldsAreWrittenWithTheirPicturesAndReadBack) {
    struct Case {
        const char* row;
        void (*set)(SavedGame&);
        int offset;
        std::string text;
    } cases[] = {
        {"credits with a half dollar", [](SavedGame& g) { g.Credits = 2345.5f; }, 40, "2345.50   "},
        {"negative card game result", [](SavedGame& g) { g.CardGameNet = -250; }, 110,
         "-250.00   "},
        {"credits of ten million keep their value with one decimal",
         [](SavedGame& g) { g.Credits = 12345678; }, 40, "12345678.0"},
        {"ten digits of credits drop the point", [](SavedGame& g) { g.Credits = 1234567936; }, 40,
         "1234567936"},
        {"credits brought in are whole dollars", [](SavedGame& g) { g.CreditsIn = 2500; }, 100,
         "2500      "},
        {"largest last wager", [](SavedGame& g) { g.CoinValueIndex = 0, g.LastWager = 64; }, 130,
         "64.00"},
        {"five cent wager", [](SavedGame& g) { g.CoinValueIndex = 4, g.LastWager = 0.15f; }, 130,
         "0.15 "},
        {"most spins the field holds", [](SavedGame& g) { g.SpinCount = 999999; }, 124, "999999"},
        {"counters in A, C, B, pool order",
         [](SavedGame& g) { g.BonusNeedA = 0, g.BonusNeedB = 1, g.BonusNeedC = 2, g.PoolNeed = 1; },
         120, "0211"},
        {"choices in coin, banner, speed order",
         [](SavedGame& g) { g.CoinValueIndex = 4, g.BannerIndex = 1, g.SpeedIndex = 3; }, 135,
         "413"},
    };
    for (const auto& c : cases) {
        SavedGame game;
        game.SlotName = "Row";
        c.set(game);
        const auto encoded = encodeRecord(game);
        ASSERT_TRUE(encoded.record) << c.row << ": " << encoded.problem;
        // Each case checks its field's text at its offset, that the 50 bytes after 138 stay blank,
        // and that decoding returns the same game. Credits of 12345678 keep one decimal to fit 10
        // characters; 1234567936 fills all ten and drops the point.
        EXPECT_EQ(text(*encoded.record).substr(std::size_t(c.offset), c.text.size()), c.text)
            << c.row;
        EXPECT_EQ(text(*encoded.record).substr(138), std::string(50, ' ')) << c.row;
        const auto decoded = decodeRecord(*encoded.record);
        ASSERT_TRUE(decoded.game) << c.row << ": " << decoded.problem;
        EXPECT_EQ(*decoded.game, game) << c.row;
    }
}

// Encoding refuses each of these with no record, and its problem names the field. The last row
// keeps the default coin value index: per its label, a 25-cent coin gives 64 × 0.25 = 16, below
// the wager of 20.
TEST(SaveFileBytes, ValuesThatWouldReadBackDifferentlyAreRefused) {
    struct Case {
        const char* row;
        void (*set)(SavedGame&);
        const char* problem;
    } cases[] = {
        {"eleven digits of credits", [](SavedGame& g) { g.Credits = 12345678901.f; }, "credits"},
        {"a million spins", [](SavedGame& g) { g.SpinCount = 1000000; }, "spin count"},
        {"negative card result with cents past the width",
         [](SavedGame& g) { g.CardGameNet = -1234567.25f; }, "card game result"},
        {"credits with cents past the width", [](SavedGame& g) { g.Credits = 12345678.25; },
         "credits"},
        {"no coin value checked", [](SavedGame& g) { g.CoinValueIndex = -1; }, "coin value choice"},
        {"pool counter below 1", [](SavedGame& g) { g.PoolNeed = 0; }, "lightning counter"},
        {"last wager above 64 coins of 25 cents", [](SavedGame& g) { g.LastWager = 20; },
         "64 coins"},
    };
    for (const auto& c : cases) {
        SavedGame game;
        c.set(game);
        const auto encoded = encodeRecord(game);
        EXPECT_FALSE(encoded.record) << c.row;
        EXPECT_NE(encoded.problem.find(c.problem), std::string::npos)
            << c.row << ": " << encoded.problem;
    }
}

// Decoding refuses a record as a whole on the first bad field. The problem quotes the offending
// text or value, as the expected fragments show.
TEST(SaveFileBytes, DamagedRecordsAreRefusedWhole) {
    struct Case {
        const char* row;
        core::Bytes record;
        const char* problem;
    } cases[] = {
        {"letters in the credits", recordWith(40, "12x4      "),
         "\"12x4      \", which is not a number"},
        {"blank credits", recordWith(40, std::string(10, ' ')), "credits field is empty"},
        {"blank inside a number", recordWith(124, "1 000 "), "spin count field"},
        {"negative credits", recordWith(40, "-5.00     "), "credits of -5.00 is negative"},
        {"coin value index 7", recordWith(135, "7"),
         "coin value choice is 7; it can only be 0 to 4"},
        {"banner index 2", recordWith(136, "2"), "banner choice is 2"},
        {"speed index 9", recordWith(137, "9"), "spin speed choice is 9"},
        {"speed index not a digit", recordWith(137, "x"), "spin speed choice field holds"},
        {"last wager over 64 coins of 25 cents", recordWith(130, "20.00"), "more than 64 coins"},
        {"pool counter 0", recordWith(123, "0"), "lightning counter is 0"},
        {"bonus counters all 0", recordWith(120, "000"), "all 0"},
        {"record cut short", bytes(freshSlotText(0).substr(0, 100)),
         "incomplete (100 of 188 bytes)"},
    };
    for (const auto& c : cases) {
        const auto decoded = decodeRecord(c.record);
        EXPECT_FALSE(decoded.game) << c.row;
        EXPECT_NE(decoded.problem.find(c.problem), std::string::npos)
            << c.row << ": " << decoded.problem;
    }
}

TEST(SaveFileBytes, NumbersReadAsOtherWritersSpellThem) {
    struct Case {
        const char* row;
        const char* field; // at the credits' offset
        engine::Money credits;
    } cases[] = {
        {"two decimals", "1000.00   ", 1000},           {"no decimals", "1000      ", 1000},
        {"leading blanks", "   12.5   ", 12.5f},        {"explicit sign", "+7        ", 7},
        {"point without decimals", "1000.     ", 1000},
    };
    // Decoding accepts numbers as other writers spell them: with or without decimals, with leading
    // blanks, with an explicit plus sign or with a bare point.
    for (const auto& c : cases) {
        const auto decoded = decodeRecord(recordWith(40, c.field));
        ASSERT_TRUE(decoded.game) << c.row << ": " << decoded.problem;
        EXPECT_EQ(decoded.game->Credits, c.credits) << c.row;
    }
    const auto spins = decodeRecord(recordWith(124, "12.5  "));
    ASSERT_TRUE(spins.game);
    // "12.5" in the integer spin count field rounds half to even, giving 12.
    EXPECT_EQ(spins.game->SpinCount, 12) << "a whole-number field rounds halves to even";
}

TEST(SaveFileBytes, NamesArePaddedCutAndTrimmed) {
    struct Case {
        const char* row;
        std::string name;
        std::string field;
        std::string readBack;
    } cases[] = {
        {"short name padded", "My Game", pad("My Game", 40), "My Game"},
        {"long name cut at 40", std::string(38, 'a') + "bcdef", std::string(38, 'a') + "bc",
         std::string(38, 'a') + "bc"},
        {"name cut just before a blank", std::string(39, 'n') + " x", std::string(39, 'n') + " ",
         std::string(39, 'n')},
    };
    // Names longer than 40 characters are cut to 40 and shorter ones padded with blanks. On
    // reading, trailing blanks are trimmed, so a cut that ends on a blank reads back without it.
    for (const auto& c : cases) {
        SavedGame game;
        game.SlotName = c.name;
        const auto encoded = encodeRecord(game);
        ASSERT_TRUE(encoded.record) << c.row;
        EXPECT_EQ(text(*encoded.record).substr(0, 40), c.field) << c.row;
        EXPECT_EQ(decodeRecord(*encoded.record).game->SlotName, c.readBack) << c.row;
    }
}

TEST(SaveFileBytes, SavingChangesOnlyTheSlotsRecord) {
    // Every byte other than slot 6's record is distinct from what a save writes.
    std::string file;
    // Slot 6's record spans bytes 1140 to 1327. Filling every slot's blank area with "kept n" text
    // and adding trailing bytes makes any write outside that range visible.
    for (int slot = 0; slot < 10; ++slot) {
        std::string s = freshSlotText(slot);
        s.replace(138, 50, pad("kept " + std::to_string(slot), 50));
        file += s;
    }
    file += "trailing bytes of another writer";
    SavedGame game;
    game.SlotName = "Saved";
    game.Credits = 77;
    const auto patched = withRecord(bytes(file), 6, *encodeRecord(game).record);
    ASSERT_EQ(patched.bytes.size(), file.size());
    // firstAdded equals kSlotCount when the file already held every slot.
    EXPECT_EQ(patched.firstAdded, kSlotCount);
    const std::string out = text(patched.bytes);
    EXPECT_EQ(out.substr(0, 6 * 190), file.substr(0, 6 * 190));
    EXPECT_EQ(out.substr(6 * 190 + 188), file.substr(6 * 190 + 188));
    EXPECT_EQ(out.substr(6 * 190, 50), pad("Saved", 40) + pad("77.00", 10));
}

TEST(SaveFileBytes, ShortFileGetsTheSlotsItLacks) {
    const std::string full = text(freshSaveFile());
    std::string mine = full;
    for (int slot = 0; slot < 10; ++slot)
        mine[std::size_t(slot * 190)] = 'M'; // marks each slot as the player's
    struct Case {
        const char* row;
        std::size_t length;
        int firstAdded;
        std::size_t kept; // bytes of the short file that stay
    } cases[] = {
        {"cut inside slot 3's record", 700, 3, 570},
        {"cut inside slot 9's CR LF", 1899, 10, 1899},
        {"last CR LF missing", 1898, 10, 1898},
        {"empty file", 0, 0, 0},
    };
    SavedGame game;
    game.SlotName = "New";
    const auto record = *encodeRecord(game).record;
    // A cut at 700 falls inside slot 3 (bytes 570 to 759). Its partial bytes are dropped, fresh
    // slots 3 to 9 follow, and firstAdded is 3. A cut in slot 9's CR LF keeps the complete record
    // and adds only the line end, so firstAdded stays 10.
    for (const auto& c : cases) {
        const auto patched = withRecord(bytes(mine.substr(0, c.length)), 1, record);
        const std::string out = text(patched.bytes);
        ASSERT_EQ(out.size(), 1900u) << c.row;
        EXPECT_EQ(patched.firstAdded, c.firstAdded) << c.row;
        std::string expected = mine.substr(0, c.kept) + full.substr(c.kept);
        // In every case the saved record lands in slot 1, bytes 190 to 377.
        expected.replace(190, 188, text(record));
        EXPECT_EQ(out, expected) << c.row;
    }
}

TEST(SaveFileBytes, MissingSlotsShowTheirFreshNames) {
    const auto file = freshSaveFile();
    // 3 × 190 + 187 = 757 bytes, one byte short of slot 3's 188-byte record. Slot 3 therefore
    // counts as absent and shows its fresh name.
    const core::Bytes shortFile(file.begin(), file.begin() + 3 * 190 + 187);
    EXPECT_EQ(slotNameIn(shortFile, 2), "Game Slot #3");
    EXPECT_FALSE(slotPresent(shortFile, 3));
    EXPECT_EQ(slotNameIn(shortFile, 3), "Game Slot #4");
}

TEST(SaveFileBytes, MachineStateBecomesASlot) {
    engine::MachineState m;
    m.Credits = 2345.5f;
    m.CardGameNet = -250;
    m.SpinCount = 42;
    m.LastWager = 0.5f;
    m.BonusNeedA = 0;
    m.choices = {1, 1, 3};
    const SavedGame g = gameFromMachine(m, "Mine");
    // The machine's three choices map in order to the coin value, banner and spin speed indexes.
    EXPECT_EQ(g.CoinValueIndex, 1);
    EXPECT_EQ(g.BannerIndex, 1);
    EXPECT_EQ(g.SpeedIndex, 3);
    const auto decoded = decodeRecord(*encodeRecord(g).record);
    ASSERT_TRUE(decoded.game) << decoded.problem;
    EXPECT_EQ(*decoded.game, g);
}

TEST(SaveFileBytes, SpinsPastTheFieldHoldAtItsLargest) {
    engine::MachineState m;
    // gameFromMachine holds spin counts above 999999 at 999999. Encoding then succeeds, whereas a
    // SavedGame given 1000000 directly is refused.
    for (const std::int32_t spins : {999999, 1000000, 2147483647}) {
        m.SpinCount = spins;
        const SavedGame g = gameFromMachine(m, "Long");
        EXPECT_EQ(g.SpinCount, 999999) << spins;
        const auto encoded = encodeRecord(g);
        ASSERT_TRUE(encoded.record) << spins << ": " << encoded.problem;
        EXPECT_EQ(text(*encoded.record).substr(124, 6), "999999") << spins;
    }
}
