/*
 * Builds the Odds and Returns window's buttons and the texts it shows for a chosen number of
 * coins. setCoins is the only path to a new wager. It clamps the count to 1 through
 * engine::kMaxCoins, computes the sheet for that count and the game so far from the machine state,
 * and then calls describe. describe turns both into figures_ and gameLines_ for the drawing code
 * and into the accessible description, and refresh redraws. The coin value is read from the
 * machine state once, at construction. showOdds holds the window in a unique_ptr, so the window is
 * destroyed when showOdds returns.
 */
#include "display/odds_window.h"

#include "core/numbers.h"
#include "display/drawing.h"
#include "display/graphics.h"
#include "display/stats_window.h"
#include "engine/cycle.h"
#include "engine/machine_state.h"
#include "engine/options.h"
#include "engine/settle.h"
#include "engine/strips.h"
#include "odds_window_layout.h"

#include <QApplication>
#include <QCursor>
#include <algorithm>
#include <cmath>
#include <memory>

namespace display {

using engine::machineState;

namespace odds {

raster::Font bold(double points) {
    return raster::Font{"MS Sans Serif", points, true};
}
raster::Font plain(double points) {
    return raster::Font{"MS Sans Serif", points, false};
}
std::string percent(double share) {
    return par::percentText(share);
}
std::string spins(double spins) {
    return core::formatNumber(spins, "#,##0");
}
std::string dollars(double dollars) {
    return core::formatNumber(dollars, "$#,##0.00");
}

} // namespace odds

using namespace odds;

namespace {

// Turns a rate per spin into its mean wait: 0.25 gives 1 / 0.25, "1 in 4.0 spins". A rate of zero
// or less gives "never".
std::string oneIn(double rate) {
    return rate > 0 ? "1 in " + core::formatNumber(1 / rate, "#,##0.0") + " spins" : "never";
}
// The pool's mean when it is won, or why it stays empty at this wager.
std::string poolWhenWon(const par::Sheet& sheet, double coin) {
    // The sheet's mean pool is multiplied by the coin value in dollars.
    if (sheet.meanPool > 0)
        return dollars(sheet.meanPool * coin);
    // With no pool at this wager, this finds the first larger coin count, up to engine::kMaxCoins,
    // for which engine::poolGrowth is positive. If there is none, the pool shows $0.00.
    for (int coins = sheet.coins + 1; coins <= engine::kMaxCoins; ++coins)
        if (engine::poolGrowth(engine::Money(coins), engine::Money(1), 1) > 0)
            return "empty below " + std::to_string(coins) + " coins";
    return dollars(0);
}

} // namespace

// Takes the current wager, or else the last one, as whole coins at the machine's coin value,
// capped at engine::kMaxCoins. A coin value of zero or less counts as no coins.
int wagerCoins(const engine::MachineState& m) {
    for (engine::Money wager : {m.Wager, m.LastWager}) {
        const std::int64_t coins = m.CoinValue > 0 ? engine::wholeUnits(wager, m.CoinValue) : 0;
        if (coins > 0)
            return int(std::min<std::int64_t>(coins, engine::kMaxCoins));
    }
    // When neither wager gives a positive count, the window opens at 8 coins.
    return 8;
}

GameSoFar playedSoFar(const engine::MachineState& m, int coins) {
    GameSoFar g;
    const engine::Money wager = m.CoinValue * coins;
    // Coins on the table are in the bets (and out of the credits) before their spin:
    // they have not been played yet.
    const engine::Money played = m.TotalBets - m.Wager;
    // Nothing played, or no wager, leaves machineReturn unset, which describe and drawGame read as
    // no game yet.
    if (played <= 0 || wager <= 0)
        return g;
    g.spins = double(played.cents()) / double(wager.cents());
    const GameFigures f = computeGameFigures(m);
    g.machineReturn = double((f.totalPayoffs - m.CardGameNet).cents()) / double(played.cents());
    return g;
}

// A value equal to either edge of the band counts as Inside.
Standing standingIn(const par::Band& band, double value) {
    if (value < band.low)
        return Standing::Below;
    return value > band.high ? Standing::Above : Standing::Inside;
}

OddsWindow::OddsWindow(QWidget* owner) : ui::Window(kWidth, kHeight, owner) {
    setCaption("Odds and Returns");
    rememberPlaceAs("odds");
    setBorder(ui::Border::FixedDialog, false, true);
    setBackground(paletteColour(9));
    font = plain(9.75);
    fewer_ = new ui::Button(this, 14, 462, 120, 28, "&Fewer coins");
    more_ = new ui::Button(this, 142, 462, 120, 28, "&More coins");
    close_ = new ui::Button(this, 546, 462, 100, 28, "&Close");
    fewer_->setAccessibleName("Fewer coins");
    fewer_->setAccessibleDescription("Shows the figures for a wager of one coin less");
    more_->setAccessibleName("More coins");
    more_->setAccessibleDescription("Shows the figures for a wager of one coin more");
    close_->setAccessibleName("Close");
    close_->setAccessibleDescription("Closes Odds and Returns");
    fewer_->onClick = [this] { setCoins(coins_ - 1); };
    more_->onClick = [this] { setCoins(coins_ + 1); };
    close_->onClick = [this] { hide(); };
    close_->setDefault(true);
    setTabOrder(fewer_, more_);
    setTabOrder(more_, close_);
    // Tab goes round the buttons only; the window itself shows no focus to stop at.
    setFocusPolicy(Qt::NoFocus);
    client()->setAccessibleName("Odds and returns figures");
    // Read once, so the figures keep this coin value while the window is open.
    coinValue_ = machineState().CoinValue;
    // Computes the first sheet, figures and drawing before focus and placement.
    setCoins(wagerCoins(machineState()));
    close_->setFocus();
    centreOnScreen();
}

void OddsWindow::setCoins(int coins) {
    // Out-of-range counts snap to the ends: 0 becomes 1.
    coins_ = std::clamp(coins, 1, engine::kMaxCoins);
    {
        // The first sheet weighs every stop of the wheels: a moment's work.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        sheet_ = par::compute(coins_);
        QApplication::restoreOverrideCursor();
    }
    game_ = playedSoFar(machineState(), coins_);
    // Each button is disabled at its own end of the range.
    fewer_->setEnabled(coins_ > 1);
    more_->setEnabled(coins_ < engine::kMaxCoins);
    // describe runs before refresh so that the paint draws the new texts.
    describe();
    refresh();
}

void OddsWindow::describe() {
    const double coin = coinValue_.dollars();
    const par::Sheet& s = sheet_;
    // drawFigures reads this order: entry 0 is the headline, entries 1 to 3 are its indented
    // parts, and a rule goes before entry 4. A new or moved figure therefore changes the layout.
    figures_ = {
        {"Return to player", percent(s.totalReturn)},
        {"line wins", percent(s.lineReturn)},
        {"free spins", percent(s.freeSpinReturn)},
        {"bonus pool", percent(s.poolReturn)},
        {"Hit frequency", percent(s.hitFrequency)},
        {"Free spins won", oneIn(s.freeSpinRuns)},
        {"Three free spins pay", dollars(s.freeSpinRunMean * coin)},
        {"Pool won", oneIn(s.poolWins)},
        {"Pool when won", poolWhenWon(s, coin)},
        {"Standard deviation", dollars(s.spinSd * coin) + " a spin"},
    };
    gameLines_.clear();
    // With no return yet, the lines explain the chart's green band instead of placing the player
    // in it.
    if (!game_.machineReturn) {
        gameLines_.push_back("No bets yet in this game.");
        gameLines_.push_back("Green: where the return of 9 games in 10");
        gameLines_.push_back("of that many spins ends.");
    } else {
        // The band is taken at the game's own spin count, the same count at which drawGame plots
        // the marker.
        const par::Band band = par::returnBand(s, game_.spins);
        gameLines_.push_back("You: " + percent(*game_.machineReturn) + " after " +
                             spins(game_.spins) + " spins");
        gameLines_.push_back("9 games in 10 end " + percent(band.low) + " to " +
                             percent(band.high));
        switch (standingIn(band, *game_.machineReturn)) {
        case Standing::Above:
            gameLines_.push_back("You are above: luckier than 19 in 20.");
            break;
        case Standing::Below:
            gameLines_.push_back("You are below: unluckier than 19 in 20.");
            break;
        case Standing::Inside:
            gameLines_.push_back("You are inside, as 9 players in 10 are.");
            break;
        }
    }
    // Screen readers get the same figures and lines as one run of sentences, led by the wager.
    std::string text = std::to_string(coins_) + " coins at " + machineState().CoinValueText + ". ";
    for (const auto& [caption, value] : figures_)
        text += caption + ": " + value + ". ";
    for (const auto& line : gameLines_)
        text += line + " ";
    client()->setAccessibleDescription(QString::fromStdString(text));
}

void OddsWindow::onKeyDown(int key) {
    if (key == Qt::Key_Escape)
        hide();
}

void OddsWindow::onKeyPress(int character) {
    // '=' shares the '+' key, so plus works without Shift.
    if (character == '-')
        fewer_->click();
    else if (character == '+' || character == '=')
        more_->click();
}

void showOdds(QWidget* owner) {
    auto odds = std::make_unique<OddsWindow>(owner);
    odds->showModal();
}

} // namespace display
