#include "storage/saved_game.h"

#include "core/numbers.h"
#include "core/text.h"
#include "engine/machine_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace storage {

namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();
constexpr int kReservedOffset = 138;
constexpr int kReservedWidth = 50;

// One numeric field of the record. `min` and `max` are what the machine can hold
// at rest (the File menu is only open between spins), so whatever is written can
// be loaded again and nothing loaded can put the machine in a state it never has.
struct NumberField {
    const char* label; // as the player reads it in a message
    int offset;
    int width;
    const char* picture;
    double min;
    double max;
    bool whole; // read back rounded to a whole number
    double (*get)(const SavedGame&);
    void (*set)(SavedGame&, double);
};

#define MONEY(member, label, offset, picture, min)                                                 \
    NumberField {                                                                                  \
        label, offset, 10, picture, min, kNoLimit, false,                                          \
            [](const SavedGame& g) { return g.member.dollars(); },                                 \
            [](SavedGame& g, double v) { g.member = engine::Money(v); }                            \
    }
#define WHOLE(member, type, label, offset, width, picture, min, max)                               \
    NumberField {                                                                                  \
        label, offset, width, picture, min, max, true,                                             \
            [](const SavedGame& g) { return double(g.member); },                                   \
            [](SavedGame& g, double v) { g.member = type(v); }                                     \
    }

// In file order. Note the counters stand A, C, B, pool and the choices coin, banner, speed.
const NumberField kFields[] = {
    MONEY(Credits, "credits", 40, "######0.00", 0),
    MONEY(TotalBets, "total bets", 50, "######0.00", 0),
    MONEY(BonusPool, "bonus pool", 60, "######0.00", 0),
    MONEY(StatFreeSpinWon, "free spin winnings", 70, "######0.00", 0),
    MONEY(StatReserved, "reserved statistic", 80, "######0.00", -kNoLimit),
    MONEY(StatPoolWon, "bonus pool winnings", 90, "######0.00", 0),
    MONEY(CreditsIn, "credits brought in", 100, "#########0", 0),
    MONEY(CardGameNet, "card game result", 110, "######0.00", -kNoLimit),
    WHOLE(BonusNeedA, std::int16_t, "watermelon counter", 120, 1, "0", 0, 1),
    WHOLE(BonusNeedC, std::int16_t, "apple counter", 121, 1, "0", 0, 2),
    WHOLE(BonusNeedB, std::int16_t, "grapes counter", 122, 1, "0", 0, 3),
    WHOLE(PoolNeed, std::int16_t, "lightning counter", 123, 1, "0", 1, 3),
    WHOLE(SpinCount, std::int32_t, "spin count", 124, 6, "#####0", 0, 999999),
    NumberField{"last wager", 130, 5, "#0.00", 0, 64, false,
                [](const SavedGame& g) { return g.LastWager.dollars(); },
                [](SavedGame& g, double v) { g.LastWager = engine::Money(v); }},
    WHOLE(CoinValueIndex, std::int16_t, "coin value choice", 135, 1, "0", 0, 4),
    WHOLE(BannerIndex, std::int16_t, "banner choice", 136, 1, "0", 0, 1),
    WHOLE(SpeedIndex, std::int16_t, "spin speed choice", 137, 1, "0", 0, 3),
};

#undef MONEY
#undef WHOLE

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string shown(double v, bool whole) {
    return core::formatNumber(v, whole ? "0" : "0.00");
}

// The field's number when it holds exactly one plain decimal number between
// blanks ("1000.00   ", "1000", "-250.00"); nothing for an empty or damaged field.
std::optional<double> readField(std::string_view field) {
    const auto first = field.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::string_view t = field.substr(first, field.find_last_not_of(' ') - first + 1);
    std::size_t i = 0;
    if (t[i] == '-' || t[i] == '+')
        ++i;
    int digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0 || i != t.size())
        return std::nullopt;
    return core::readNumber(t);
}

// Empty when `value` (as it would be loaded) may stand in the field.
std::string rangeProblem(const NumberField& f, double value) {
    if (value >= f.min && value <= f.max)
        return {};
    if (f.max == kNoLimit)
        return "the " + std::string(f.label) + " of " + shown(value, f.whole) +
               " is negative, which the machine never has.";
    return "the " + std::string(f.label) + " is " + shown(value, f.whole) + "; it can only be " +
           shown(f.min, f.whole) + " to " + shown(f.max, f.whole) + ".";
}

// Checks that need more than one field.
std::string gameProblem(const SavedGame& g) {
    if (g.LastWager > engine::maxWagerFor(g.CoinValueIndex))
        return "the last wager of " + shown(g.LastWager.dollars(), false) +
               " dollars is more than 64 coins.";
    if (g.BonusNeedA + g.BonusNeedB + g.BonusNeedC <= 0)
        return "the three bonus counters are all 0, which the machine never has between spins.";
    return {};
}

// The picture's text of `value`, with zero decimals dropped while it is too wide:
// 12,345,678 credits become "12345678.0" and keep their value. Empty when no text
// of the value fits (cutting it, as a plain fixed-width write would, changes the number:
// 12,345,678,901 would read back as 1,234,567,890, a million spins as 100,000).
std::string fittingText(double value, const NumberField& f) {
    std::string text = core::formatNumber(value, f.picture);
    while (int(text.size()) > f.width && text.find('.') != std::string::npos &&
           (text.back() == '0' || text.back() == '.')) {
        const bool point = text.back() == '.';
        text.pop_back();
        if (point)
            break;
    }
    if (int(text.size()) > f.width)
        return {};
    return text;
}

int decimals(std::string_view picture) {
    const auto point = picture.find('.');
    return point == std::string_view::npos ? 0 : int(picture.size() - point - 1);
}

void put(SavedGameRecord& record, int offset, int width, std::string_view text) {
    for (int i = 0; i < width; ++i)
        record[std::size_t(offset + i)] =
            i < int(text.size()) ? std::uint8_t(text[std::size_t(i)]) : ' ';
}

} // namespace

DecodedGame decodeRecord(std::span<const std::uint8_t> record) {
    if (record.size() < std::size_t(kRecordSize))
        return {std::nullopt, "its record is incomplete (" + std::to_string(record.size()) +
                                  " of " + std::to_string(kRecordSize) + " bytes)."};
    const std::string_view text(reinterpret_cast<const char*>(record.data()), kRecordSize);
    SavedGame game;
    game.SlotName = core::trimBlanks(std::string(text.substr(0, kNameWidth)));
    for (const auto& f : kFields) {
        const std::string_view field = text.substr(std::size_t(f.offset), std::size_t(f.width));
        const auto number = readField(field);
        if (!number) {
            const bool blank = field.find_first_not_of(' ') == std::string_view::npos;
            return {std::nullopt,
                    "the " + std::string(f.label) + " field " +
                        (blank ? std::string("is empty.")
                               : "holds " + quoted(core::fromWindows1252(std::string(field))) +
                                     ", which is not a number.")};
        }
        const double value = f.whole ? core::roundHalfEven(*number) : *number;
        if (auto problem = rangeProblem(f, value); !problem.empty())
            return {std::nullopt, problem};
        f.set(game, value);
        // A value that could never be saved again (money rounded to the cent no
        // longer fits its field) is not loaded.
        if (fittingText(f.get(game), f).empty())
            return {std::nullopt, "the " + std::string(f.label) + " of " + shown(value, f.whole) +
                                      " is more than the machine can keep exactly."};
    }
    if (auto problem = gameProblem(game); !problem.empty())
        return {std::nullopt, problem};
    return {game, {}};
}

EncodedGame encodeRecord(const SavedGame& game) {
    SavedGameRecord record;
    std::string name = game.SlotName.substr(0, kNameWidth);
    put(record, 0, kNameWidth, name);
    for (const auto& f : kFields) {
        const double value = f.get(game);
        if (!std::isfinite(value))
            return {std::nullopt, "the " + std::string(f.label) + " is not a number."};
        if (f.whole)
            if (auto problem = rangeProblem(f, value); !problem.empty())
                return {std::nullopt, problem};
        const std::string text = fittingText(value, f);
        if (text.empty())
            return {std::nullopt, "the " + std::string(f.label) + " of " + shown(value, f.whole) +
                                      " does not fit in the " +
                                      (f.width == 1 ? std::string("one character")
                                                    : std::to_string(f.width) + " characters") +
                                      " the file has for it."};
        // What a reader gets back must be the value as the picture rounds it (the
        // last term only absorbs the binary form of the decimal text).
        const double back = core::readNumber(text);
        const double tolerance =
            0.5 * std::pow(10.0, -decimals(f.picture)) + 1e-9 * std::max(1.0, std::fabs(value));
        if (std::fabs(back - value) > tolerance)
            return {std::nullopt, "the " + std::string(f.label) + " of " + shown(value, f.whole) +
                                      " would be written as " + quoted(text) + "."};
        if (auto problem = rangeProblem(f, f.whole ? core::roundHalfEven(back) : back);
            !problem.empty())
            return {std::nullopt, problem};
        put(record, f.offset, f.width, text);
    }
    if (auto problem = gameProblem(game); !problem.empty())
        return {std::nullopt, problem};
    put(record, kReservedOffset, kReservedWidth, "");
    return {record, {}};
}

SavedGame gameFromMachine(const engine::MachineState& m, const std::string& name) {
    SavedGame g;
    static_cast<engine::GameRecord&>(g) = engine::recordOf(m);
    g.SlotName = name;
    g.SpinCount = std::min(m.SpinCount, kMostSpinsKept);
    return g;
}

std::string freshSlotName(int slot) {
    return "Game Slot #" + core::formatNumber(slot + 1, "#0");
}

SavedGameRecord freshRecord(int slot) {
    SavedGameRecord record;
    put(record, 0, kRecordSize, "");
    put(record, 0, kNameWidth, freshSlotName(slot));
    for (const auto& f : kFields) {
        // The fresh texts are the new game's values as plain numbers ("1000", "0").
        put(record, f.offset, f.width, core::formatNumber(f.get(SavedGame{}), "0"));
    }
    return record;
}

core::Bytes freshSaveFile() {
    core::Bytes file;
    file.reserve(kSaveFileSize);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto record = freshRecord(slot);
        file.insert(file.end(), record.begin(), record.end());
        file.push_back('\r');
        file.push_back('\n');
    }
    return file;
}

bool slotPresent(std::span<const std::uint8_t> file, int slot) {
    return slot >= 0 && slot < kSlotCount &&
           file.size() >= std::size_t(slot * kSlotSize + kRecordSize);
}

std::string slotNameIn(std::span<const std::uint8_t> file, int slot) {
    if (!slotPresent(file, slot))
        return freshSlotName(slot);
    const auto* start = reinterpret_cast<const char*>(file.data()) + slot * kSlotSize;
    return core::trimBlanks(std::string(start, kNameWidth));
}

PatchedFile withRecord(std::span<const std::uint8_t> file, int slot,
                       const SavedGameRecord& record) {
    PatchedFile out;
    out.bytes.assign(file.begin(), file.end());
    if (out.bytes.size() < std::size_t(kSaveFileSize)) {
        int first = 0;
        while (slotPresent(file, first))
            ++first;
        // A slot cut inside its record is dropped; one cut inside its CR LF keeps its record.
        const std::size_t keep = std::min(file.size(), std::size_t(first * kSlotSize));
        const core::Bytes fresh = freshSaveFile();
        out.bytes.resize(keep);
        out.bytes.insert(out.bytes.end(), fresh.begin() + std::ptrdiff_t(keep), fresh.end());
        out.firstAdded = first;
    }
    std::copy(record.begin(), record.end(), out.bytes.begin() + std::ptrdiff_t(slot * kSlotSize));
    return out;
}

} // namespace storage
