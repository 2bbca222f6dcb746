// Reading a slot of KELTO.SAV and loading it, and writing one, on arbitrary bytes.
// The first byte picks the road and the slot; what follows is the file or the state.
//
// Properties checked (a failure aborts, which libFuzzer reports):
// - a record that decodes holds only values the machine can have at rest, can be
//   written again, and reads back within the picture's rounding; a second round
//   trip is exact;
// - a game that encodes decodes again within the picture's rounding;
// - a save changes only the slot's 188 bytes of a complete file, and completes a
//   short one to the layout's 1,900 bytes.
#include "engine/machine_state.h"
#include "storage/saved_game.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace storage;

namespace {

void Require(bool ok) {
    if (!ok)
        std::abort();
}

// Within `cents` of each other.
bool Near(engine::Money a, engine::Money b, std::int64_t cents) {
    return std::abs(a.cents() - b.cents()) <= cents;
}

// Money fields keep their cents exactly, the credits brought in round to whole dollars.
void RequireClose(const SavedGame& a, const SavedGame& b) {
    Require(a.SlotName == b.SlotName);
    Require(a.Credits == b.Credits && a.TotalBets == b.TotalBets);
    Require(a.BonusPool == b.BonusPool && a.StatFreeSpinWon == b.StatFreeSpinWon);
    Require(a.StatReserved == b.StatReserved && a.StatPoolWon == b.StatPoolWon);
    Require(Near(a.CreditsIn, b.CreditsIn, 50) && a.CardGameNet == b.CardGameNet);
    Require(a.LastWager == b.LastWager);
    Require(a.BonusNeedA == b.BonusNeedA && a.BonusNeedB == b.BonusNeedB &&
            a.BonusNeedC == b.BonusNeedC);
    Require(a.PoolNeed == b.PoolNeed && a.SpinCount == b.SpinCount);
    Require(a.CoinValueIndex == b.CoinValueIndex && a.BannerIndex == b.BannerIndex &&
            a.SpeedIndex == b.SpeedIndex);
}

void RequireLoadable(const SavedGame& g) {
    Require(g.CoinValueIndex >= 0 && g.CoinValueIndex <= 4);
    Require(g.BannerIndex >= 0 && g.BannerIndex <= 1);
    Require(g.SpeedIndex >= 0 && g.SpeedIndex <= 3);
    Require(g.BonusNeedA >= 0 && g.BonusNeedA <= 1 && g.BonusNeedC >= 0 && g.BonusNeedC <= 2);
    Require(g.BonusNeedB >= 0 && g.BonusNeedB <= 3 && g.PoolNeed >= 1 && g.PoolNeed <= 3);
    Require(g.SpinCount >= 0 && g.SpinCount <= 999999);
    Require(g.LastWager >= 0 && g.LastWager <= engine::MaxWagerFor(g.CoinValueIndex));
    Require(g.Credits >= 0);
}

void ReadAndLoad(std::span<const std::uint8_t> file, int slot) {
    (void)SlotNameIn(file, slot);
    if (!SlotPresent(file, slot))
        return;
    const auto record = file.subspan(std::size_t(slot * kSlotSize), kRecordSize);
    const DecodedGame decoded = DecodeRecord(record);
    Require(decoded.game.has_value() != !decoded.problem.empty());
    if (!decoded.game)
        return;
    RequireLoadable(*decoded.game);
    const EncodedGame again = EncodeRecord(*decoded.game);
    Require(again.record.has_value());
    const DecodedGame reread = DecodeRecord(*again.record);
    Require(reread.game.has_value());
    RequireClose(*reread.game, *decoded.game);
    const EncodedGame third = EncodeRecord(*reread.game);
    Require(third.record.has_value() && *third.record == *again.record);

    // Saving it back over the file.
    const PatchedFile patched = WithRecord(file, slot, *again.record);
    Require(patched.bytes.size() == std::max<std::size_t>(file.size(), kSaveFileSize));
    const std::size_t start = std::size_t(slot * kSlotSize);
    Require(std::memcmp(patched.bytes.data() + start, again.record->data(), kRecordSize) == 0);
    if (file.size() >= std::size_t(kSaveFileSize)) {
        Require(std::memcmp(patched.bytes.data(), file.data(), start) == 0);
        Require(std::memcmp(patched.bytes.data() + start + kRecordSize,
                            file.data() + start + kRecordSize,
                            file.size() - start - kRecordSize) == 0);
    }
}

template <class T> T Take(std::span<const std::uint8_t>& data) {
    T value{};
    const std::size_t n = std::min(sizeof(T), data.size());
    std::memcpy(&value, data.data(), n);
    data = data.subspan(n);
    return value;
}

void WriteMachine(std::span<const std::uint8_t> data) {
    engine::MachineState m;
    auto money = [&data] {
        return engine::Money::FromCents(Take<std::int64_t>(data) % 100'000'000'000'000);
    };
    m.Credits = money();
    m.TotalBets = money();
    m.BonusPool = money();
    m.StatFreeSpinWon = money();
    m.StatReserved = money();
    m.StatPoolWon = money();
    m.CreditsIn = money();
    m.CardGameNet = money();
    m.LastWager = money();
    m.SpinCount = Take<std::int32_t>(data);
    m.BonusNeedA = Take<std::int8_t>(data);
    m.BonusNeedB = Take<std::int8_t>(data);
    m.BonusNeedC = Take<std::int8_t>(data);
    m.PoolNeed = Take<std::int8_t>(data);
    const int coin = Take<std::int8_t>(data), banner = Take<std::int8_t>(data),
              speed = Take<std::int8_t>(data);
    const std::string name(data.begin(), data.end());
    m.Choices = {coin, banner, speed};
    const SavedGame game = GameFromMachine(m, name);
    const EncodedGame encoded = EncodeRecord(game);
    Require(encoded.record.has_value() != !encoded.problem.empty());
    if (!encoded.record)
        return;
    const DecodedGame decoded = DecodeRecord(*encoded.record);
    Require(decoded.game.has_value());
    SavedGame expected = game;
    std::string cut = name.substr(0, kNameWidth);
    const auto first = cut.find_first_not_of(' ');
    expected.SlotName =
        first == std::string::npos ? "" : cut.substr(first, cut.find_last_not_of(' ') - first + 1);
    RequireClose(*decoded.game, expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t road = data[0];
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    if (road & 1)
        ReadAndLoad(rest, (road >> 1) % kSlotCount);
    else
        WriteMachine(rest);
    return 0;
}
