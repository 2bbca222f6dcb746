// Exact expected values of blackjack hands, by enumeration of every card the
// shoe can still give, with memoisation over shoe compositions.
//
// The rules the engine plays (quoted as the machine's own rules say them; the
// rule record's fields, house/rules.h, name the ones that differ between games):
//
//  - The shoe: "two decks", 104 cards; "suits play no part in the game". A card
//    counts "rank 11, 12, 13 count 10; rank 1 (ace) counts 11 and adds one soft
//    ace; ranks 2 to 10 count their rank", and "while soft aces > 0 and total >
//    21: soft aces = soft aces - 1, total = total - 10".
//  - The deal: the player's first card, the dealer's up card, the player's
//    second card, the dealer's hole card face down.
//  - Insurance: "if the up card is an ace: insurance"; "Credits = Credits + 3 x
//    InsuranceBet (the stake back and twice the stake)" when the dealer has 21,
//    else the stake is lost. The stake is "independent of CoinsIn", so the
//    engine gives its value per coin insured, apart from the hand.
//  - The dealer's 21: "if DealerTotal = 21 or PlayerTotal = 21: turn the hole
//    card up; SettleHand" before the player is offered anything, whatever the up
//    card (ace, after insurance, or ten). So the player never acts against a
//    dealer 21 and loses only the first bet to it: every action value below is
//    conditioned on "the dealer has no two-card 21" for an ace or a ten up.
//  - Settlement of a hand not split, "the first rule that applies decides":
//    player over 21 lost; dealer over 21 won (even money); "PlayerTotal =
//    DealerTotal" push; "PlayerTotal = 21 and PlayerCardCount = 2" "Blackjack Pays
//    2-1!" (3 x CoinsIn back: 2 to 1, house::Rules::blackjack); higher total won;
//    "otherwise" lost. So "a two-card 21 against any dealer 21 is a push, and a
//    dealer's two-card 21 against a player's 20 is lost".
//  - Hit: an unsplit hand that goes over 21 is settled at once, "the dealer
//    draws no cards". A hand may be hit on any total up to 21.
//  - Double down: "2-X if 9 <= PlayerTotal <= 11" on the first two cards only
//    (HIT and SPLIT hide 2-X): "a hard 9, 10 or 11", since no two cards with an
//    ace total 9 to 11. "Deal exactly one card to the player"; "a doubled hand
//    always goes to the dealer's turn". Not after a split.
//  - Split: "SPLIT if RankOf(PlayerCards(1)) = RankOf(PlayerCards(2))": "a king
//    and a queen are no pair, two fives or two aces are". Once: SPLIT is hidden
//    for the rest of the hand. Each hand gets its second card at once, then the
//    first hand is played, then the second. "Each ace receives one card, STAND and
//    HIT disappear, and the dealer plays at once." "A split hand that reaches
//    five cards without busting ends by itself." "Both split hands bust: ... both
//    are lost without the dealer drawing."
//  - 21 after a split: "there is no blackjack payout on a split hand"; "an ace and
//    a ten on a split hand score 21 but pay even money, not 2 to 1". A split hand
//    is "lost if PlayerTotal > 21, or PlayerTotal < DealerTotal and DealerTotal <
//    22; push if equal; else won", each on "half of CoinsIn", that is on its own
//    first bet.
//  - The dealer: "while DealerTotal < 17, or DealerTotal = 17 and DealerSoftAces >
//    0 (the dealer hits a soft 17 and stands on a hard 17)".
//  - Ten places: "a hand holds at most 10 cards in PlayerCards and DealerCards"; the
//    game's own answer to an eleventh card is kept: an unsplit hand that fills its
//    ten places stands by itself, and the dealer stops drawing at ten cards.
//  - No surrender; no resplit; no double on a split ace.
//  - The shoe is reshuffled "at the start of a hand, once more than 90 of its 104
//    cards are used". The engine's figures for a fresh shoe stand for a hand dealt
//    from a new shoe; a hand's values for any other shoe take the unseen cards
//    as given. A shoe must hold enough cards to finish every hand (the game
//    reshuffles the cards off the table when it runs dry; the engine does not).
//
// How split hands are valued: each split hand is played as if it were alone,
// its decisions seeing its own cards, the pair and the up card but not the
// other hand's cards. Then each hand's expected result is that of one hand
// started from the pair card with the other pair card gone, whatever the other
// hand does (the other hand's cards, taken by a rule that does not look at this
// hand, are like cards burnt unseen), and the split is worth twice it. Knowing
// the other hand's cards could change a decision in rare cases worth a few
// thousandths of a percent.
#pragma once

#include "ev/cards.h"
#include "ev/strategy.h"
#include "house/rules.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace ev {

struct Query {
    // Every card not seen on the table: the hole card and all later cards.
    RankCounts unseen;
    std::vector<int> player; // ranks of the hand's cards, at least two
    int up = 0;              // rank of the dealer's up card
    bool splitHand = false;  // one of two split hands: no split, no blackjack
};

struct Answer {
    // An unsplit two-card 21 ends at the deal: no action, naturalValue is its
    // expected result (a push against the dealer's 21).
    bool natural = false;
    double naturalValue = 0;
    // The chance that the hole card makes the dealer 21 (the hand then ends at
    // the deal, before any action).
    double dealer21 = 0;
    // Per coin of the hand's first bet, given that the dealer has no 21.
    ActionValues actions;
    // Expected result of one coin of insurance, with an ace up.
    std::optional<double> insurance;
};

// The expected result of one hand dealt from the top of a shoe, per coin of the
// first bet: the sum over every first deal (the player's two cards and the up
// card, by rank, with their exact chances) of its chance times its value. A
// deal's value counts the hole card: a dealer's two-card 21 ends the hand (a
// natural pushes, any other hand loses its one coin), a player's natural is
// paid, and otherwise the hand is played on, each decision taken on the exact
// values of the cards left once the cards the hand has seen are out. Insurance
// is left out: from a fresh two-deck shoe it never pays (bestInsurance is its
// best value over every deal).
struct GameReturn {
    double value = 0;
    double naturals = 0; // chance of the player's two-card 21
    double dealer21 = 0; // chance of the dealer's two-card 21
    double bestInsurance = -1;
    std::array<double, kValues + 1> byUpCard{}; // the part of `value` of each up card
};

class Engine {
  public:
    explicit Engine(const house::Rules& rules);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const house::Rules& rules() const { return rules_; }

    // One hand's actions, each followed by the best play the engine finds.
    // Throws std::invalid_argument for a query that is no hand to play.
    Answer evaluate(const Query& query);

    // The total-dependent table from a fresh shoe (see strategy.h).
    StrategyTable strategyTable();

    // Best play: every decision made on the exact values of the cards the hand
    // has seen (its own, the up card, and for a split hand the pair): the
    // composition-dependent optimum, with split hands played as described above.
    // From a fresh shoe, or from the cards of `shoe`.
    GameReturn bestReturn();
    GameReturn bestReturn(const RankCounts& shoe);
    // The same deals played by `table`'s decisions throughout, evaluated exactly:
    // what a simulator playing that table should find.
    GameReturn tableReturn(const StrategyTable& table);

  private:
    struct Impl;
    GameReturn gameReturn(const RankCounts& shoe, const StrategyTable* table);

    house::Rules rules_;
    std::unique_ptr<Impl> impl_;
};

} // namespace ev
