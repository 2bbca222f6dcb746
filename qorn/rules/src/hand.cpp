// The deal of a new hand and insurance.
#include "rules/blackjack.h"
#include "rules/shoe.h"
#include "rules/state.h"
#include "table_ops.h"

namespace rules {

using namespace ops;

namespace {

void dealToPlayer(int slot) {
    Table.PlayerCards[std::size_t(slot)] = dealCard();
    drawPlayerSlot(slot);
    playIfOn(Sound::Card);
    ComputePlayerTotal();
    showNumber(Readout::PlayerTotal, Table.PlayerTotal);
}

void offerInsurance() {
    std::int16_t chip = tableView().runInsuranceDialog();
    // The dialog only closes on an affordable chip; do not trust it further.
    Program.InsuranceBet =
        (chip >= 0 && chip < kInsuranceChips && chip <= Program.Credits) ? chip : std::int16_t(0);
    if (Program.InsuranceBet > 0) {
        Program.Credits = static_cast<std::int16_t>(Program.Credits - Program.InsuranceBet);
        showCredits();
    }
    ResolveInsurance();
    tableView().RepaintTable();
}

} // namespace

void NewHand() {
    tableView().stopBlinking();
    Table.HandActive = 1;
    Table.SplitMode = 0;
    Table.FirstHandDoubled = Table.SecondHandDoubled = 0;
    Table.PlayerCards.fill(0);
    Table.DealerCards.fill(0);
    Program.InsuranceBet = 0;
    Ledger = HandLedger{};
    tableView().clearTable();
    Table.PlayerSoftAces = Table.DealerSoftAces = 0;
    Table.PlayerTotal = Table.DealerTotal = 0;
    if (Table.ShoePosition > house::reshuffleAfter(houseRules()))
        ShuffleShoe();

    dealToPlayer(1);

    Table.DealerCards[1] = dealCard();
    drawDealerSlot(1, CardFace::Up);
    playIfOn(Sound::Card);
    ComputeDealerTotal();
    showNumber(Readout::DealerTotal, Table.DealerTotal);

    Table.PlayerCardCount = 2;
    dealToPlayer(2);

    // The hole card: its value counts, but the readout keeps the up card's.
    Table.DealerCards[2] = dealCard();
    Table.DealerCardCount = 2;
    drawDealerSlot(2, CardFace::Down);
    playIfOn(Sound::Card);
    ComputeDealerTotal();

    if (RankOf(Table.DealerCards[1]) == 1) {
        offerInsurance();
    } else if (Table.DealerTotal == 21 || Table.PlayerTotal == 21) {
        turnHoleCardUp();
        SettleHand();
    } else {
        offerActions();
    }
}

bool insuranceChipClicked(std::int16_t chip) {
    if (chip > Program.Credits) {
        say("You do not have enough credits to make that insurance bet.");
        return false;
    }
    Program.InsuranceBet = chip;
    return true;
}

void ResolveInsurance() {
    const bool someoneHas21 = Table.DealerTotal == 21 || Table.PlayerTotal == 21;
    if (someoneHas21) {
        turnHoleCardUp();
    } else {
        tableView().showControl(Control::Stand);
        tableView().showControl(Control::Hit);
    }
    if (const std::int16_t bet = Program.InsuranceBet; bet > 0) {
        if (Table.DealerTotal == 21) {
            const int won = houseRules().insurance.winOn(bet);
            say("Dealer has Blackjack.  Your insurance bet of $" + std::to_string(bet) + " paid $" +
                std::to_string(won) + "!");
            payOut(bet + won);
            showCredits();
        } else {
            say("Dealer doesn't have Blackjack.  You lost your insurance bet of $" +
                std::to_string(bet) + ".");
        }
    }
    if (someoneHas21)
        SettleHand();
    else
        offerActions();
}

} // namespace rules
