#include "table_ops.h"

#include "rules/blackjack.h"
#include "rules/shoe.h"
#include "rules/state.h"

#include <algorithm>

namespace rules::ops {

void Say(TableView& view, const std::string& text) {
    view.ShowMessage(kTitle, text);
}

void PlayIfOn(TableView& view, Sound sound) {
    if (Program.SoundOn == 1)
        view.PlaySound(sound);
}

void ShowCredits(TableView& view) {
    view.SetReadout(Readout::Credits, "Credits: " + std::to_string(Program.Credits));
}

void ShowCoinsIn(TableView& view) {
    view.SetReadout(Readout::CoinsIn, "Coins In: " + std::to_string(Table.CoinsIn));
}

void ShowNumber(TableView& view, Readout readout, std::int16_t value) {
    view.SetReadout(readout, std::to_string(value));
}

void DrawPlayerSlot(TableView& view, int slot) {
    view.DrawCard(PlayerCardPlace(Table.Layout, slot, Table.SplitMode), Table.PlayerCards[slot],
                  SizeOf(Table.Layout));
}

void DrawDealerSlot(TableView& view, int slot, CardFace face) {
    Place at = DealerCardPlace(Table.Layout, slot);
    if (face == CardFace::Down)
        view.DrawCardBack(at, SizeOf(Table.Layout));
    else
        view.DrawCard(at, Table.DealerCards[slot], SizeOf(Table.Layout));
}

void TurnHoleCardUp(TableView& view) {
    DrawDealerSlot(view, 2, CardFace::Up);
    ShowNumber(view, Readout::DealerTotal, Table.DealerTotal);
}

void OfferActions(TableView& view) {
    if (Table.PlayerTotal >= 9 && Table.PlayerTotal <= 11 && Table.CoinsIn <= Program.Credits)
        view.Show(Control::DoubleDown);
    view.Show(Control::Stand);
    view.Show(Control::Hit);
    if (RankOf(Table.PlayerCards[1]) == RankOf(Table.PlayerCards[2]) &&
        Program.Credits >= Table.CoinsIn)
        view.Show(Control::Split);
}

void MoveHitStand(TableView& view, ActionPlace place) {
    view.MoveHitStand(HitStandPlace(Table.Layout, place));
}

void PayOut(TableView& view, int amount) {
    const int total = Program.Credits + amount;
    Program.Credits = static_cast<std::int16_t>(std::min<int>(total, kMeterLimit));
    if (total > kMeterLimit)
        Say(view, "The credit meter holds at most 32767 credits.  The rest of this payout "
                  "could not be added.");
}

} // namespace rules::ops
