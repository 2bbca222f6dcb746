// The deal of a new hand and insurance.
#include "rules/blackjack.h"
#include "rules/shoe.h"
#include "rules/state.h"
#include "table_ops.h"

namespace rules {

using namespace ops;

namespace {

// More than this many cards used: the next hand starts from a fresh shoe.
constexpr int kReshuffleAfter = 90;

void DealToPlayer(TableView& view, int slot) {
    Table.PlayerCards[slot] = DealCard();
    DrawPlayerSlot(view, slot);
    PlayIfOn(view, Sound::Card);
    ComputePlayerTotal();
    ShowNumber(view, Readout::PlayerTotal, Table.PlayerTotal);
}

void OfferInsurance(TableView& view) {
    std::int16_t chip = view.RunInsuranceDialog();
    // The dialog only closes on an affordable chip; do not trust it further.
    Program.InsuranceBet =
        (chip >= 0 && chip < kInsuranceChips && chip <= Program.Credits) ? chip : std::int16_t(0);
    if (Program.InsuranceBet > 0) {
        Program.Credits = static_cast<std::int16_t>(Program.Credits - Program.InsuranceBet);
        ShowCredits(view);
    }
    ResolveInsurance(view);
    view.RepaintTable();
}

} // namespace

void NewHand(TableView& view) {
    view.StopBlinking();
    Table.HandActive = 1;
    Table.SplitMode = 0;
    Table.PlayerCards.fill(0);
    Table.DealerCards.fill(0);
    Program.InsuranceBet = 0;
    view.ClearTable();
    Table.PlayerSoftAces = Table.DealerSoftAces = 0;
    Table.PlayerTotal = Table.DealerTotal = 0;
    if (Table.ShoePosition > kReshuffleAfter)
        ShuffleShoe();

    DealToPlayer(view, 1);

    Table.DealerCards[1] = DealCard();
    DrawDealerSlot(view, 1, CardFace::Up);
    PlayIfOn(view, Sound::Card);
    ComputeDealerTotal();
    ShowNumber(view, Readout::DealerTotal, Table.DealerTotal);

    Table.PlayerCardCount = 2;
    DealToPlayer(view, 2);

    // The hole card: its value counts, but the readout keeps the up card's.
    Table.DealerCards[2] = DealCard();
    Table.DealerCardCount = 2;
    DrawDealerSlot(view, 2, CardFace::Down);
    PlayIfOn(view, Sound::Card);
    ComputeDealerTotal();

    if (RankOf(Table.DealerCards[1]) == 1) {
        OfferInsurance(view);
    } else if (Table.DealerTotal == 21 || Table.PlayerTotal == 21) {
        TurnHoleCardUp(view);
        SettleHand(view);
    } else {
        OfferActions(view);
    }
}

bool InsuranceChipClicked(std::int16_t chip, TableView& view) {
    if (chip > Program.Credits) {
        Say(view, "You do not have enough credits to make that insurance bet.");
        return false;
    }
    Program.InsuranceBet = chip;
    return true;
}

void ResolveInsurance(TableView& view) {
    const bool someoneHas21 = Table.DealerTotal == 21 || Table.PlayerTotal == 21;
    if (someoneHas21) {
        TurnHoleCardUp(view);
    } else {
        view.Show(Control::Stand);
        view.Show(Control::Hit);
    }
    if (const std::int16_t bet = Program.InsuranceBet; bet > 0) {
        if (Table.DealerTotal == 21) {
            Say(view, "Dealer has Blackjack.  Your insurance bet of $" + std::to_string(bet) +
                          " paid $" + std::to_string(2 * bet) + "!");
            PayOut(view, 3 * bet);
            ShowCredits(view);
        } else {
            Say(view, "Dealer doesn't have Blackjack.  You lost your insurance bet of $" +
                          std::to_string(bet) + ".");
        }
    }
    if (someoneHas21)
        SettleHand(view);
    else
        OfferActions(view);
}

} // namespace rules
