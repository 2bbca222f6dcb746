// Modal message boxes.
#pragma once

#include <string>

class QWidget;

namespace ui {

enum class MessageIcon { None, Exclamation, Information };

// A modal box with a title, a text, an icon and an OK button.
void messageBox(QWidget* owner, const std::string& title, const std::string& text,
                MessageIcon icon);

} // namespace ui
