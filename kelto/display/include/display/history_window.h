// History: the player's own play in the running game drawn. The credits after every
// paid spin, with free spins, card games and the pool marked, against the band in
// which 9 players in 10 of the same wager would stand after as many spins, and the
// session's figures below. It stays open beside the machine and follows the play.
#pragma once

#include "engine/money.h"
#include "history/session_history.h"
#include "par/par.h"
#include "record/record_file.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace display {

// Where 9 players in 10 of the sheet's wager stand, in dollars of credits, once they
// have wagered `wagered`: the credits they had besides (`base`: the start and what
// they borrowed) and the money back at the band's low and high return.
struct CreditsBand {
    double low = 0;
    double high = 0;
};
CreditsBand creditsBand(const par::Sheet& sheet, engine::Money sheetWager, engine::Money base,
                        engine::Money wagered);

using FigureRows = std::vector<std::pair<std::string, std::string>>;

// The session's figures as the window writes them, caption and value, in reading order.
FigureRows historyFigures(const history::Figures& f);

// The record's sessions to draw as bars: the last `count` of them, oldest first.
std::vector<record::Session> lastSessions(const record::Record& record, std::size_t count);
// Its best sessions by net result, best first, at most `count`.
std::vector<record::Session> bestSessions(const record::Record& record, std::size_t count);
// A session in one line: "2026-12-14  240 spins  0:30:00  +$12.50".
std::string sessionLine(const record::Session& s);
// One saved game's sessions in a line: "Lucky  3 sessions  +$0.50"; an unnamed game's
// are "Unnamed games".
std::string nameLine(const record::MonthTotals& totals);

class HistoryWindow : public ui::Window {
    Q_OBJECT
  public:
    explicit HistoryWindow(const history::SessionHistory& history, QWidget* owner = nullptr);

    // Draws the history again as it is now (after a spin, a new game).
    void followPlay();

    // The lifetime record, read when its view opens (the program wires it); Forget asks
    // and forgets it, true when it did.
    std::function<record::Loaded()> readRecord;
    std::function<bool()> forgetRecord;
    // Shows the record (true) or the session (false); the Record/Session button switches.
    void showRecord(bool on);
    bool showingRecord() const { return showingRecord_; }
    const record::Record& record() const { return record_; }

    // The wager the band is drawn for: the last spin's coins (or those on the table).
    int coins() const { return coins_; }
    const par::Sheet& sheet() const { return sheet_; }
    const FigureRows& figures() const { return figures_; }
    ui::Button* closeButton() const { return close_; }
    ui::Button* viewButton() const { return view_; }
    ui::Button* forgetButton() const { return forget_; }

  protected:
    void onPaint() override;

  private:
    void describe();
    void drawChart(raster::Picture& s) const;
    void drawLegend(raster::Picture& s, int y) const;
    void drawFigures(raster::Picture& s) const;
    void describeRecord();
    void drawRecord(raster::Picture& s) const;

    const history::SessionHistory& history_;
    int coins_ = 0;
    engine::Money coinValue_;
    par::Sheet sheet_;
    FigureRows figures_;
    ui::Button* close_ = nullptr;
    ui::Button* view_ = nullptr;
    ui::Button* forget_ = nullptr;
    bool showingRecord_ = false;
    record::Record record_;
    std::string recordNote_; // why the record could not be read, when it could not
};

} // namespace display
