// The player's actions and the dealer's turn.
#include "rules/blackjack.h"
#include "rules/shoe.h"
#include "rules/state.h"
#include "table_ops.h"

namespace rules {

using namespace ops;

namespace {

// Deals the next card of the hand being played into slot PlayerCardCount + offset.
void drawNextPlayerCard(int offset) {
    ++Table.PlayerCardCount;
    const int slot = Table.PlayerCardCount + offset;
    Table.PlayerCards[std::size_t(slot)] = dealCard();
    drawPlayerSlot(slot);
    playIfOn(Sound::Card);
}

// Where the rules allow a double after a split: 2-X for the split hand in play
// while it holds its first two cards and the credits cover its bet again.
void offerSplitDouble() {
    const bool first = Table.SplitHand == 1;
    const std::int16_t total = first ? Table.PlayerTotal : Table.SecondHandTotal;
    if (houseRules().doubleAfterSplit && Table.SplitHand != 0 && Table.PlayerCardCount == 2 &&
        house::mayDouble(houseRules(), total) && Program.Credits >= Table.LastBet)
        tableView().showControl(Control::DoubleDown);
    else
        tableView().hideControl(Control::DoubleDown);
}

void hitUnsplit() {
    const int limit = houseRules().handCardLimit;
    if (Table.PlayerTotal > 21 || Table.PlayerCardCount >= limit)
        return;
    tableView().hideControl(Control::DoubleDown);
    drawNextPlayerCard(0);
    ComputePlayerTotal();
    showNumber(Readout::PlayerTotal, Table.PlayerTotal);
    if (Table.PlayerTotal > 21) {
        turnHoleCardUp();
        SettleHand();
    } else if (Table.PlayerCardCount == limit) {
        // All of the hand's places are full: it stands by itself.
        Stand();
    }
}

void hitFirstSplitHand() {
    if (Table.PlayerTotal > 21)
        return;
    tableView().hideControl(Control::DoubleDown);
    drawNextPlayerCard(0);
    ComputeSplitTotals();
    showNumber(Readout::PlayerTotal, Table.PlayerTotal);
    if (Table.PlayerTotal > 21) {
        tableView().showControl(Control::PlayerBusted);
        Table.PlayerCardCount = 2;
        Table.SplitHand = 2;
        moveHitStand(ActionPlace::UnderSecondHand);
        offerSplitDouble();
    } else if (Table.PlayerCardCount == houseRules().splitHandCardLimit) {
        Stand();
    }
}

void hitSecondSplitHand() {
    if (Table.SecondHandTotal > 21)
        return;
    tableView().hideControl(Control::DoubleDown);
    drawNextPlayerCard(kSplitHandSlots);
    ComputeSplitTotals();
    showNumber(Readout::SecondHandTotal, Table.SecondHandTotal);
    if (Table.SecondHandTotal > 21) {
        tableView().showControl(Control::SecondHandBusted);
        moveHitStand(ActionPlace::Home);
        if (Table.PlayerTotal > 21) {
            // Both hands lost: the dealer has nothing to play for.
            turnHoleCardUp();
            SettleHand();
        } else {
            Stand();
        }
    } else if (Table.PlayerCardCount == houseRules().splitHandCardLimit) {
        Stand();
    }
}

// One more card for the split hand in play on a second bet, and the hand is done.
void doubleSplitHand() {
    Table.CoinsIn = static_cast<std::int16_t>(Table.CoinsIn + Table.LastBet);
    Program.Credits = static_cast<std::int16_t>(Program.Credits - Table.LastBet);
    Ledger.doubled = true;
    showCoinsIn();
    showCredits();
    if (Table.SplitHand == 1) {
        Table.FirstHandDoubled = 1;
        hitFirstSplitHand();
        if (Table.SplitHand == 1)
            Stand();
    } else {
        Table.SecondHandDoubled = 1;
        hitSecondSplitHand();
        if (Table.SplitHand == 2 && Table.HandActive == 1)
            Stand();
    }
}

bool dealerDraws() {
    return house::dealerDraws(houseRules(), Table.DealerTotal, Table.DealerSoftAces > 0,
                              Table.DealerCardCount);
}

void dealersTurn() {
    tableView().hideControl(Control::Split);
    turnHoleCardUp();
    tableView().hideControl(Control::DoubleDown);
    while (dealerDraws()) {
        ++Table.DealerCardCount;
        Table.DealerCards[std::size_t(Table.DealerCardCount)] = dealCard();
        drawDealerSlot(Table.DealerCardCount, CardFace::Up);
        playIfOn(Sound::Card);
        ComputeDealerTotal();
        showNumber(Readout::DealerTotal, Table.DealerTotal);
    }
    SettleHand();
}

} // namespace

void Hit() {
    tableView().hideControl(Control::Split);
    if (Table.SplitMode == 0)
        hitUnsplit();
    else if (Table.SplitHand == 1)
        hitFirstSplitHand();
    else if (Table.SplitHand == 2)
        hitSecondSplitHand();
}

void Stand() {
    if (Table.SplitMode == 0 || Table.SplitHand == 0) {
        dealersTurn();
    } else if (Table.SplitHand == 1) {
        moveHitStand(ActionPlace::UnderSecondHand);
        Table.SplitHand = 2;
        Table.PlayerCardCount = 2;
        offerSplitDouble();
    } else {
        tableView().hideControl(Control::Stand);
        tableView().hideControl(Control::Hit);
        moveHitStand(ActionPlace::Home);
        Table.SplitHand = 0;
        Stand();
    }
}

void DoubleDown() {
    tableView().hideControl(Control::Split);
    if (Table.SplitMode == 1) {
        tableView().hideControl(Control::DoubleDown);
        if (Table.SplitHand != 0)
            doubleSplitHand();
        return;
    }
    // LastBet keeps the undoubled stake for the next automatic re-bet.
    Table.LastBet = Table.CoinsIn;
    Table.CoinsIn = static_cast<std::int16_t>(2 * Table.CoinsIn);
    Ledger.doubled = true;
    Program.Credits = static_cast<std::int16_t>(Program.Credits - Table.LastBet);
    showCoinsIn();
    showCredits();
    drawNextPlayerCard(0);
    ComputePlayerTotal();
    showNumber(Readout::PlayerTotal, Table.PlayerTotal);
    if (Table.PlayerTotal > 21) {
        // Where any two cards may be doubled, the one card can bust the hand.
        turnHoleCardUp();
        SettleHand();
    } else {
        Stand();
    }
}

void SplitPair() {
    Table.CoinsIn = static_cast<std::int16_t>(2 * Table.CoinsIn);
    Program.Credits = static_cast<std::int16_t>(Program.Credits - Table.LastBet);
    showCoinsIn();
    showCredits();
    Table.SplitMode = 1;
    Table.SplitHand = 1;
    tableView().hideControl(Control::Split);
    tableView().hideControl(Control::DoubleDown);

    Table.PlayerCards[6] = Table.PlayerCards[2];
    Table.PlayerCards[2] = 0;
    drawPlayerSlot(6);
    // Wipes the old second card from the first hand; the rest is redrawn.
    tableView().RepaintTable();

    for (int slot : {2, 7}) {
        Table.PlayerCards[std::size_t(slot)] = dealCard();
        drawPlayerSlot(slot);
        playIfOn(Sound::Card);
    }
    ComputeSplitTotals();
    showNumber(Readout::PlayerTotal, Table.PlayerTotal);
    showNumber(Readout::SecondHandTotal, Table.SecondHandTotal);
    tableView().showControl(Control::HandTwoLabel);
    tableView().showControl(Control::SecondHandTotal);

    if (RankOf(Table.PlayerCards[1]) == 1) {
        // Split aces get one card each and the dealer plays at once.
        Table.SplitHand = 0;
        tableView().hideControl(Control::Stand);
        tableView().hideControl(Control::Hit);
        Stand();
    } else {
        offerSplitDouble();
    }
}

} // namespace rules
