/*
 * The window side of the high/low game: CardGame registers itself as the game's view, builds its
 * buttons and labels, has HighLowGame load, then deals on a 10 ms single-shot timer. Button clicks
 * go straight to the game's makeGuess, doubleUp and take. The game answers through the private
 * view methods, which draw cards on the window surface, set label text and swap which button pair
 * is visible. showCards and showButton also refresh the coach's figures, and showCards refreshes
 * the spoken card readout too. The coach switch is one file-level flag read by every window.
 */
#include "cardgame/card_game.h"

#include "cards/cards.h"
#include "core/numbers.h"
#include "engine/machine_state.h"

#include <algorithm>
#include <memory>

namespace cardgame {

using ui::twips;

namespace {

constexpr raster::Rgb kCyan = raster::fromBgr(0x00FFFF00);
constexpr raster::Rgb kRed = raster::rgb(255, 0, 0);

const char* const kRules = "You guess whether the next card will be higher or lower than 7 (aces "
                           "count as 1).  You win if you guess correctly.  You lose if you guess "
                           "incorrectly or if the next card is a 7.";

raster::Font bold(double points) {
    return raster::Font{"MS Sans Serif", points, true};
}

ui::Label* addLabel(ui::Window* w, int x, int y, int width, int height, const std::string& text,
                    double points, raster::Rgb colour, ui::Align align) {
    auto* label = new ui::Label(w, twips(x), twips(y), twips(width), twips(height), text);
    label->setFont(bold(points));
    label->setColour(colour);
    label->setAlign(align);
    return label;
}

// What the button under Double says it does: take a win, or after a loss, with nothing
// left to take, only leave.
const char* const kTakeTip = "Take the winnings into the credits (T)";
const char* const kOkTip = "Back to the machine: the winnings are lost (O)";

} // namespace

CardGame::CardGame(QWidget* owner) : ui::Window(kClientWidth, kClientHeight, owner) {
    // The view is set before load so that whatever the rules show while loading already reaches
    // this window.
    setCardGameView(this);
    font = bold(8.25);
    setCaption("Double or Nothing");
    setBorder(ui::Border::FixedDialog, false, false);
    setBackground(kCyan);
    addButtons();
    addLabels();

    dealTimer.setInterval(10);
    dealTimer.setSingleShot(true);
    // The timer is switched off before dealing, so the deal runs once per window.
    dealTimer.onTimer = [this] {
        dealTimer.setEnabled(false);
        game_.Deal();
    };
    game_.load();
    centreOnScreen();
    dealTimer.setEnabled(true);
}

CardGame::~CardGame() {
    // Clears the view this constructor set, as the window is going away.
    setCardGameView(nullptr);
}

// Double and Take lie where Higher and Lower are; only one pair shows at a time.
void CardGame::addButtons() {
    const int x = twips(3600), top = twips(480), bottom = twips(1320);
    const int w = twips(1215), h = twips(495);
    // Each caption marks its single key.
    higher_ = new ui::Button(this, x, top, w, h, "&Higher");
    lower_ = new ui::Button(this, x, bottom, w, h, "&Lower");
    double_ = new ui::Button(this, x, top, w, h, "&Double");
    take_ = new ui::Button(this, x, bottom, w, h, "&Take");
    higher_->setToolTip("Guess that the card is higher than 7 (H)");
    lower_->setToolTip("Guess that the card is lower than 7 (L)");
    double_->setToolTip("Risk the winnings on another card (D)");
    take_->setToolTip(kTakeTip);
    // Guesses stay disabled until the rules call enableGuesses.
    higher_->setEnabled(false);
    lower_->setEnabled(false);
    double_->hide();
    take_->hide();
    // Clicks only forward to the rules; which buttons show afterwards is decided by the rules
    // through showButton.
    higher_->onClick = [this] { game_.makeGuess(Guess::Higher); };
    lower_->onClick = [this] { game_.makeGuess(Guess::Lower); };
    double_->onClick = [this] { game_.doubleUp(); };
    take_->onClick = [this] { game_.take(); };
}

void CardGame::addLabels() {
    addLabel(this, 120, 0, 1335, 375, "Winnings:", 12, raster::rgb(0, 0, 0), ui::Align::Right);
    winnings_ = addLabel(this, 1560, 0, 1815, 495, "$0.00", 13.5, kRed, ui::Align::Left);
    result_ = addLabel(this, 3600, 0, 1215, 375, "", 12, kRed, ui::Align::Right);
    // Liberation Sans runs wider than the layout's measures: let "You Won!" grow to the left,
    // keeping its right edge, rather than break into two lines.
    const int resultWidth = std::max(result_->width(), raster::textWidth(bold(12), "You Won!") + 2);
    // right() + 1 is the label's right edge, so only the left edge moves: a label spanning x 240
    // to 320 whose text needs 92 pixels gets x = 321 - 92 = 229.
    result_->setGeometry(result_->geometry().right() + 1 - resultWidth, result_->y(), resultWidth,
                         result_->height());
    addLabel(this, 0, 2040, 4935, 375, "The Last 6 Cards", 12, kRed, ui::Align::Centre);
    addLabel(this, 240, 4200, 1815, 255, "Rules:", 12, kRed, ui::Align::Left);
    new ui::Label(this, twips(240), twips(4440), twips(4455), twips(975), kRules);
    // Unlike the labels, the readout is placed in pixels and spans the whole client width;
    // showCards fills it with spokenCardTable.
    cards_ = new ui::Readout(this, 0, 30, kClientWidth, 250, "Cards");
    // The coach writes under each of the two buttons in view.
    for (int i = 0; i < 2; ++i) {
        coach_[std::size_t(i)] = addLabel(this, 3600, i == 0 ? 990 : 1830, 1215, 240, "", 8,
                                          raster::rgb(0, 0, 128), ui::Align::Centre);
        // The flag is read only here, so the labels' visibility is fixed for the window's life.
        coach_[std::size_t(i)]->setVisible(coachShown());
    }
}

namespace {
// Off by default; setCoachShown and coachShown are its only readers and writers.
bool coachIsShown = false;
} // namespace

void setCoachShown(bool shown) {
    coachIsShown = shown;
}

bool coachShown() {
    return coachIsShown;
}

// Under Higher and Lower each guess's chance; under Double and Take what each is worth.
void CardGame::showCoach() {
    // Without the coach the labels are neither updated nor cleared.
    if (!coachShown())
        return;
    const int count = game_.CardCount();
    // A chance of 0.5 reads "50%".
    auto percent = [](double p) { return core::formatNumber(p * 100, "0") + "%"; };
    auto dollars = [](double v) { return core::formatNumber(v, "$#,##0.00"); };
    std::array<std::string, 2> text;
    std::array<std::string, 2> spoken;
    // Each branch that matches nothing leaves both texts empty, which clears the labels below.
    if (count < kFirstPlayPosition) {
        // Not dealt yet.
    } else if (!game_.guessed()) {
        // Before the guess the odds count every card seen up to count - 1, leaving out only the
        // face-down card in play.
        const GuessOdds odds = oddsAfterSeeing(game_.deck(), count - 1);
        text = {"wins " + percent(odds.higher), "wins " + percent(odds.lower)};
        spoken = {"Higher wins " + percent(odds.higher), "Lower wins " + percent(odds.lower)};
    } else if (!double_->isHidden()) {
        // The stake is read from the engine's state directly, not through machine_; Take is worth
        // exactly that stake, Double its average from doubleWorth.
        const double stake = engine::machineState().SpinWin.dollars();
        const double worth = doubleWorth(game_.deck(), stake, count);
        text = {"worth " + dollars(worth), "worth " + dollars(stake)};
        spoken = {"Double is worth " + dollars(worth) + " on average",
                  "Take is worth " + dollars(stake)};
    }
    for (std::size_t i = 0; i < 2; ++i) {
        coach_[i]->setText(text[i]);
        coach_[i]->setAccessibleName(QString::fromStdString(spoken[i]));
    }
}

std::string spokenCardTable(const cards::CardDeck& deck, int cardCount, bool turnedUp) {
    // With cardCount two past kFirstPlayPosition, "Played" names the first two play positions and
    // "Your card" the third.
    if (cardCount < kFirstPlayPosition)
        return "not dealt yet";
    auto list = [&deck](int from, int to) {
        std::string text;
        for (int p = from; p <= to; ++p)
            text += (p > from ? ", " : "") + cards::spokenCard(deck(p));
        return text;
    };
    std::string text = "The last 6 cards: " + list(1, kHistoryCards) + ".";
    // At exactly kFirstPlayPosition no card has been played yet, so the "Played" part is left out.
    if (cardCount > kFirstPlayPosition)
        text += " Played: " + list(kFirstPlayPosition, cardCount - 1) + ".";
    text += " Your card: " +
            (turnedUp ? cards::spokenCard(deck(cardCount)) : std::string("face down")) + ".";
    return text;
}

void CardGame::showCard(int position, std::int16_t card) {
    const CardPlace place = placeOf(position);
    // Drawing only marks the surface; present() in showCards puts it on screen.
    cards::DrawCard(surface(), std::int16_t(place.x), std::int16_t(place.y), card);
}

void CardGame::showCardBack(int position) {
    const CardPlace place = placeOf(position);
    cards::DrawCardBack(surface(), std::int16_t(place.x), std::int16_t(place.y));
}

void CardGame::showCards() {
    cards_->setValue(spokenCardTable(game_.deck(), game_.CardCount(), game_.guessed()));
    showCoach();
    present();
}

void CardGame::onPaint() {
    // Fills with the background first, then game_.paint() redraws the table.
    surface().fill(background());
    game_.paint();
}

void CardGame::showWinnings(const std::string& amount) {
    winnings_->setText(amount);
}

void CardGame::showResult(const std::string& text) {
    result_->setText(text);
}

ui::Button* CardGame::button(GameButton which) const {
    switch (which) {
    case GameButton::Higher:
        return higher_;
    case GameButton::Lower:
        return lower_;
    case GameButton::Double:
        return double_;
    case GameButton::Take:
        return take_;
    }
    // Reached only for a value outside the four enumerators; it falls back to Take.
    return take_;
}

void CardGame::showButton(GameButton which, bool shown) {
    button(which)->setVisible(shown);
    // The coach depends on which pair is visible (showCoach checks double_), so each change
    // refreshes it.
    showCoach();
}

void CardGame::enableGuesses() {
    higher_->setEnabled(true);
    lower_->setEnabled(true);
}

void CardGame::setTakeCaption(const std::string& caption) {
    // "Take" after a win marks T, as the button did at first; "&OK" marks its own.
    const bool take = caption == "Take";
    // Any other caption is used as given and switches the tip to kOkTip.
    take_->setText(take ? QString("&Take") : QString::fromStdString(caption));
    take_->setToolTip(take ? kTakeTip : kOkTip);
}

void showCardGame(QWidget* owner) {
    // The window is owned here and destroyed when showModal returns, which runs the destructor's
    // setCardGameView(nullptr).
    auto window = std::make_unique<CardGame>(owner);
    window->showModal();
}

} // namespace cardgame
