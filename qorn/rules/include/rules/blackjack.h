// The game operations the table window's buttons call, and the routines they
// share. Every operation reads and writes Program and Table (rules/state.h) and
// reaches the window only through the registered view, View() (table_view.h).
#pragma once

#include "rules/state.h"
#include "rules/table_view.h"

#include <cstdint>

namespace rules {

inline constexpr const char* kTitle = "ZUNO Video Blackjack";
inline constexpr const char* kPlaceYourBet = "To Play -- Place Your Bet";
inline constexpr const char* kInsuranceQuestion =
    "How much do you wish to bet that the dealer has 21?  ('0' for none).";
inline constexpr int kInsuranceChips = house::kMachine.insuranceMost + 1; // chips 0 to 10

// Table window load: layout of window start, no coins in, no hand, MaxBet 10,
// the credits readout, a fresh shoe and the blinking "place your bet".
void openTable();
// Table window unload (Quit): the cards are forgotten, SMALL mode again.
void closeTable();

// Totals with soft aces.
void ComputePlayerTotal();
void ComputeDealerTotal();
void ComputeSplitTotals();

// Betting buttons; BetOne, BetMax and Deal do nothing while a hand is active.
void BetOne();
void BetMax();
void Deal();
void AddCredits();

void NewHand();

// The insurance dialog's rule for a click on chip `chip`: accepted when the
// credits cover it (InsuranceBet = chip, returns true), else refused with a
// message and the dialog stays open (returns false).
bool insuranceChipClicked(std::int16_t chip);
void ResolveInsurance();

// Action buttons.
void Hit();
void Stand();
void DoubleDown();
void SplitPair();

void SettleHand();

// Plays `sound` through the table's view when Sound is on.
void playIfOn(Sound sound);

} // namespace rules
