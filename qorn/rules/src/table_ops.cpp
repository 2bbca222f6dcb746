#include "table_ops.h"

#include "rules/blackjack.h"
#include "rules/shoe.h"
#include "rules/state.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace rules {

void playIfOn(Sound sound) {
    if (Program.SoundOn == 1)
        tableView().playSound(sound);
}

} // namespace rules

namespace rules::ops {

void say(const std::string& text) {
    tableView().showMessage(kTitle, text);
}

namespace {

// `label` and the number, formed on the stack: readouts change several times a
// hand, and a simulator plays millions of hands.
template <std::size_t N>
void showLabelled(Readout readout, const char (&label)[N], std::int16_t value) {
    constexpr std::size_t length = N - 1;
    char text[length + 8];
    std::copy(label, label + length, text);
    const auto end = std::to_chars(text + length, std::end(text), value).ptr;
    tableView().setReadout(readout, std::string_view(text, std::size_t(end - text)));
}

} // namespace

void showCredits() {
    showLabelled(Readout::Credits, "Credits: ", Program.Credits);
}

void showCoinsIn() {
    showLabelled(Readout::CoinsIn, "Coins In: ", Table.CoinsIn);
}

void showNumber(Readout readout, std::int16_t value) {
    showLabelled(readout, "", value);
}

void drawPlayerSlot(int slot) {
    tableView().drawCard(playerCardPlace(Table.layout, slot, Table.SplitMode),
                         Table.PlayerCards[std::size_t(slot)], sizeOf(Table.layout));
}

void drawDealerSlot(int slot, CardFace face) {
    Place at = dealerCardPlace(Table.layout, slot);
    if (face == CardFace::Down)
        tableView().drawCardBack(at, sizeOf(Table.layout));
    else
        tableView().drawCard(at, Table.DealerCards[std::size_t(slot)], sizeOf(Table.layout));
}

void turnHoleCardUp() {
    drawDealerSlot(2, CardFace::Up);
    showNumber(Readout::DealerTotal, Table.DealerTotal);
}

void offerActions() {
    if (house::mayDouble(houseRules(), Table.PlayerTotal) && Table.CoinsIn <= Program.Credits)
        tableView().showControl(Control::DoubleDown);
    tableView().showControl(Control::Stand);
    tableView().showControl(Control::Hit);
    if (RankOf(Table.PlayerCards[1]) == RankOf(Table.PlayerCards[2]) &&
        Program.Credits >= Table.CoinsIn)
        tableView().showControl(Control::Split);
}

void moveHitStand(ActionPlace place) {
    tableView().moveHitStand(hitStandPlace(Table.layout, place));
}

void payOut(int amount) {
    const int total = Program.Credits + amount;
    const std::int16_t before = Program.Credits;
    Program.Credits = static_cast<std::int16_t>(std::min<int>(total, kMeterLimit));
    Ledger.paid += Program.Credits - before;
    if (total > kMeterLimit)
        say("The credit meter holds at most 32767 credits.  The rest of this payout "
            "could not be added.");
}

} // namespace rules::ops
