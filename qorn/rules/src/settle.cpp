// Settlement: results, payouts and the result message.
#include "rules/blackjack.h"
#include "rules/state.h"
#include "table_ops.h"
#include "ui/numbers.h"

namespace rules {

using namespace ops;

namespace {

enum class Outcome { Lost, Push, Won };

// The first rule that applies decides; push comes before blackjack, so a
// two-card 21 against any dealer 21 is a push.
void SettleUnsplit(TableView& view) {
    const std::int16_t player = Table.PlayerTotal;
    const std::int16_t dealer = Table.DealerTotal;
    const int stake = Table.CoinsIn;
    if (player > 21) {
        view.SetResultMessage("You Lost");
        view.Show(Control::PlayerBusted);
    } else if (dealer > 21) {
        view.SetResultMessage("You Won!");
        PayOut(view, 2 * stake);
        view.Show(Control::DealerBusted);
        PlayIfOn(view, Sound::Win);
    } else if (player == dealer) {
        view.SetResultMessage("Push");
        PayOut(view, stake);
    } else if (player == 21 && Table.PlayerCardCount == 2) {
        view.SetResultMessage("Blackjack Pays 2-1!");
        PayOut(view, 3 * stake);
        PlayIfOn(view, Sound::Win);
    } else if (player > dealer) {
        view.SetResultMessage("You Won!");
        PayOut(view, 2 * stake);
        PlayIfOn(view, Sound::Win);
    } else {
        view.SetResultMessage("You Lost");
    }
}

Outcome SplitOutcome(std::int16_t hand, std::int16_t dealer) {
    if (hand > 21 || (hand < dealer && dealer < 22))
        return Outcome::Lost;
    if (hand == dealer)
        return Outcome::Push;
    return Outcome::Won;
}

// Each split hand carries half of CoinsIn: a win pays even money on it
// (CoinsIn back in all), a push returns the half.
const char* PaySplitHand(TableView& view, Outcome outcome) {
    switch (outcome) {
    case Outcome::Lost:
        return "You Lost";
    case Outcome::Push:
        PayOut(view, static_cast<int>(ui::roundHalfEven(0.5 * Table.CoinsIn)));
        return "Push";
    case Outcome::Won:
        PayOut(view, Table.CoinsIn);
        return "You Won!";
    }
    return "";
}

void SettleSplit(TableView& view) {
    const std::int16_t dealer = Table.DealerTotal;
    if (dealer > 21)
        view.Show(Control::DealerBusted);
    std::string message = PaySplitHand(view, SplitOutcome(Table.PlayerTotal, dealer));
    const Outcome second = SplitOutcome(Table.SecondHandTotal, dealer);
    message += std::string(" / ") + PaySplitHand(view, second);
    // Only a won second hand plays the win sound.
    if (second == Outcome::Won)
        PlayIfOn(view, Sound::Win);
    view.SetResultMessage(message);
}

} // namespace

void SettleHand(TableView& view) {
    for (Control c : {Control::Stand, Control::Split, Control::Hit, Control::DoubleDown})
        view.Hide(c);
    Table.HandActive = 0;
    if (Table.SplitMode == 0)
        SettleUnsplit(view);
    else
        SettleSplit(view);
    Table.CoinsIn = 0;
    ShowCredits(view);
    view.StartBlinking();
}

} // namespace rules
