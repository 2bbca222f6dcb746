/*
 * Prepares the History window's data and its text for screen readers. The window has a session
 * view and a record view. followPlay reads the coin value and coins, recomputes the par sheet only
 * when the coin count changes, rebuilds the figure rows and the accessible description, and then
 * refreshes. showRecord switches views, loading the record through the readRecord callback only
 * when turning it on. The state these methods set (coins_, coinValue_, sheet_, figures_, record_,
 * recordNote_) is what the drawing methods paint. The free functions format money, times, session
 * lines and name lines.
 */
#include "display/history_window.h"

#include "core/numbers.h"
#include "display/drawing.h"
#include "display/odds_window.h"
#include "engine/machine_state.h"
#include "engine/options.h"
#include "history_window_layout.h"

#include <QApplication>
#include <algorithm>
#include <ctime>

namespace display {

using engine::machineState;
using engine::Money;
using namespace historylayout;

namespace {

std::string dollars(Money amount) {
    return core::formatNumber(amount.dollars(), "$#,##0.00");
}

std::string signedDollars(Money amount) {
    // The sign goes before the dollar sign and the amount is formatted unsigned: -12.5 gives
    // "-$12.50" and zero gives "$0.00".
    return (amount < 0   ? "-"
            : amount > 0 ? "+"
                         : "") +
           dollars(amount < 0 ? Money::fromCents(-amount.cents()) : amount);
}

std::string timePlayed(std::int64_t seconds) {
    const auto pad = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    // Hours are not wrapped: 3725 seconds gives "1:02:05".
    return std::to_string(seconds / 3600) + ":" + pad(seconds / 60 % 60) + ":" + pad(seconds % 60);
}

std::string count(std::int64_t n) {
    return core::formatNumber(double(n), "#,##0");
}

// The coins of the last spin played, else those on the table or the last wager.
int sessionCoins(const history::SessionHistory& history) {
    const auto& m = machineState();
    // Uses the last spin's wager in whole coins, capped at kMaxCoins. It falls back to wagerCoins
    // when there are no spins, the coin value is not positive or the wager is under one coin.
    if (!history.points().empty() && m.CoinValue > 0) {
        const std::int64_t coins =
            engine::wholeUnits(history.points().back().spin.wager, m.CoinValue);
        if (coins > 0)
            return int(std::min<std::int64_t>(coins, engine::kMaxCoins));
    }
    return wagerCoins(m);
}

} // namespace

CreditsBand creditsBand(const par::Sheet& sheet, Money sheetWager, Money base, Money wagered) {
    // Without a wager the band closes to the base amount.
    if (sheetWager <= 0 || wagered <= 0)
        return {base.dollars(), base.dollars()};
    const double spins = wagered.dollars() / sheetWager.dollars();
    const par::Band band = par::returnBand(sheet, spins);
    // The band's ends are treated as a return per dollar wagered. With base 100, wagered 50 and a
    // band of 0.8 to 1.1, credits run from 90 to 105.
    return {base.dollars() + wagered.dollars() * (band.low - 1),
            base.dollars() + wagered.dollars() * (band.high - 1)};
}

// The eight rows are laid out by drawFigures as two columns of four.
FigureRows historyFigures(const history::Figures& f) {
    return {
        {"Spins", count(f.spins)},
        {"Time played", timePlayed(f.seconds)},
        {"Net result", signedDollars(f.net)},
        {"Biggest win", dollars(f.biggestWin)},
        {"Longest run without a win",
         count(f.longestDryRun) + (f.longestDryRun == 1 ? " spin" : " spins")},
        {"Pools won", count(f.poolsWon)},
        {"Card game doubles won", count(f.doublesWon)},
        {"Card game doubles lost", count(f.doublesLost)},
    };
}

HistoryWindow::HistoryWindow(const history::SessionHistory& history, QWidget* owner)
    : ui::Window(kWidth, kHeight, owner), history_(history) {
    setCaption("History");
    rememberPlaceAs("history");
    setBorder(ui::Border::FixedDialog, false, true);
    setBackground(paletteColour(9));
    close_ = new ui::Button(this, 546, 462, 100, 28, "&Close");
    close_->setAccessibleName("Close");
    close_->setAccessibleDescription("Closes History");
    close_->onClick = [this] { hide(); };
    close_->setDefault(true);
    // Escape presses Close.
    setEscapeButton(close_);
    view_ = new ui::Button(this, 14, 462, 120, 28, "&Record");
    view_->setAccessibleName("Record");
    view_->setAccessibleDescription("Switches between this session and your record of sessions");
    view_->onClick = [this] { showRecord(!showingRecord_); };
    forget_ = new ui::Button(this, 142, 462, 120, 28, "&Forget...");
    forget_->setAccessibleName("Forget");
    forget_->setAccessibleDescription("Forgets every session of your record, after asking");
    forget_->onClick = [this] {
        // The record is reloaded only when the callback reports that it forgot.
        if (forgetRecord && forgetRecord())
            showRecord(true);
    };
    // Forget shows only in the record view, as showRecord decides.
    forget_->hide();
    setTabOrder(view_, forget_);
    setTabOrder(forget_, close_);
    setFocusPolicy(Qt::NoFocus);
    client()->setAccessibleName("Session history");
    // Computes the sheet, figures and description before the first paint.
    followPlay();
    close_->setFocus();
    centreOnScreen();
}

void HistoryWindow::followPlay() {
    coinValue_ = machineState().CoinValue;
    const int coins = sessionCoins(history_);
    // The par sheet depends only on the coin count, so it is computed again only when that count
    // changes.
    if (coins != coins_) {
        coins_ = coins;
        // The first sheet weighs every stop of the wheels: a moment's work.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        sheet_ = par::compute(coins_);
        QApplication::restoreOverrideCursor();
    }
    figures_ = historyFigures(history_.figures());
    if (showingRecord_)
        describeRecord();
    else
        describe();
    // refresh triggers a repaint, which reads the state just set.
    refresh();
}

void HistoryWindow::showRecord(bool on) {
    showingRecord_ = on;
    view_->setText(on ? "&Session" : "&Record");
    view_->setAccessibleName(on ? "Session" : "Record");
    forget_->setVisible(on);
    // The record is cleared on every switch, so the session view holds no record. It is loaded
    // only when turning on and readRecord is set.
    record_ = {};
    recordNote_.clear();
    if (on && readRecord) {
        record::Loaded loaded = readRecord();
        record_ = std::move(loaded.record);
        recordNote_ = loaded.message;
    }
    followPlay();
}

void HistoryWindow::describeRecord() {
    const record::MonthTotals all = record::totalOf(record_);
    std::string text = "Your record: " + count(all.sessions) + " sessions, net " +
                       signedDollars(Money::fromCents(all.net())) + ". ";
    if (!recordNote_.empty())
        text += recordNote_ + " ";
    // At most five sessions are listed, by net result.
    const auto best = bestSessions(record_, 5);
    if (!best.empty())
        text += "Best sessions: ";
    for (const record::Session& s : best)
        text += sessionLine(s) + ". ";
    const auto names = record::totalsByName(record_);
    if (!names.empty())
        text += "By saved game: ";
    for (const record::MonthTotals& n : names)
        text += nameLine(n) + ". ";
    client()->setAccessibleDescription(QString::fromStdString(text));
}

std::vector<record::Session> lastSessions(const record::Record& record, std::size_t count) {
    const auto& all = record.sessions;
    // Keeps the last `count` in stored order: with 75 sessions and 60 wanted, it starts at index
    // 15.
    const std::size_t first = all.size() > count ? all.size() - count : 0;
    return {all.begin() + std::ptrdiff_t(first), all.end()};
}

std::vector<record::Session> bestSessions(const record::Record& record, std::size_t count) {
    std::vector<record::Session> best = record.sessions;
    // The stable sort orders by net result, highest first, and keeps stored order among equal
    // nets.
    std::stable_sort(
        best.begin(), best.end(),
        [](const record::Session& a, const record::Session& b) { return a.net() > b.net(); });
    if (best.size() > count)
        best.resize(count);
    return best;
}

std::string sessionLine(const record::Session& s) {
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    // The start is read as seconds and shown as a date in UTC.
    const std::time_t t = std::time_t(s.began);
    std::tm utc{};
    gmtime_r(&t, &utc);
    return std::to_string(utc.tm_year + 1900) + "-" + two(utc.tm_mon + 1) + "-" + two(utc.tm_mday) +
           "  " + count(s.plays) + (s.plays == 1 ? " spin  " : " spins  ") + timePlayed(s.seconds) +
           "  " + signedDollars(Money::fromCents(s.net()));
}

std::string nameLine(const record::MonthTotals& totals) {
    // A name may be 64 bytes long; the line keeps about its first 15.
    std::string name = totals.name.empty() ? std::string("Unnamed games") : totals.name;
    // A name over 16 bytes is cut to 15 bytes, moved back to a UTF-8 character start, and given
    // "...". A 20-byte ASCII name becomes 18 bytes, while a 16-byte name stays whole.
    if (name.size() > 16) {
        std::size_t cut = 15;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut; // not inside a character
        name = name.substr(0, cut) + "...";
    }
    return name + "  " + count(totals.sessions) +
           (totals.sessions == 1 ? " session  " : " sessions  ") +
           signedDollars(Money::fromCents(totals.net()));
}

// What the chart shows, in words, and the figures as a table of lines, for screen readers.
void HistoryWindow::describe() {
    std::string text;
    const auto& points = history_.points();
    if (points.empty()) {
        text = "No spins yet in this session. Credits " + dollars(history_.startCredits()) + ". ";
    } else {
        const history::Point& last = points.back();
        // The band is taken for the wager of the current coins at the current coin value.
        const CreditsBand band =
            creditsBand(sheet_, coinValue_ * coins_, last.base(), last.wagered);
        text = "Credits " + dollars(last.spin.creditsAfter) + " after " +
               count(int(points.size())) + " spins; 9 players in 10 betting " +
               std::to_string(coins_) + " coins would have " + dollars(Money(band.low)) + " to " +
               dollars(Money(band.high)) + ". ";
    }
    // The figure rows follow, in the order historyFigures gives.
    for (const auto& [caption, value] : figures_)
        text += caption + ": " + value + ". ";
    client()->setAccessibleDescription(QString::fromStdString(text));
}

} // namespace display
