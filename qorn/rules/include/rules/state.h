// The blackjack program's state: one program-wide record and the table record,
// both plain data in 16-bit signed integers, written and read directly by the
// game routines. Index 0 of the card arrays is unused so that slots read 1 to 10
// (and shoe places 1 to ShoeSize) as the game's rules count them.
#pragma once

#include "house/rules.h"
#include "rules/layout.h"

#include <array>
#include <cstdint>

namespace rules {

// The rules this table plays by. Every routine of the game reads them here, so
// a table playing other rules is a change of this one value. One per thread,
// like the records: the machine's until set.
const house::Rules& houseRules();
// Sets the rules (those house::playable accepts; others are refused and change
// nothing) and sizes the shoe for them, refilled and shuffled. Between hands only.
bool setHouseRules(const house::Rules& rules);

// Room in the records for the largest shoe and for the hands the table draws: a
// split hand's cards start after the first split hand's places.
constexpr int kShoeCards = house::kCardsInDeck * house::kMostDecks;
constexpr int kHandSlots = house::kMachine.handCardLimit;
constexpr int kSplitHandSlots = house::kMachine.splitHandCardLimit;
constexpr std::int16_t kMeterLimit = 32767;

struct ProgramState {
    std::int16_t Credits = 100;
    std::int16_t MaxBet = 10;
    std::int16_t InsuranceBet = 0;
    std::int16_t ShoeSize = house::kCardsInDeck * house::kMachine.decks;
    std::array<std::int16_t, kShoeCards + 1> Shoe{};
    std::int16_t SoundOn = 1;
};

struct TableState {
    std::int16_t CoinsIn = 0;
    std::int16_t LastBet = 0;
    std::int16_t HandActive = 0;
    std::int16_t ShoePosition = 0;
    std::array<std::int16_t, kHandSlots + 1> PlayerCards{};
    std::array<std::int16_t, kHandSlots + 1> DealerCards{};
    std::int16_t PlayerCardCount = 0;
    std::int16_t DealerCardCount = 0;
    std::int16_t PlayerTotal = 0;
    std::int16_t SecondHandTotal = 0;
    std::int16_t DealerTotal = 0;
    std::int16_t PlayerSoftAces = 0;
    std::int16_t DealerSoftAces = 0;
    std::int16_t SplitMode = 0;
    std::int16_t SplitHand = 0;
    // Split hands doubled, where the rules allow a double after a split.
    std::int16_t FirstHandDoubled = 0;
    std::int16_t SecondHandDoubled = 0;
    // The window's card layout; the deal places cards with the same figures.
    CardLayout layout = startLayout();
};

// What the hand in play has paid back so far and how it was played, beyond what the
// table record shows: for the outcome told to the view when the hand is settled
// (TableView::handSettled). New for each hand dealt.
struct HandLedger {
    int paid = 0; // credits put on the meter: insurance and the hand's payout
    bool blackjack = false;
    bool doubled = false;
};

// The records, one set per thread: the game runs on the user-interface thread
// only, and a simulator plays one table on each of its threads. Constant
// initialisation (constinit) keeps every access a plain thread-local load.
extern thread_local constinit ProgramState Program;
extern thread_local constinit TableState Table;
extern thread_local constinit HandLedger Ledger;

// Back to the values of program start (100 credits, sound on, the machine's
// rules and shoe, not yet filled) and of a freshly
// created table window (no hand in the ledger). For start-up and for tests.
void resetProgramState();
void resetTableState();

} // namespace rules
