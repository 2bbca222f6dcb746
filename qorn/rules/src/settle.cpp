// Settlement: results, payouts and the result message.
#include "core/numbers.h"
#include "rules/blackjack.h"
#include "rules/state.h"
#include "table_ops.h"

#include <string>

namespace rules {

using namespace ops;

namespace {

enum class Outcome { Lost, Push, Won };

// The first rule that applies decides; push comes before blackjack, so a
// two-card 21 against any dealer 21 is a push.
void settleUnsplit() {
    const std::int16_t player = Table.PlayerTotal;
    const std::int16_t dealer = Table.DealerTotal;
    const int stake = Table.CoinsIn;
    if (player > 21) {
        tableView().setResultMessage("You Lost");
        tableView().showControl(Control::PlayerBusted);
    } else if (dealer > 21) {
        tableView().setResultMessage("You Won!");
        payOut(2 * stake);
        tableView().showControl(Control::DealerBusted);
        playIfOn(Sound::Win);
    } else if (player == dealer) {
        tableView().setResultMessage("Push");
        payOut(stake);
    } else if (player == 21 && Table.PlayerCardCount == 2) {
        const house::Odds pays = houseRules().blackjack;
        tableView().setResultMessage("Blackjack Pays " + std::to_string(pays.win) + "-" +
                                     std::to_string(pays.per) + "!");
        payOut(stake + pays.winOn(stake));
        Ledger.blackjack = true;
        playIfOn(Sound::Win);
    } else if (player > dealer) {
        tableView().setResultMessage("You Won!");
        payOut(2 * stake);
        playIfOn(Sound::Win);
    } else {
        tableView().setResultMessage("You Lost");
    }
}

Outcome splitOutcome(std::int16_t hand, std::int16_t dealer) {
    if (hand > 21 || (hand < dealer && dealer < 22))
        return Outcome::Lost;
    if (hand == dealer)
        return Outcome::Push;
    return Outcome::Won;
}

// Each split hand carries the first bet, twice it when doubled: a win pays even
// money on it, a push returns it. Undoubled, that is half of CoinsIn each.
const char* paySplitHand(Outcome outcome, bool doubled) {
    const int undoubled = static_cast<int>(core::roundHalfEven(
        0.5 *
        (Table.CoinsIn - (Table.FirstHandDoubled + Table.SecondHandDoubled) * Table.LastBet)));
    const int stake = doubled ? 2 * undoubled : undoubled;
    switch (outcome) {
    case Outcome::Lost:
        return "You Lost";
    case Outcome::Push:
        payOut(stake);
        return "Push";
    case Outcome::Won:
        payOut(2 * stake);
        return "You Won!";
    }
    return "";
}

void settleSplit() {
    const std::int16_t dealer = Table.DealerTotal;
    if (dealer > 21)
        tableView().showControl(Control::DealerBusted);
    std::string message =
        paySplitHand(splitOutcome(Table.PlayerTotal, dealer), Table.FirstHandDoubled == 1);
    const Outcome second = splitOutcome(Table.SecondHandTotal, dealer);
    message += std::string(" / ") + paySplitHand(second, Table.SecondHandDoubled == 1);
    // Only a won second hand plays the win sound.
    if (second == Outcome::Won)
        playIfOn(Sound::Win);
    tableView().setResultMessage(message);
}

} // namespace

void SettleHand() {
    for (Control c : {Control::Stand, Control::Split, Control::Hit, Control::DoubleDown})
        tableView().hideControl(c);
    Table.HandActive = 0;
    if (Table.SplitMode == 0)
        settleUnsplit();
    else
        settleSplit();
    HandOutcome outcome;
    outcome.wagered = Table.CoinsIn + Program.InsuranceBet;
    Table.CoinsIn = 0;
    showCredits();
    tableView().startBlinking();
    outcome.paid = Ledger.paid;
    outcome.creditsAfter = Program.Credits;
    outcome.blackjack = Ledger.blackjack;
    outcome.doubled = Ledger.doubled;
    outcome.split = Table.SplitMode == 1;
    outcome.insured = Program.InsuranceBet > 0;
    tableView().handSettled(outcome);
}

} // namespace rules
