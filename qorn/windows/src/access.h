// What the blackjack windows share to be used without the mouse and without
// sight: a key that presses a picture button, and a button's name, key and
// purpose for its tooltip and for screen readers. Inside qorn_windows only.
#pragma once

#include "ui/controls.h"

#include <string>

namespace qorn {

// Runs the button's click handler, as a click would, when the button is shown
// and enabled; otherwise does nothing. True when it ran.
bool pressButton(ui::PictureButton* button);

// Names a button for screen readers ("Hit"), says what it does in its
// description and gives its tooltip, "Hit (H)".
void describeButton(QWidget* button, const std::string& name, const std::string& key,
                    const std::string& purpose);

// A picture button that switches something on and off carries its state in
// this property (a bool); screen readers hear it as checked or not.
inline constexpr const char* kCheckedProperty = "qornChecked";

// Makes screen readers present picture buttons as buttons that can be pressed
// (through the same handler as a click, and only while the button is shown),
// with the state of a switch. Once per program; later calls do nothing.
void presentPictureButtonsAsButtons();

} // namespace qorn
