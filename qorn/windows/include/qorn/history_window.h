// The History window: the credits after every hand of the session as a chart, with
// blackjacks, doubles and splits marked; under it, while the coach has been on, its
// accuracy and the expected cost of the mistakes over the session; the session's
// figures below. It stays open beside the table and follows the play.
#pragma once

#include "ui/controls.h"
#include "ui/readout.h"
#include "ui/window.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// history/session_history.h, kept out of this header: Qt's moc cannot read the
// C++20 library headers it includes.
namespace history {
class SessionHistory;
struct Figures;
} // namespace history
namespace record {
struct Record;
} // namespace record

namespace qorn {

inline constexpr int kHistoryHelpTopic = 41004;

// The session at the table: begun when the table opens, kept after it closes until
// the next one begins.
history::SessionHistory& playerSession();

// The figures, each a name and its value ("Net result", "+8 credits"), as drawn and
// as screen readers are told them.
std::vector<std::pair<std::string, std::string>> historyRows(const history::Figures& figures);
// The charts in words: where the credits went and which hands were marked; the coach's
// accuracy and cost.
std::string creditsChartText(const history::SessionHistory& session);
std::string coachChartText(const history::SessionHistory& session);

// The drills' rounds of the record in words: "Drill rounds, oldest first: strategy
// 80% of 10, count right."
std::string drillRoundsText(const record::Record& record);

// The player's record as the Record view shows it (kept out of this header, as above).
struct ShownRecord;

class HistoryWindow : public ui::Window {
    Q_OBJECT
  public:
    explicit HistoryWindow(const history::SessionHistory& session);
    ~HistoryWindow() override;

    // The session, or the lifetime record from recordPath() (session_record.h): the
    // net result and the accuracy of every session charted, the best sessions listed,
    // the drills' rounds charted.
    enum class View { Session, Record };
    void showView(View view);
    View view() const { return view_; }
    // Forget: asks, then empties the record.
    void forgetRecord();

    // Draws the session as it is now and tells screen readers.
    void sessionChanged();
    // The part of the client the charts and figures take (the buttons lie below).
    static QRect paintedArea();

    ui::Readout* chartReadout = nullptr;
    ui::Readout* coachReadout = nullptr;
    ui::Readout* figuresReadout = nullptr;
    ui::Readout* drillReadout = nullptr; // the Record view's drill rounds
    ui::Button* exportButton = nullptr;
    ui::Button* recordButton = nullptr; // "Record", or "Session" back
    ui::Button* forgetButton = nullptr;
    ui::Button* closeButton = nullptr;

    // Export: asks where, then writes the session's hands as CSV there.
    void exportSession();
    // Writes them to `path`; a message box tells why not. True when written.
    bool exportTo(const std::string& path);

  protected:
    void onPaint() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void tellRecord();

    const history::SessionHistory& session_;
    View view_ = View::Session;
    std::unique_ptr<ShownRecord> record_;
};

// Opens the History window of playerSession() beside `from`, or brings the open one
// to the front; the open one, or null.
HistoryWindow* showHistory(QWidget* from);
HistoryWindow* openHistory();

} // namespace qorn
