// Answers the modal windows a test runs into: message boxes are read and
// closed with OK, the insurance dialog gets the scripted chips, and About and
// catalog windows are noted and closed.
#pragma once

#include "core/sound.h"
#include "ui/window.h"

#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace qorn::testing {

class ModalAnswerer {
  public:
    ModalAnswerer();
    ~ModalAnswerer();

    struct Message {
        std::string title;
        std::string text;
    };
    std::vector<Message> messages;
    std::deque<int> chips; // clicked in turn on the insurance dialog
    // Pressed in turn on the insurance dialog, before any chip is clicked.
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        // Pressed as typeKey does: no event is handled after it before afterKey.
        bool typed = false;
    };
    std::deque<Key> keys;
    int keysPressed = 0;
    // Runs after each of those keys, with the dialog still open.
    std::function<void(ui::Window&)> afterKey;
    int chipsClicked = 0;
    std::vector<ui::Window*> windows; // other modal windows seen (then hidden)
    std::vector<std::string> windowCaptions;
    // Runs on each other modal window before it is hidden.
    std::function<void(ui::Window&)> inspect;

    std::string lastMessage() const { return messages.empty() ? "" : messages.back().text; }

  private:
    void answer();
    QTimer timer_;
    bool chipPending_ = false;
    bool keyInProgress_ = false;
};

// A left click on a child control at (5, 5) of that control, as the mouse gives it.
void click(ui::Window& window, QWidget* control);
// A key pressed and released on a window, as the keyboard gives it.
void pressKey(ui::Window& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A hand dealt by keys from a stacked shoe: B pressed `coins` times, then Enter.
void dealByKeys(ui::Window& table, const std::string& shoe, int coins);
// A key pressed and released on a window and handled, with no other event
// handled after it: what the window shows then is what its handler put on the screen.
void typeKey(ui::Window& window, int key);
// A press of `button` at client pixel (x, y).
void pressAt(ui::Window& window, Qt::MouseButton button, int x, int y);

// Sounds are recorded instead of played for the length of a test.
class QuietProgram {
  public:
    QuietProgram();
    ~QuietProgram();
    core::RecordingSoundPlayer sounds;
};

} // namespace qorn::testing
