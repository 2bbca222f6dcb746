// Window load and unload, the coin buttons, Credits and Deal.
#include "rules/blackjack.h"
#include "rules/shoe.h"
#include "rules/state.h"
#include "table_ops.h"

namespace rules {

using namespace ops;

void openTable() {
    Table.layout = startLayout();
    Table.PlayerSoftAces = Table.DealerSoftAces = 0;
    Table.CoinsIn = 0;
    Table.LastBet = 0;
    Table.HandActive = 0;
    Table.SplitMode = 0;
    Program.InsuranceBet = 0;
    tableView().setResultMessage(kPlaceYourBet);
    tableView().startBlinking();
    Program.MaxBet = 10;
    showCredits();
    ShuffleShoe();
}

void closeTable() {
    Table.layout.LargeMode = 0;
    Table.PlayerCards.fill(0);
    Table.DealerCards.fill(0);
}

void BetOne() {
    if (Table.HandActive == 1)
        return;
    // Coins bet plus one against the credits left: the meter's last coin can
    // never be bet. Kept, it is how the machine has always counted.
    if (Table.CoinsIn < Program.MaxBet && Table.CoinsIn + 1 <= Program.Credits) {
        tableView().stopBlinking();
        ++Table.CoinsIn;
        --Program.Credits;
        showCoinsIn();
        showCredits();
        playIfOn(Sound::Coin);
        return;
    }
    Deal();
}

void BetMax() {
    if (Table.HandActive == 1 || Program.Credits < Program.MaxBet)
        return;
    Program.Credits = static_cast<std::int16_t>(Program.Credits - (Program.MaxBet - Table.CoinsIn));
    Table.CoinsIn = Program.MaxBet;
    showCoinsIn();
    showCredits();
    Deal();
}

void Deal() {
    if (Table.HandActive == 1)
        return;
    for (Readout r : {Readout::DealerTotal, Readout::PlayerTotal, Readout::SecondHandTotal})
        tableView().setReadout(r, "0");
    for (Control c : {Control::HandTwoLabel, Control::SecondHandTotal, Control::DealerBusted,
                      Control::PlayerBusted, Control::SecondHandBusted})
        tableView().hideControl(c);
    if (Table.CoinsIn >= 1) {
        Table.LastBet = Table.CoinsIn;
        NewHand();
    } else if (Table.LastBet > 0 && Program.Credits >= Table.LastBet) {
        Table.CoinsIn = Table.LastBet;
        Program.Credits = static_cast<std::int16_t>(Program.Credits - Table.CoinsIn);
        showCoinsIn();
        showCredits();
        NewHand();
    } else if (Program.Credits > 0) {
        say("You must place a bet first!");
    } else {
        say("You are out of credits.  Click on credits to increase your credits by 100.");
    }
}

void AddCredits() {
    // The meter is a 16-bit number: refuse rather than let it wrap negative.
    if (Program.Credits > kMeterLimit - 100) {
        say("The credit meter holds at most 32767 credits.  No credits were added.");
        return;
    }
    Program.Credits = static_cast<std::int16_t>(Program.Credits + 100);
    showCredits();
}

} // namespace rules
