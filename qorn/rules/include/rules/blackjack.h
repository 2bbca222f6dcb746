// The game operations the table window's buttons call, and the routines they
// share. Every operation reads and writes Program and Table (rules/state.h) and
// reaches the window only through the TableView it is given.
#pragma once

#include "rules/table_view.h"

#include <cstdint>

namespace rules {

inline constexpr const char* kTitle = "ZUNO Video Blackjack";
inline constexpr const char* kPlaceYourBet = "To Play -- Place Your Bet";
inline constexpr const char* kInsuranceQuestion =
    "How much do you wish to bet that the dealer has 21?  ('0' for none).";
inline constexpr int kInsuranceChips = 11; // chips 0 to 10

// Table window load: layout of window start, no coins in, no hand, MaxBet 10,
// the credits readout, a fresh shoe and the blinking "place your bet".
void OpenTable(TableView& view);
// Table window unload (Quit): the cards are forgotten, SMALL mode again.
void CloseTable();

// Totals with soft aces.
void ComputePlayerTotal();
void ComputeDealerTotal();
void ComputeSplitTotals();

// Betting buttons; BetOne, BetMax and Deal do nothing while a hand is active.
void BetOne(TableView& view);
void BetMax(TableView& view);
void Deal(TableView& view);
void AddCredits(TableView& view);

void NewHand(TableView& view);

// The insurance dialog's rule for a click on chip `chip`: accepted when the
// credits cover it (InsuranceBet = chip, returns true), else refused with a
// message and the dialog stays open (returns false).
bool InsuranceChipClicked(std::int16_t chip, TableView& view);
void ResolveInsurance(TableView& view);

// Action buttons.
void Hit(TableView& view);
void Stand(TableView& view);
void DoubleDown(TableView& view);
void SplitPair(TableView& view);

void SettleHand(TableView& view);

} // namespace rules
