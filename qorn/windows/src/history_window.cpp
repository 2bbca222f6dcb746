/*
 * Runs the History window, which shows either the player's current session or the saved record of
 * past sessions. Painting goes through historypaint, and each painted area carries a Readout whose
 * text is rebuilt alongside it. showView switches between the two views: it reloads the record
 * file for the Record view and swaps the buttons and caption. sessionChanged refreshes the session
 * view only. One window exists at a time, kept in a QPointer that showHistory fills or reuses. The
 * Export button writes the session's hands to a CSV file, and Forget empties the record file after
 * asking.
 */
#include "qorn/history_window.h"

#include "history_paint.h"

#include "coach/coach.h"
#include "history/session_csv.h"
#include "history/session_history.h"
#include "qorn/artwork.h"
#include "qorn/program.h"
#include "qorn/session_record.h"
#include "record/record_file.h"
#include "ui/dialogs.h"
#include "ui/help.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace qorn {

using namespace historypaint;

namespace {

QPointer<HistoryWindow>& openOne() {
    // QPointer turns null once the window is deleted on close, so the next showHistory builds a
    // new one.
    static QPointer<HistoryWindow> window;
    return window;
}

std::string creditsWord(int credits) {
    // Singular only for exactly 1 or -1: "1 credit", "-1 credit", "0 credits".
    return std::to_string(credits) + (credits == 1 || credits == -1 ? " credit" : " credits");
}

std::string signedCredits(int credits) {
    // Only gains get a "+"; losses carry their own minus.
    return (credits > 0 ? "+" : "") + creditsWord(credits);
}

std::string duration(std::int64_t seconds) {
    char t[48];
    // Under an hour it shows minutes and seconds ("12 min 05 s"); from an hour on, seconds are
    // dropped, so 3725 shows as "1 h 02 min".
    if (seconds < 3600)
        std::snprintf(t, sizeof t, "%d min %02d s", int(seconds / 60), int(seconds % 60));
    else
        std::snprintf(t, sizeof t, "%d h %02d min", int(seconds / 3600), int(seconds / 60 % 60));
    return t;
}

std::string percentOf(double share) {
    // Rounded to a whole percent: 0.875 gives "88%".
    return std::to_string(int(std::lround(share * 100))) + "%";
}

// "1, 4 and 9", or "none".
std::string handList(const std::vector<int>& hands) {
    if (hands.empty())
        return "none";
    std::string list;
    for (std::size_t i = 0; i < hands.size(); ++i)
        list += (i == 0 ? "" : i + 1 == hands.size() ? " and " : ", ") + std::to_string(hands[i]);
    return list;
}

} // namespace

history::SessionHistory& playerSession() {
    // Built on first call with the system clock; showHistory hands this same object to the window.
    static history::SessionHistory session(history::systemClock);
    return session;
}

// Always ten rows in the same order, the last two reading "coach off" without a coach part. The
// painted figures and the figures readout both use them.
std::vector<std::pair<std::string, std::string>> historyRows(const history::Figures& f) {
    std::vector<std::pair<std::string, std::string>> rows = {
        {"Hands", std::to_string(f.hands)},     {"Time played", duration(f.seconds)},
        {"Net result", signedCredits(f.net)},   {"Biggest win", creditsWord(f.biggestWin)},
        {"Bet in all", creditsWord(f.wagered)}, {"Blackjacks", std::to_string(f.blackjacks)},
        {"Doubles", std::to_string(f.doubles)}, {"Splits", std::to_string(f.splits)},
    };
    if (f.coach) {
        rows.push_back({"Accuracy", percentOf(f.coach->accuracy()) + " of " +
                                        std::to_string(f.coach->decisions)});
        // A cost is a loss: told without its sign.
        rows.push_back({"Cost of mistakes", coach::credits(f.coach->cost).substr(1) + " credits"});
    } else {
        rows.push_back({"Accuracy", "coach off"});
        rows.push_back({"Cost of mistakes", "coach off"});
    }
    return rows;
}

std::string creditsChartText(const history::SessionHistory& session) {
    const std::vector<history::HandPoint>& hands = session.hands();
    if (hands.empty())
        return "No hand played yet; the session began with " +
               std::to_string(session.startCredits()) + " credits.";
    // Low and high include the start credits, as the chart's scale does, so the text names the
    // same extremes.
    int low = session.startCredits(), high = low;
    std::vector<int> blackjacks, doubles, splits;
    for (const history::HandPoint& p : hands) {
        low = std::min(low, p.outcome.creditsAfter);
        high = std::max(high, p.outcome.creditsAfter);
        // Uses the hand's own number, not its position in the list.
        if (p.outcome.blackjack)
            blackjacks.push_back(p.number);
        if (p.outcome.doubled)
            doubles.push_back(p.number);
        if (p.outcome.split)
            splits.push_back(p.number);
    }
    return "Credits from " + std::to_string(session.startCredits()) + " at the start to " +
           std::to_string(hands.back().outcome.creditsAfter) + " after hand " +
           std::to_string(hands.back().number) + ", lowest " + std::to_string(low) + ", highest " +
           std::to_string(high) + ". Blackjacks at hands " + handList(blackjacks) +
           ". Doubles at hands " + handList(doubles) + ". Splits at hands " + handList(splits) +
           ".";
}

std::string coachChartText(const history::SessionHistory& session) {
    // Draws on the session's summed figures rather than the per-hand points the chart plots.
    const std::optional<history::CoachFigures> c = session.figures().coach;
    if (!c)
        return "The coach judged no decision in this session.";
    return "Accuracy " + percentOf(c->accuracy()) + " of " + std::to_string(c->decisions) +
           " decisions, " + std::to_string(c->mistakes) +
           " mistakes; expected cost of the mistakes " + coach::credits(c->cost).substr(1) +
           " credits.";
}

std::string drillRoundsText(const record::Record& record) {
    std::string rounds;
    for (const record::Session& r : drillRounds(record)) {
        rounds += rounds.empty() ? "" : ", ";
        if (r.kind == record::kCountingDrill)
            rounds +=
                std::string("count ") + (r.plays > 0 && r.score >= r.plays ? "right" : "wrong");
        else
            rounds += "strategy " + percentOf(roundAccuracy(r)) + " of " + std::to_string(r.plays);
    }
    return rounds.empty() ? "No drill round recorded yet."
                          : "Drill rounds, oldest first: " + rounds + ".";
}

// Holds the record loaded for the Record view; record_ owns it and showView replaces its contents
// each time that view opens.
struct ShownRecord {
    record::Record record;
};

HistoryWindow::HistoryWindow(const history::SessionHistory& session)
    : ui::Window(kWidth, kHeight), session_(session), record_(std::make_unique<ShownRecord>()) {
    // Closing this window does not end the program; deleting on close is what nulls the QPointer
    // in openOne.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose);
    setCaption("History - " + ProgramName);
    rememberPlaceAs("history");
    setBorder(ui::Border::FixedSingle, true, true);
    setBackground(raster::fromBgr(0xFF0000));
    setWindowIcon(artwork().windowIcon);
    setHelpContext(kHistoryHelpTopic);
    font = raster::Font{"MS Sans Serif", 8.25, true};

    // Each readout covers the box its text describes.
    chartReadout = new ui::Readout(this, kCreditsBox.x(), kCreditsBox.y(), kCreditsBox.width(),
                                   kCreditsBox.height(), "Credits chart");
    coachReadout = new ui::Readout(this, kCoachBox.x(), kCoachBox.y(), kCoachBox.width(),
                                   kCoachBox.height(), "Coach chart");
    figuresReadout = new ui::Readout(this, 8, kFiguresTop, kWidth - 16,
                                     kButtonsTop - kFiguresTop - 4, "Figures");
    drillReadout = new ui::Readout(this, kDrillBox.x(), kDrillBox.y(), kDrillBox.width(),
                                   kDrillBox.height(), "Drills chart");
    // Export and Close are 78 wide at the right edge: Close from x 394, Export from 308 to 386,
    // leaving an 8-pixel gap.
    exportButton = new ui::Button(this, kWidth - 16 - 2 * 78, kButtonsTop + 4, 78, 24, "&Export");
    exportButton->setToolTip("Export (E): the hands of this session as a CSV file");
    exportButton->onClick = [this] { exportSession(); };
    recordButton = new ui::Button(this, 8, kButtonsTop + 4, 78, 24, "&Record");
    recordButton->onClick = [this] {
        showView(view_ == View::Session ? View::Record : View::Session);
    };
    forgetButton = new ui::Button(this, 94, kButtonsTop + 4, 78, 24, "&Forget");
    forgetButton->setToolTip("Forget (F): empties your record, after a question");
    forgetButton->onClick = [this] { forgetRecord(); };
    // Shown only in the Record view; showView sets its visibility.
    forgetButton->hide();
    closeButton = new ui::Button(this, kWidth - 8 - 78, kButtonsTop + 4, 78, 24, "&Close");
    closeButton->setToolTip("Close (Esc)");
    closeButton->onClick = [this] { close(); };
    setEscapeButton(closeButton);
    setAccessibleDescription("The credits after every hand of the session, the coach's "
                             "accuracy and the session's figures. E exports the hands as a "
                             "CSV file, R the record of every session, Esc closes.");
    // Called last because showView sets text and visibility on buttons that must already exist.
    showView(View::Session);
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::showView(View view) {
    // Set first: sessionChanged does nothing unless view_ is already Session.
    view_ = view;
    const bool onRecord = view == View::Record;
    if (onRecord) {
        // Read afresh each time it is shown: another copy may have added to it.
        record::Loaded loaded;
        // With no record path, loaded keeps its default, so the Record view shows whatever a
        // default record holds.
        if (!recordPath().empty())
            loaded = record::RecordFile(recordPath(), "qorn").load();
        record_->record = loaded.record;
        if (!loaded.message.empty())
            ui::messageBox(this, ProgramName, loaded.message, ui::MessageIcon::Exclamation);
    }
    recordButton->setText(onRecord ? "&Session" : "&Record");
    recordButton->setToolTip(onRecord ? "Session (S): this session's history"
                                      : "Record (R): every session you have played");
    forgetButton->setVisible(onRecord);
    exportButton->setVisible(!onRecord);
    setCaption(std::string(onRecord ? "Record" : "History") + " - " + ProgramName);
    // Either branch rebuilds the readouts and then calls refresh, so the view is painted anew.
    if (onRecord)
        tellRecord();
    else
        sessionChanged();
}

void HistoryWindow::tellRecord() {
    // The same selection as the bar chart, so the readout lists the same sessions in the same
    // order.
    const std::vector<record::Session> charted = chartedSessions(record_->record);
    std::string nets, accuracy;
    for (const record::Session& s : charted) {
        nets += (nets.empty() ? "" : ", ") + signedCredits(int(s.net() / 100));
        if (s.coach && s.coach->decisions > 0)
            accuracy += (accuracy.empty() ? "" : ", ") +
                        percentOf(double(s.coach->decisions - s.coach->mistakes) /
                                  double(s.coach->decisions));
    }
    chartReadout->setValue(charted.empty()
                               ? "No session recorded yet."
                               : "Net result of each session, oldest first: " + nets + ".");
    coachReadout->setValue(
        accuracy.empty() ? "No coached session."
                         : "Accuracy of each coached session, oldest first: " + accuracy + ".");
    std::string best;
    for (const record::Session& s : bestSessions(record_->record, 5))
        best += (best.empty() ? "" : ". ") + sessionLine(s);
    figuresReadout->setValue(best.empty() ? "Best sessions: none."
                                          : "Best sessions: " + best + ".");
    drillReadout->setValue(drillRoundsText(record_->record));
    refresh();
}

void HistoryWindow::forgetRecord() {
    QMessageBox ask(QMessageBox::Question, QString::fromStdString(ProgramName),
                    QStringLiteral("Forget every session in your record? This cannot be "
                                   "undone."),
                    QMessageBox::Yes | QMessageBox::No, this);
    // Defaults to No. Closing the box leaves no Yes click, so nothing is forgotten.
    ask.setDefaultButton(QMessageBox::No);
    ask.exec();
    if (ask.clickedButton() != ask.button(QMessageBox::Yes) || recordPath().empty())
        return;
    const record::Changed changed = record::RecordFile(recordPath(), "qorn").forget();
    if (!changed.message.empty())
        ui::messageBox(this, ProgramName, changed.message, ui::MessageIcon::Exclamation);
    // Reloads from the file, so the charts show what it holds after forgetting.
    showView(View::Record);
}

void HistoryWindow::exportSession() {
    QFileDialog dialog(this, QStringLiteral("Export the session's hands"));
    // Qt's own dialog, the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("CSV files (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setDirectory(QDir::home());
    // The quoted parts are literal text, and the rest is the current local date and time, so each
    // export proposes a new name.
    dialog.selectFile(QDateTime::currentDateTime().toString(
        QStringLiteral("'qorn-session-'yyyy-MM-dd-HHmm'.csv'")));
    // A cancelled dialog or an empty selection exports nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    exportTo(dialog.selectedFiles().front().toStdString());
}

bool HistoryWindow::exportTo(const std::string& path) {
    const core::FileError error =
        record::writeCsv(path, history::handCsvHeader(), history::handCsvRows(session_));
    if (error == core::FileError::None)
        return true;
    // Three error kinds get their own reason; any other error gets the generic one.
    const char* why = error == core::FileError::NotAFile   ? "a folder has that name"
                      : error == core::FileError::ReadOnly ? "that file may not be written"
                                                           : "the folder or the disk refused it";
    ui::messageBox(this, ProgramName,
                   "The session's hands could not be written to " + path + ": " + why + ".",
                   ui::MessageIcon::Exclamation);
    return false;
}

QRect HistoryWindow::paintedArea() {
    // Everything above the button strip: 480 by 410 pixels.
    return QRect(0, 0, kWidth, kButtonsTop);
}

void HistoryWindow::sessionChanged() {
    // In the Record view the record's readouts stay as they are.
    if (view_ != View::Session)
        return;
    chartReadout->setValue(creditsChartText(session_));
    coachReadout->setValue(coachChartText(session_));
    std::string lines;
    for (const auto& [name, value] : historyRows(session_.figures()))
        lines += (lines.empty() ? "" : ". ") + name + ": " + value;
    figuresReadout->setValue(lines + ".");
    // The session view has no drill chart, so its readout is emptied.
    drillReadout->setValue("");
    refresh();
}

void HistoryWindow::onPaint() {
    if (view_ == View::Record)
        paintRecord(surface(), record_->record);
    else
        paintHistory(surface(), session_);
    // The picture is drawn in full first, then shown.
    present();
}

void HistoryWindow::keyPressEvent(QKeyEvent* e) {
    // Escape with no modifier besides the keypad flag closes the window; Shift+Esc and the like go
    // on to the base class.
    if (e->key() == Qt::Key_Escape && (e->modifiers() & ~Qt::KeypadModifier) == 0) {
        close();
        return;
    }
    ui::Window::keyPressEvent(e);
}

HistoryWindow* openHistory() {
    // Null when no History window is open.
    return openOne().data();
}

HistoryWindow* showHistory(QWidget* from) {
    QPointer<HistoryWindow>& window = openOne();
    if (!window) {
        // Placement happens only when the window is built; a reused window keeps its place.
        window = new HistoryWindow(playerSession());
        // Beside the window it was opened from, when no place is remembered.
        ui::placeBesideOrOver(*window, from);
    }
    // Always opens on the Session view, even if the window was last showing the Record.
    window->showView(HistoryWindow::View::Session);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace qorn
