// What the blackjack windows share to be used without the mouse and without
// sight: a key that presses a picture button, and a button's name, key and
// purpose for its tooltip and for screen readers. Inside qorn_windows only.
#pragma once

#include "ui/controls.h"

#include <string>

namespace qorn {

// Presses the button as a click would (see ui::PictureButton::press); a missing
// button does nothing. True when its handler ran.
bool pressButton(ui::PictureButton* button);

// Names a button for screen readers ("Hit"), says what it does in its
// description and gives its tooltip, "Hit (H)".
void describeButton(QWidget* button, const std::string& name, const std::string& key,
                    const std::string& purpose);

} // namespace qorn
