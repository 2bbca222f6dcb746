// The strategy drill: flash hands dealt from the chosen rules.
#include "qorn/strategy_drill_window.h"

#include "palette.h"

#include "cards/cards.h"
#include "coach/coach.h"
#include "drill/drill.h"
#include "history/session_history.h"
#include "qorn/artwork.h"
#include "qorn/preferences.h"
#include "qorn/program.h"
#include "qorn/school.h"
#include "qorn/session_record.h"
#include "ui/dialogs.h"
#include "ui/help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace qorn {

using drill::Kind;
using drill::Question;
using raster::Rgb;

namespace {

using namespace look;

// Layout in client pixels: the kinds along the top, the dealer's up card and
// hole card on the left, the player's two cards on the right, the question under
// them, the verdict and the action values in a panel, the score at the foot.
constexpr int kWidth = 440;
// The window is 440 by 334 client pixels; the other positions below are in the same pixels.
constexpr int kHeight = 334;
constexpr int kKindsTop = 28;
constexpr int kKindWidth = 104;
constexpr int kKindHeight = 20;
constexpr int kLabelsTop = 56;
constexpr int kCardsTop = 76;
constexpr int kDealerX = 24;
constexpr int kPlayerX = 232;
constexpr int kCardStep = 80;
constexpr int kQuestionTop = 184;
constexpr int kButtonTop = 180;
// Answer buttons are 50 by 21 pixels and sit in the question's row.
constexpr QSize kButton{50, 21};
// The panel spans y 204 to 295 (QRect bottom is top + height − 1), which leaves the score line at
// 300 just below it.
const QRect kPanelArea(8, 204, 424, 92);
constexpr int kScoreTop = 300;
constexpr int kKeysTop = 316;

// Holds the single drill window. The pointer goes null once the window deletes itself on close, so
// the next showStrategyDrill builds a new one.
QPointer<StrategyDrillWindow>& openOne() {
    static QPointer<StrategyDrillWindow> window;
    return window;
}

// Drawn text uses the typographic minus, as the coach's note does.
std::string drawn(const std::string& text) {
    // Each '-' becomes U+2212, several bytes in UTF-8, so widths must be measured on the converted
    // text.
    std::string out;
    for (char c : text)
        out += c == '-' ? std::string("\u2212") : std::string(1, c);
    return out;
}

void text(raster::Picture& s, int x, int y, const std::string& t, const raster::Font& f, Rgb c) {
    raster::drawText(s, x, y, drawn(t), f, c);
}

int kindIndex(Kind kind) {
    // Gives a kind's position in drill::kKinds; the display and keys treat that position as 0 to
    // 3.
    return int(std::find(drill::kKinds.begin(), drill::kKinds.end(), kind) - drill::kKinds.begin());
}

std::string cardsSpoken(const drill::FlashHand& h) {
    return cards::spokenCard(h.player[0]) + " and " + cards::spokenCard(h.player[1]) +
           " against the dealer's " + cards::spokenCard(h.up);
}

// The question asked, with the keys that answer it.
std::string questionLine(const drill::Drill& d) {
    // Double and split appear in the prompt only when the hand offers them. Done falls through to
    // the Enter prompt.
    switch (d.question()) {
    case Question::Insurance:
        return "Insurance?  Y yes, N no";
    case Question::Play: {
        std::string keys = "Your play?  H hit, S stand";
        if (d.offered(ev::Action::Double))
            keys += ", D double down";
        if (d.offered(ev::Action::Split))
            keys += ", P split";
        return keys;
    }
    case Question::Done:
        break;
    }
    return "Enter: the next hand";
}

std::string percentOf(int part, int whole) {
    // Rounds half up. For example, 2 of 3 gives (200 + 1) / 3 = 67%. No questions shows "-" rather
    // than dividing by zero.
    return whole == 0 ? "-" : std::to_string((part * 100 + whole / 2) / whole) + "%";
}

} // namespace

// What the panel shows: the verdicts of the hand on show, or why a key did nothing.
struct StrategyDrillWindow::Shown {
    // Reset to empty by each new hand; refused is also cleared by each answer.
    std::optional<drill::Verdict> insurance, play;
    std::string refused;
};

StrategyDrillWindow::StrategyDrillWindow(const house::Rules& rules)
    : ui::Window(kWidth, kHeight), drill_(std::make_unique<drill::Drill>(rules)),
      shown_(std::make_unique<Shown>()), began_(history::systemClock()) {
    // Closing the drill is not counted toward quitting the application, and the drill deletes
    // itself on close, which clears openOne.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose);
    setCaption("Strategy Drill - " + ProgramName);
    rememberPlaceAs("strategy-drill");
    setBorder(ui::Border::FixedSingle, true, true);
    setBackground(kFelt);
    setWindowIcon(artwork().windowIcon);
    setHelpContext(kStrategyDrillHelpTopic);
    font = kBold;

    kindReadout = new ui::Readout(this, 8, kKindsTop, kWidth - 16, kKindHeight, "Hands dealt");
    handReadout =
        new ui::Readout(this, 8, kLabelsTop, kWidth - 16, kQuestionTop - kLabelsTop, "Hand");
    questionReadout = new ui::Readout(this, 8, kQuestionTop, kWidth - 16, 16, "Question");
    verdictReadout = new ui::Readout(this, kPanelArea.x(), kPanelArea.y(), kPanelArea.width(),
                                     kPanelArea.height(), "Verdict");
    scoreReadout = new ui::Readout(this, 8, kScoreTop, kWidth - 16, 14, "Score");
    // captions and tips follow kButtonKeys by index. The last key, '\n', belongs to Next, which
    // deals rather than answers.
    const char* captions[] = {"&Hit", "&Stand", "&Double", "S&plit", "&Yes", "&No", "Next"};
    const char* tips[] = {"Hit (H)",
                          "Stand (S)",
                          "Double down (D)",
                          "Split (P)",
                          "Take insurance (Y)",
                          "No insurance (N)",
                          "The next hand (Enter)"};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ui::Button* b =
            new ui::Button(this, 0, kButtonTop, kButton.width(), kButton.height(), captions[i]);
        b->setToolTip(tips[i]);
        b->setAccessibleDescription(QString::fromLatin1(tips[i]));
        // The keys stay the window's: Enter deals, whichever button was clicked.
        b->setFocusPolicy(Qt::NoFocus);
        const char key = kButtonKeys[i];
        b->onClick = [this, key] { key == '\n' ? nextHand() : answer(key); };
        buttons[i] = b;
    }
    setAccessibleDescription(
        "Flash hands to answer with the best play. H hit, S stand, D double down, P split; "
        "Y or N to insurance when the dealer shows an ace; Enter deals the next hand; 1 to 4 "
        "or Page Up and Page Down choose all hands, hard totals, soft totals or pairs; Esc "
        "ends the round.");
    // The first hand is dealt at once, so the window never shows an empty drill.
    nextHand();
}

StrategyDrillWindow::~StrategyDrillWindow() = default;

void StrategyDrillWindow::chooseKind(Kind kind) {
    // Changing the kind drops the current hand and deals a new one of that kind.
    drill_->setKind(kind);
    nextHand();
}

void StrategyDrillWindow::nextHand() {
    drill_->deal();
    *shown_ = Shown{};
    tell();
}

void StrategyDrillWindow::answer(char key) {
    // A refusal from an earlier key is cleared, so it is never shown beside a new verdict.
    shown_->refused.clear();
    std::optional<drill::Verdict> v;
    switch (key) {
    case 'Y':
    case 'N':
        // Outside the insurance question, the refusal depends on whether insurance values exist:
        // either insurance was already answered or it was never offered.
        if (drill_->question() == Question::Insurance)
            shown_->insurance = v = drill_->answerInsurance(key == 'Y');
        else
            shown_->refused = drill_->values().insurance ? "Insurance is answered."
                                                         : "Insurance is not offered on this hand.";
        break;
    default: {
        // Any key other than H, D or P maps to Stand. keyPressEvent and the buttons pass only H,
        // S, D and P here.
        const ev::Action action = key == 'H'   ? ev::Action::Hit
                                  : key == 'D' ? ev::Action::Double
                                  : key == 'P' ? ev::Action::Split
                                               : ev::Action::Stand;
        // Checks run in order: insurance must be answered first, then a finished hand refuses,
        // then an action not offered refuses, and only then is the play judged.
        if (drill_->question() == Question::Insurance)
            shown_->refused = "Insurance first: Y or N.";
        else if (drill_->question() == Question::Done)
            shown_->refused = "Answered: Enter deals the next hand.";
        else if (!drill_->offered(action))
            shown_->refused = coach::actionWord(action) + " is not offered on this hand.";
        else
            shown_->play = v = drill_->answerPlay(action);
    }
    }
    tell();
}

void StrategyDrillWindow::tell() {
    const drill::Drill& d = *drill_;
    // For the third kind this reads "(3 of 4)".
    kindReadout->setValue(drill::kindName(d.kind()) + " (" +
                          std::to_string(kindIndex(d.kind()) + 1) + " of 4)");
    handReadout->setValue(drill::handName(d.hand()) + ": " + cardsSpoken(d.hand()) + ".");
    questionReadout->setValue(questionLine(d));
    std::string verdict = shown_->refused;
    // The refusal comes first, then the insurance verdict, then the play verdict, joined by single
    // spaces.
    for (const std::optional<drill::Verdict>& v : {shown_->insurance, shown_->play})
        if (v)
            verdict += (verdict.empty() ? "" : " ") + drill::verdictText(*v, d.values());
    // Action values are listed only once a play has been answered.
    if (shown_->play) {
        std::string values;
        for (const std::string& line : drill::valueLines(d.values().actions))
            values += (values.empty() ? "" : ", ") + line;
        verdict += " " + values + ".";
    }
    verdictReadout->setValue(verdict);
    showButtons();
    const drill::Score& s = d.score();
    scoreReadout->setValue("Right " + std::to_string(s.right) + ", wrong " +
                           std::to_string(s.wrong) + ", accuracy " +
                           percentOf(s.right, s.questions()) + ", cost of mistakes " +
                           coach::credits(s.cost).substr(1) + " credits on a one-credit bet.");
    refresh();
}

void StrategyDrillWindow::showButtons() {
    // Those that answer the question asked, right-aligned in the question's row.
    const drill::Drill& d = *drill_;
    int right = kWidth - 8;
    // Walks from the last button to the first, so the last shown sits rightmost. With right at
    // 432, the first shown goes to x 382 and the next to x 328.
    for (std::size_t i = buttons.size(); i-- > 0;) {
        const char key = kButtonKeys[i];
        bool shown = false;
        switch (d.question()) {
        case Question::Insurance:
            shown = key == 'Y' || key == 'N';
            break;
        case Question::Play:
            shown = key == 'H' || key == 'S' || (key == 'D' && d.offered(ev::Action::Double)) ||
                    (key == 'P' && d.offered(ev::Action::Split));
            break;
        case Question::Done:
            shown = key == '\n';
            break;
        }
        buttons[i]->setVisible(shown);
        if (shown) {
            right -= kButton.width();
            buttons[i]->move(right, kButtonTop);
            right -= 4;
        }
    }
}

QRect StrategyDrillWindow::kindRect(Kind kind) const {
    // Kind i's box starts at x = 10 + i × 104 and is 99 wide; the second kind spans x 114 to 212.
    return QRect(10 + kindIndex(kind) * kKindWidth, kKindsTop, kKindWidth - 5, kKindHeight);
}

void StrategyDrillWindow::onMouseDown(int buttonsDown, int x, int y) {
    // A call with no button down chooses nothing.
    if (buttonsDown == 0)
        return;
    for (Kind kind : drill::kKinds)
        if (kindRect(kind).contains(x, y)) {
            chooseKind(kind);
            return;
        }
}

std::string StrategyDrillWindow::endRound() {
    // A round is recorded at most once, and only if a question was answered. Otherwise the message
    // is empty.
    if (recorded_ || drill_->score().questions() == 0)
        return {};
    recorded_ = true;
    return recordDrillRound(drill::roundEntry(drill_->score(), began_, history::systemClock()));
}

// ---------------------------------------------------------------------------
// Input

void StrategyDrillWindow::keyPressEvent(QKeyEvent* e) {
    // With Ctrl, Alt or Meta held, the key is treated as 0, so it reaches the default branch and
    // the base window.
    const bool plain =
        (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    const int kind = kindIndex(drill_->kind());
    switch (plain ? e->key() : 0) {
    case Qt::Key_Escape:
        close();
        break;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
        // Key_1 to Key_4 are consecutive codes, giving kind positions 0 to 3.
        chooseKind(drill::kKinds[std::size_t(e->key() - Qt::Key_1)]);
        break;
    case Qt::Key_PageUp:
        // Adding 3 modulo 4 steps back one kind, wrapping from the first kind to the fourth.
        chooseKind(drill::kKinds[std::size_t((kind + 3) % 4)]);
        break;
    case Qt::Key_PageDown:
        chooseKind(drill::kKinds[std::size_t((kind + 1) % 4)]);
        break;
    case Qt::Key_H:
    case Qt::Key_S:
    case Qt::Key_D:
    case Qt::Key_P:
    case Qt::Key_Y:
    case Qt::Key_N:
        // Qt's letter key codes equal the uppercase ASCII letters, so the cast yields 'H', 'S' and
        // so on.
        answer(char(e->key()));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        nextHand();
        break;
    default:
        // Returning here skips the accept, so the base window decides what happens to the event.
        ui::Window::keyPressEvent(e);
        return;
    }
    e->accept();
}

void StrategyDrillWindow::closeEvent(QCloseEvent* e) {
    // Told once this window has gone, over the window that is left.
    if (const std::string message = endRound(); !message.empty())
        QTimer::singleShot(0, QCoreApplication::instance(), [message] {
            ui::messageBox(QApplication::activeWindow(), ProgramName, message,
                           ui::MessageIcon::Exclamation);
        });
    // The round is recorded before the base close runs.
    ui::Window::closeEvent(e);
}

// ---------------------------------------------------------------------------
// Painting

void StrategyDrillWindow::onPaint() {
    raster::Picture& s = surface();
    const drill::Drill& d = *drill_;
    s.fill(kFelt);
    text(s, 10, 4, "Strategy drill", kTitle, kWhite);
    const std::string rules = house::shortLine(d.rules());
    // Right-aligned 10 pixels from the edge, measured on the drawn form since the minus signs
    // change its width.
    text(s, kWidth - 10 - raster::textWidth(kSmall, drawn(rules)), 8, rules, kSmall, kPale);

    // The kinds: the one dealt framed on the panel's blue.
    for (std::size_t i = 0; i < drill::kKinds.size(); ++i) {
        const QRect r = kindRect(drill::kKinds[i]);
        const bool on = drill::kKinds[i] == d.kind();
        if (on) {
            // The frame colour fills the box and the panel colour fills it again inset by one,
            // leaving a one-pixel frame round the chosen kind.
            raster::fillRect(s, r.left(), r.top(), r.right(), r.bottom(), kFrame);
            raster::fillRect(s, r.left() + 1, r.top() + 1, r.right() - 1, r.bottom() - 1,
                             look::kPanel);
        }
        text(s, r.left() + 6, kKindsTop + 3,
             std::to_string(i + 1) + "  " + drill::kindName(drill::kKinds[i]), kBold,
             on ? kYellow : kWhite);
    }

    text(s, kDealerX, kLabelsTop, "Dealer", kTitle, kWhite);
    text(s, kPlayerX, kLabelsTop, "Player", kTitle, kWhite);
    // Shows the hand's name up to " against", or the whole name when that word is absent.
    text(s, kPlayerX + 64, kLabelsTop + 2,
         drill::handName(d.hand()).substr(0, drill::handName(d.hand()).find(" against")), kBold,
         kYellow);
    cards::DrawCard(s, kDealerX, kCardsTop, d.hand().up);
    // The dealer's second card is always drawn face down.
    cards::DrawCardBack(s, kDealerX + kCardStep, kCardsTop);
    cards::DrawCard(s, kPlayerX, kCardsTop, d.hand().player[0]);
    cards::DrawCard(s, kPlayerX + kCardStep, kCardsTop, d.hand().player[1]);

    // The question; the buttons beside it show its keys.
    const std::string question = questionLine(d);
    // Draws only the text before the double space; the buttons beside it stand in for the key
    // list.
    text(s, kDealerX, kQuestionTop, question.substr(0, question.find("  ")), kBold, kYellow);

    raster::fillRect(s, kPanelArea.left(), kPanelArea.top(), kPanelArea.right(),
                     kPanelArea.bottom(), kFrame);
    raster::fillRect(s, kPanelArea.left() + 1, kPanelArea.top() + 1, kPanelArea.right() - 1,
                     kPanelArea.bottom() - 1, look::kPanel);
    // Lines in the panel are 16 pixels apart, and a refusal takes the first line.
    int y = kPanelArea.top() + 5;
    const int x = kPanelArea.left() + 8;
    if (!shown_->refused.empty()) {
        text(s, x, y, shown_->refused, kBold, kWhite);
        y += 16;
    }
    for (const std::optional<drill::Verdict>& v : {shown_->insurance, shown_->play})
        if (v) {
            text(s, x, y, drill::verdictText(*v, d.values()), kBold, v->right ? kGreen : kSalmon);
            y += 16;
        }
    if (shown_->play) {
        // Every offered action with its value, the best in yellow.
        int column = x;
        y += 4;
        // Each offered action takes a 100-pixel column, with its word above its value.
        for (ev::Action a : ev::kAllActions) {
            if (!d.offered(a))
                continue;
            const Rgb c = a == d.best() ? kYellow : kWhite;
            text(s, column, y, coach::actionWord(a), kBold, c);
            text(s, column, y + 14, coach::percent(d.values().actions.value(a)), kBold, c);
            column += 100;
        }
    }

    const drill::Score& sc = d.score();
    text(s, 10, kScoreTop,
         "Right " + std::to_string(sc.right) + "    Wrong " + std::to_string(sc.wrong) +
             "    Accuracy " + percentOf(sc.right, sc.questions()) + "    Cost " +
             coach::credits(sc.cost).substr(1) + " credits",
         kBold, kWhite);
    text(s, 10, kKeysTop,
         "Enter next hand  \u00b7  1-4 or Page Up/Down: hands  \u00b7  Esc ends the round", kSmall,
         kPale);
    present();
}

// ---------------------------------------------------------------------------

StrategyDrillWindow* openStrategyDrill() {
    return openOne().data();
}

void endStrategyDrillOnExit() {
    // At program exit there may be no window left to show a message, so it goes to stderr.
    if (StrategyDrillWindow* open = openStrategyDrill())
        if (const std::string message = open->endRound(); !message.empty())
            std::fprintf(stderr, "qorn: %s\n", message.c_str());
}

void showStrategyDrill(QWidget* from) {
    QPointer<StrategyDrillWindow>& window = openOne();
    // An open drill is reused as it is. A new one takes the table rules current at that moment, so
    // changed rules apply only to the next new window.
    if (!window) {
        window = new StrategyDrillWindow(tableRules());
        // Beside the window it was opened from, when no place is remembered.
        ui::placeBesideOrOver(*window, from);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace qorn
