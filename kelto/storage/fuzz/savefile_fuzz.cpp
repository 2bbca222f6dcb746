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

void require(bool ok) {
    if (!ok)
        std::abort();
}

// Within `cents` of each other.
bool near(engine::Money a, engine::Money b, std::int64_t cents) {
    return std::abs(a.cents() - b.cents()) <= cents;
}

// Money fields keep their cents exactly, the credits brought in round to whole dollars.
void requireClose(const SavedGame& a, const SavedGame& b) {
    require(a.SlotName == b.SlotName);
    require(a.Credits == b.Credits && a.TotalBets == b.TotalBets);
    require(a.BonusPool == b.BonusPool && a.StatFreeSpinWon == b.StatFreeSpinWon);
    require(a.StatReserved == b.StatReserved && a.StatPoolWon == b.StatPoolWon);
    require(near(a.CreditsIn, b.CreditsIn, 50) && a.CardGameNet == b.CardGameNet);
    require(a.LastWager == b.LastWager);
    require(a.BonusNeedA == b.BonusNeedA && a.BonusNeedB == b.BonusNeedB &&
            a.BonusNeedC == b.BonusNeedC);
    require(a.PoolNeed == b.PoolNeed && a.SpinCount == b.SpinCount);
    require(a.CoinValueIndex == b.CoinValueIndex && a.BannerIndex == b.BannerIndex &&
            a.SpeedIndex == b.SpeedIndex);
}

void requireLoadable(const SavedGame& g) {
    require(g.CoinValueIndex >= 0 && g.CoinValueIndex <= 4);
    require(g.BannerIndex >= 0 && g.BannerIndex <= 1);
    require(g.SpeedIndex >= 0 && g.SpeedIndex <= 3);
    require(g.BonusNeedA >= 0 && g.BonusNeedA <= 1 && g.BonusNeedC >= 0 && g.BonusNeedC <= 2);
    require(g.BonusNeedB >= 0 && g.BonusNeedB <= 3 && g.PoolNeed >= 1 && g.PoolNeed <= 3);
    require(g.SpinCount >= 0 && g.SpinCount <= 999999);
    require(g.LastWager >= 0 && g.LastWager <= engine::maxWagerFor(g.CoinValueIndex));
    require(g.Credits >= 0);
}

void readAndLoad(std::span<const std::uint8_t> file, int slot) {
    (void)slotNameIn(file, slot);
    if (!slotPresent(file, slot))
        return;
    const auto record = file.subspan(std::size_t(slot * kSlotSize), kRecordSize);
    const DecodedGame decoded = decodeRecord(record);
    require(decoded.game.has_value() != !decoded.problem.empty());
    if (!decoded.game)
        return;
    requireLoadable(*decoded.game);
    const EncodedGame again = encodeRecord(*decoded.game);
    require(again.record.has_value());
    const DecodedGame reread = decodeRecord(*again.record);
    require(reread.game.has_value());
    requireClose(*reread.game, *decoded.game);
    const EncodedGame third = encodeRecord(*reread.game);
    require(third.record.has_value() && *third.record == *again.record);

    // Saving it back over the file.
    const PatchedFile patched = withRecord(file, slot, *again.record);
    require(patched.bytes.size() == std::max<std::size_t>(file.size(), kSaveFileSize));
    const std::size_t start = std::size_t(slot * kSlotSize);
    require(std::memcmp(patched.bytes.data() + start, again.record->data(), kRecordSize) == 0);
    if (file.size() >= std::size_t(kSaveFileSize)) {
        require(std::memcmp(patched.bytes.data(), file.data(), start) == 0);
        require(std::memcmp(patched.bytes.data() + start + kRecordSize,
                            file.data() + start + kRecordSize,
                            file.size() - start - kRecordSize) == 0);
    }
}

template <class T> T take(std::span<const std::uint8_t>& data) {
    T value{};
    const std::size_t n = std::min(sizeof(T), data.size());
    std::memcpy(&value, data.data(), n);
    data = data.subspan(n);
    return value;
}

void writeMachine(std::span<const std::uint8_t> data) {
    engine::MachineState m;
    auto money = [&data] {
        return engine::Money::fromCents(take<std::int64_t>(data) % 100'000'000'000'000);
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
    m.SpinCount = take<std::int32_t>(data);
    m.BonusNeedA = take<std::int8_t>(data);
    m.BonusNeedB = take<std::int8_t>(data);
    m.BonusNeedC = take<std::int8_t>(data);
    m.PoolNeed = take<std::int8_t>(data);
    const int coin = take<std::int8_t>(data), banner = take<std::int8_t>(data),
              speed = take<std::int8_t>(data);
    const std::string name(data.begin(), data.end());
    m.choices = {coin, banner, speed};
    const SavedGame game = gameFromMachine(m, name);
    const EncodedGame encoded = encodeRecord(game);
    require(encoded.record.has_value() != !encoded.problem.empty());
    if (!encoded.record)
        return;
    const DecodedGame decoded = decodeRecord(*encoded.record);
    require(decoded.game.has_value());
    SavedGame expected = game;
    std::string cut = name.substr(0, kNameWidth);
    const auto first = cut.find_first_not_of(' ');
    expected.SlotName =
        first == std::string::npos ? "" : cut.substr(first, cut.find_last_not_of(' ') - first + 1);
    requireClose(*decoded.game, expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t road = data[0];
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    if (road & 1)
        readAndLoad(rest, (road >> 1) % kSlotCount);
    else
        writeMachine(rest);
    return 0;
}
