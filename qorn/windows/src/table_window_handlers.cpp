// The table window's own operations and events: the demo hand, the Mode,
// Sound, Quit and Help buttons, painting, the right mouse button and unloading.
// The game's buttons call the rules directly (see buildControls).
#include "qorn/table_window.h"

#include "qorn/preferences.h"
#include "qorn/session_record.h"
#include "rules/blackjack.h"
#include "rules/state.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

namespace qorn {

using rules::CardMode;
using rules::Program;
using rules::Readout;
using rules::Table;

void TableWindow::ShowDemoHand() {
    // A sample hand for the empty table only: never over a hand the player
    // has already dealt in the first half second.
    const bool tableEmpty = Table.HandActive == 0 &&
                            std::all_of(Table.PlayerCards.begin(), Table.PlayerCards.end(),
                                        [](std::int16_t c) { return c == 0; }) &&
                            std::all_of(Table.DealerCards.begin(), Table.DealerCards.end(),
                                        [](std::int16_t c) { return c == 0; });
    if (!tableEmpty)
        return;
    Table.PlayerCards[1] = 14;
    Table.PlayerCards[2] = 50;
    Table.DealerCards[1] = 13;
    Table.DealerCards[2] = 37;
    const rules::CardLayout& l = Table.layout;
    const rules::CardSize size = rules::sizeOf(l);
    drawCard({l.DealerX, l.DealerY}, Table.DealerCards[1], size);
    setReadout(Readout::DealerTotal, "10");
    PlayCardSound();
    drawCard({l.PlayerX, l.PlayerY}, Table.PlayerCards[1], size);
    setReadout(Readout::PlayerTotal, "11");
    PlayCardSound();
    drawCardBack({std::int16_t(l.DealerX + l.CardStep), l.DealerY}, size);
    PlayCardSound();
    drawCard({std::int16_t(l.PlayerX + l.CardStep), l.PlayerY}, Table.PlayerCards[2], size);
    PlayCardSound();
    setReadout(Readout::DealerTotal, "10");
    setReadout(Readout::PlayerTotal, "21");
    drawCard({std::int16_t(l.DealerX + l.CardStep), l.DealerY}, Table.DealerCards[2], size);
    setReadout(Readout::DealerTotal, "20");
    rules::playIfOn(rules::Sound::Win);
}

void TableWindow::ToggleCardMode() {
    for (auto* b : controls_.side)
        b->hide();
    const CardMode mode = Table.layout.LargeMode == 1 ? CardMode::Small : CardMode::Large;
    Table.layout = rules::layoutAfterSwitch(mode);
    const QSize client = tableSizeOf(mode).client;
    setClientSize(client.width(), client.height());
    placeForMode();
    if (mode == CardMode::Large)
        centreOnScreen();
    for (auto* b : controls_.side)
        b->show();
    refresh();
}

void TableWindow::ToggleSound() {
    if (Program.SoundOn == 1) {
        Program.SoundOn = 0;
        showMessage(rules::kTitle, "Sound is now off.");
    } else {
        Program.SoundOn = 1;
        showMessage(rules::kTitle, "Sound is now on.");
    }
}

void TableWindow::quitTable() {
    // With the coach on, the session's summary before the table goes.
    if (coachOn() && sessionSummary().decisions > 0)
        showSummary();
    close();
}

void TableWindow::pressF1() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(this, &press);
}

bool TableWindow::onCloseRequest() {
    // Unload: the hand is abandoned (its stake stays lost), SMALL mode again.
    demoTimer_.setEnabled(false);
    blinkTimer_.setEnabled(false);
    rules::closeTable();
    return true;
}

void TableWindow::onHidden() {
    if (unloaded_)
        return;
    unloaded_ = true;
    if (onUnload)
        onUnload();
    // The session ends as the player leaves the table, and goes into the record.
    endSessionAtTable();
}

// ---------------------------------------------------------------------------
// Painting and the mouse

void TableWindow::onPaint() {
    RepaintTable();
}

void TableWindow::onMouseDown(int buttons, int, int) {
    if (buttons & ui::RightButton)
        rules::Deal();
}

} // namespace qorn
