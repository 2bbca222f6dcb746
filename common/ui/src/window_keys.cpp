// Keys as every window takes them: F1 for help, a command button's underlined
// letter alone, Escape for a window's Close or OK, the rest to the window's handlers.
#include "ui/controls.h"
#include "ui/help.h"
#include "ui/window.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

namespace ui {

namespace {

// Gives 0 when the key has no text (an arrow or F key), 13 for Return and Enter, and otherwise the
// text's first character.
int characterOf(QKeyEvent* e) {
    QString t = e->text();
    if (t.isEmpty())
        return 0;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return 13;
    return t.at(0).unicode();
}

// Disabled or hidden buttons, and any not visible within the client, never take a key.
bool pressable(const QAbstractButton* b, const QWidget* client) {
    return b && b->isEnabled() && b->isVisibleTo(client) && !b->isHidden();
}

} // namespace

void Window::setEscapeButton(QAbstractButton* button) {
    escapeButton_ = button;
}

bool Window::pressAccessKey(QKeyEvent* e) {
    // Keys with Ctrl, Alt or Meta go on to the handlers, but Shift alone still presses a button.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (e->key() == Qt::Key_Escape && pressable(escapeButton_, client())) {
        escapeButton_->click();
        return true;
    }
    const QString text = e->text();
    if (text.size() != 1 || !text[0].isLetterOrNumber())
        return false;
    const QChar letter = text[0].toUpper();
    // Only the first matching button is clicked, and the letter is compared upper-cased.
    for (QPushButton* b : client()->findChildren<QPushButton*>()) {
        if (pressable(b, client()) && accessKeyOf(b->text()) == letter) {
            b->click();
            return true;
        }
    }
    return false;
}

void Window::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        showHelp(helpContext_, this);
        return;
    }
    if (pressAccessKey(e))
        return;
    onKeyDown(e->key());
    if (int c = characterOf(e))
        onKeyPress(c);
}

void Window::keyReleaseEvent(QKeyEvent* e) {
    // Releases made by auto-repeat are dropped, so onKeyUp comes once, when the key is really let
    // go.
    if (e->isAutoRepeat())
        return;
    onKeyUp(e->key());
}

} // namespace ui
