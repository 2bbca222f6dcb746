// The count drill: cards shown one by one or a few at a time, then the count asked.
#include "qorn/count_drill_window.h"

#include "palette.h"

#include "cards/cards.h"
#include "coach/count.h"
#include "qorn/artwork.h"
#include "qorn/program.h"
#include "qorn/school.h"
#include "qorn/session_record.h"
#include "ui/dialogs.h"
#include "ui/help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace qorn {

namespace {

using namespace look;

// The drill window's fixed client size; the prompt sits just below the card row at kCardsTop, and
// the score sits at the bottom.
constexpr int kWidth = 440;
constexpr int kHeight = 290;
constexpr int kCardsTop = 34;
constexpr int kCardGap = 12;

// The one drill window that is open. QPointer clears itself when the window is deleted, so a stale
// pointer is never returned.
QPointer<CountDrillWindow>& openOne() {
    static QPointer<CountDrillWindow> window;
    return window;
}

// Counts typed and told with a real minus sign.
std::string withMinus(const std::string& text) {
    return QString::fromStdString(text).replace(QLatin1Char('-'), QChar(0x2212)).toStdString();
}

// "%.2g" keeps two significant digits: 750 ms reads "0.75 s" and 1500 ms reads "1.5 s".
std::string seconds(int ms) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2g s", ms / 1000.0);
    return text;
}

} // namespace

// Returns no session when no question was asked. The length is clamped at zero in case the clock
// went back between start and end.
std::optional<record::Session> countDrillSession(const coach::CountDrill& drill, std::int64_t began,
                                                 std::int64_t ended) {
    if (drill.questions() == 0)
        return std::nullopt;
    record::Session s;
    s.kind = std::string(record::kCountingDrill);
    s.began = began;
    s.seconds = std::max<std::int64_t>(0, ended - began);
    s.plays = drill.questions();
    s.score = drill.right();
    return s;
}

// The drill neither keeps the program running nor outlives its close: WA_QuitOnClose is off and
// WA_DeleteOnClose is on.
CountDrillWindow::CountDrillWindow() : ui::Window(kWidth, kHeight) {
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose);
    setCaption("Count Drill - " + ProgramName);
    rememberPlaceAs("count-drill");
    setBorder(ui::Border::FixedSingle, true, true);
    setBackground(kFelt);
    setWindowIcon(artwork().windowIcon);
    setHelpContext(kCountDrillHelpTopic);
    font = raster::Font{"MS Sans Serif", 8.25, true};

    settings = new ui::Label(this, 12, 8, kWidth - 24, 18);
    settings->setColour(kWhite);
    settings->setWordWrap(false);
    promptLine = new ui::Label(this, 12, kCardsTop + cards::kCardHeight + 14, kWidth - 24, 70);
    promptLine->setColour(kYellow);
    promptLine->setFont(raster::Font{"MS Sans Serif", 12, true});
    promptLine->setAlign(ui::Align::Centre);
    score = new ui::Label(this, 12, kHeight - 48, kWidth - 24, 40);
    score->setColour(kWhite);
    score->setAccessibleDescription("Your answers in this round");
    cardsReadout = new ui::Readout(this, 0, kCardsTop, kWidth, cards::kCardHeight, "Cards");

    // The round's start is when the window opens, not when the first run begins.
    began_ = std::time(nullptr);
    pace_.onTimer = [this] { showNextCards(); };
    tellSettings();
    tellScore();
    setPrompt("Press Enter for a run of cards; count them as they pass.");
}

// Also resets the pace timer's interval, so Up and Down take effect on the next tick even during a
// run.
void CountDrillWindow::tellSettings() {
    const std::string text = "Cards at a time: " + std::to_string(drill_.groupSize()) +
                             " (keys 1 to 3)     Pace: " + seconds(drill_.paceMs()) +
                             " (Up faster, Down slower)";
    settings->setText(text);
    settings->setAccessibleName(QString::fromStdString(text));
    pace_.setInterval(drill_.paceMs());
}

void CountDrillWindow::tellScore() {
    // Before any question, the score line teaches the Hi-Lo values. After that, it gives right
    // answers out of questions asked.
    const std::string text =
        drill_.questions() == 0
            ? "Hi-Lo: 2 to 6 count +1, 7 to 9 count 0, tens and aces count \xe2\x88\x92"
              "1."
            : "Right: " + std::to_string(drill_.right()) + " of " +
                  std::to_string(drill_.questions()) + ".";
    score->setText(text);
    score->setAccessibleName(QString::fromStdString(text));
}

void CountDrillWindow::setPrompt(const std::string& text) {
    prompt_ = text;
    promptLine->setText(withMinus(text));
    // Every name given is read out: the prompt is what the player must hear.
    promptLine->setAccessibleName(QString::fromStdString(withMinus(text)));
}

// The first group is shown at once rather than after one pace interval, and only then does the
// timer start.
void CountDrillWindow::startRun() {
    drill_.start();
    typed_.clear();
    setPrompt("Count: card 1 of " + std::to_string(drill_.cardsInQuestion()) + ".");
    showNextCards();
    pace_.setEnabled(true);
}

// An empty group from nextGroup ends the run: the timer stops, the card readout is cleared and the
// count is asked for.
void CountDrillWindow::showNextCards() {
    showing_ = drill_.nextGroup();
    if (showing_.empty()) {
        pace_.setEnabled(false);
        cardsReadout->setValue("");
        setPrompt("The running count? Type it, then Enter.");
    } else {
        std::string words;
        for (std::int16_t card : showing_)
            words += (words.empty() ? "" : ", ") + cards::spokenCard(card);
        cardsReadout->setValue(words);
        // Cards shown before this group, plus one. For example, after 6 cards in groups of 2, the
        // prompt reads "card 5".
        const int first = int(drill_.shown().size() - showing_.size()) + 1;
        setPrompt("Count: card " + std::to_string(first) + " of " +
                  std::to_string(drill_.cardsInQuestion()) + ".");
    }
    refresh();
}

// A sign is taken only as the first character, and at most three characters are kept, so "-12"
// fits. Any other key leaves the prompt as it was.
void CountDrillWindow::typeKey(int key) {
    if (key == Qt::Key_Backspace) {
        if (!typed_.empty())
            typed_.pop_back();
    } else if ((key == Qt::Key_Minus || key == Qt::Key_Plus) && typed_.empty()) {
        typed_ = key == Qt::Key_Minus ? "-" : "+";
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9 && typed_.size() < 3) {
        typed_ += char('0' + (key - Qt::Key_0));
    } else {
        return;
    }
    setPrompt("The running count? " + typed_ + "_");
}

void CountDrillWindow::answer() {
    const std::optional<int> count = coach::parseCount(typed_);
    // Text that parseCount cannot read is thrown away and the player is asked again; the drill is
    // not answered.
    if (!count) {
        setPrompt("Type the count as a number, such as -3 or 4, then Enter.");
        typed_.clear();
        return;
    }
    drill_.answer(*count);
    typed_.clear();
    setPrompt(coach::verdict(*count, drill_.running()) + " Enter for the next run.");
    tellScore();
}

void CountDrillWindow::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Order matters. Esc and the pace keys work at every stage. While asking, every other key goes
    // to typing, so 1 to 3 enter digits rather than change the group size. Starting a run or
    // choosing a size is refused while cards are showing.
    const coach::CountDrill::Stage stage = drill_.stage();
    if (key == Qt::Key_Escape) {
        close();
    } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
        key == Qt::Key_Up ? drill_.faster() : drill_.slower();
        tellSettings();
    } else if (stage == coach::CountDrill::Stage::Asking) {
        if (enter)
            answer();
        else
            typeKey(key);
    } else if (stage != coach::CountDrill::Stage::Showing && (enter || key == Qt::Key_Space)) {
        startRun();
    } else if (stage != coach::CountDrill::Stage::Showing && key >= Qt::Key_1 && key <= Qt::Key_3) {
        drill_.setGroupSize(key - Qt::Key_0);
        tellSettings();
    } else {
        ui::Window::keyPressEvent(e); // F1 and the window's own keys
        return;
    }
    e->accept();
}

void CountDrillWindow::onPaint() {
    raster::Picture& s = surface();
    s.fill(background());
    const int n = int(showing_.size());
    // The row of n cards, with gaps of kCardGap, is centred across the window's width; with no
    // group showing, nothing is drawn.
    int x = (kWidth - n * cards::kCardWidth - (n - 1) * kCardGap) / 2;
    for (std::int16_t card : showing_) {
        cards::DrawTableCard(s, std::int16_t(x), std::int16_t(kCardsTop), card, 0);
        x += cards::kCardWidth + kCardGap;
    }
    present();
}

void CountDrillWindow::onHidden() {
    pace_.setEnabled(false);
    // Closed, it goes (later): K opens a new one at once.
    if (openOne() == this)
        openOne().clear();
    // recorded_ makes sure a round goes into the record once, even if the window is hidden again.
    if (recorded_)
        return;
    recorded_ = true;
    const std::optional<record::Session> round =
        countDrillSession(drill_, began_, std::time(nullptr));
    if (!round)
        return;
    // The message box is deferred to the event loop, so it shows after this window has gone, over
    // whatever window is active then.
    if (const std::string message = recordDrillRound(*round); !message.empty())
        QTimer::singleShot(0, QCoreApplication::instance(), [message] {
            ui::messageBox(QApplication::activeWindow(), ProgramName, message,
                           ui::MessageIcon::Exclamation);
        });
}

CountDrillWindow* openCountDrill() {
    return openOne().data();
}

void showCountDrill(QWidget* from) {
    QPointer<CountDrillWindow>& window = openOne();
    // An open drill is reused and brought to the front; only a newly made one is placed beside
    // `from`.
    if (!window) {
        window = new CountDrillWindow();
        // Beside the window it was opened from, when no place is remembered.
        ui::placeBesideOrOver(*window, from);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace qorn
