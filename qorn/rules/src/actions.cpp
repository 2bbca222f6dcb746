// The player's actions and the dealer's turn.
#include "rules/blackjack.h"
#include "rules/shoe.h"
#include "rules/state.h"
#include "table_ops.h"

namespace rules {

using namespace ops;

namespace {

// Deals the next card of the hand being played into slot PlayerCardCount + offset.
void DrawNextPlayerCard(TableView& view, int offset) {
    ++Table.PlayerCardCount;
    const int slot = Table.PlayerCardCount + offset;
    Table.PlayerCards[slot] = DealCard();
    DrawPlayerSlot(view, slot);
    PlayIfOn(view, Sound::Card);
}

void HitUnsplit(TableView& view) {
    if (Table.PlayerTotal > 21 || Table.PlayerCardCount >= kHandSlots)
        return;
    view.Hide(Control::DoubleDown);
    DrawNextPlayerCard(view, 0);
    ComputePlayerTotal();
    ShowNumber(view, Readout::PlayerTotal, Table.PlayerTotal);
    if (Table.PlayerTotal > 21) {
        TurnHoleCardUp(view);
        SettleHand(view);
    } else if (Table.PlayerCardCount == kHandSlots) {
        // All ten places are full: the hand stands by itself.
        Stand(view);
    }
}

void HitFirstSplitHand(TableView& view) {
    if (Table.PlayerTotal > 21)
        return;
    view.Hide(Control::DoubleDown);
    DrawNextPlayerCard(view, 0);
    ComputeSplitTotals();
    ShowNumber(view, Readout::PlayerTotal, Table.PlayerTotal);
    if (Table.PlayerTotal > 21) {
        view.Show(Control::PlayerBusted);
        Table.PlayerCardCount = 2;
        Table.SplitHand = 2;
        MoveHitStand(view, ActionPlace::UnderSecondHand);
    } else if (Table.PlayerCardCount == kSplitHandSlots) {
        Stand(view);
    }
}

void HitSecondSplitHand(TableView& view) {
    if (Table.SecondHandTotal > 21)
        return;
    view.Hide(Control::DoubleDown);
    DrawNextPlayerCard(view, kSplitHandSlots);
    ComputeSplitTotals();
    ShowNumber(view, Readout::SecondHandTotal, Table.SecondHandTotal);
    if (Table.SecondHandTotal > 21) {
        view.Show(Control::SecondHandBusted);
        MoveHitStand(view, ActionPlace::Home);
        if (Table.PlayerTotal > 21) {
            // Both hands lost: the dealer has nothing to play for.
            TurnHoleCardUp(view);
            SettleHand(view);
        } else {
            Stand(view);
        }
    } else if (Table.PlayerCardCount == kSplitHandSlots) {
        Stand(view);
    }
}

// Hits a soft 17, stands on a hard 17; a hand that fills all ten places stops.
bool DealerDraws() {
    if (Table.DealerCardCount >= kHandSlots)
        return false;
    return Table.DealerTotal < 17 || (Table.DealerTotal == 17 && Table.DealerSoftAces > 0);
}

void DealersTurn(TableView& view) {
    view.Hide(Control::Split);
    TurnHoleCardUp(view);
    view.Hide(Control::DoubleDown);
    while (DealerDraws()) {
        ++Table.DealerCardCount;
        Table.DealerCards[Table.DealerCardCount] = DealCard();
        DrawDealerSlot(view, Table.DealerCardCount, CardFace::Up);
        PlayIfOn(view, Sound::Card);
        ComputeDealerTotal();
        ShowNumber(view, Readout::DealerTotal, Table.DealerTotal);
    }
    SettleHand(view);
}

} // namespace

void Hit(TableView& view) {
    view.Hide(Control::Split);
    if (Table.SplitMode == 0)
        HitUnsplit(view);
    else if (Table.SplitHand == 1)
        HitFirstSplitHand(view);
    else if (Table.SplitHand == 2)
        HitSecondSplitHand(view);
}

void Stand(TableView& view) {
    if (Table.SplitMode == 0 || Table.SplitHand == 0) {
        DealersTurn(view);
    } else if (Table.SplitHand == 1) {
        MoveHitStand(view, ActionPlace::UnderSecondHand);
        Table.SplitHand = 2;
        Table.PlayerCardCount = 2;
    } else {
        view.Hide(Control::Stand);
        view.Hide(Control::Hit);
        MoveHitStand(view, ActionPlace::Home);
        Table.SplitHand = 0;
        Stand(view);
    }
}

void DoubleDown(TableView& view) {
    view.Hide(Control::Split);
    // LastBet keeps the undoubled stake for the next automatic re-bet.
    Table.LastBet = Table.CoinsIn;
    Table.CoinsIn = static_cast<std::int16_t>(2 * Table.CoinsIn);
    Program.Credits = static_cast<std::int16_t>(Program.Credits - Table.LastBet);
    ShowCoinsIn(view);
    ShowCredits(view);
    DrawNextPlayerCard(view, 0);
    ComputePlayerTotal();
    ShowNumber(view, Readout::PlayerTotal, Table.PlayerTotal);
    // Offered on a hard 9 to 11 only, so one card cannot bust it.
    Stand(view);
}

void SplitPair(TableView& view) {
    Table.CoinsIn = static_cast<std::int16_t>(2 * Table.CoinsIn);
    Program.Credits = static_cast<std::int16_t>(Program.Credits - Table.LastBet);
    ShowCoinsIn(view);
    ShowCredits(view);
    Table.SplitMode = 1;
    Table.SplitHand = 1;
    view.Hide(Control::Split);
    view.Hide(Control::DoubleDown);

    Table.PlayerCards[6] = Table.PlayerCards[2];
    Table.PlayerCards[2] = 0;
    DrawPlayerSlot(view, 6);
    // Wipes the old second card from the first hand; the rest is redrawn.
    view.RepaintTable();

    for (int slot : {2, 7}) {
        Table.PlayerCards[slot] = DealCard();
        DrawPlayerSlot(view, slot);
        PlayIfOn(view, Sound::Card);
    }
    ComputeSplitTotals();
    ShowNumber(view, Readout::PlayerTotal, Table.PlayerTotal);
    ShowNumber(view, Readout::SecondHandTotal, Table.SecondHandTotal);
    view.Show(Control::HandTwoLabel);
    view.Show(Control::SecondHandTotal);

    if (RankOf(Table.PlayerCards[1]) == 1) {
        // Split aces get one card each and the dealer plays at once.
        Table.SplitHand = 0;
        view.Hide(Control::Stand);
        view.Hide(Control::Hit);
        Stand(view);
    }
}

} // namespace rules
