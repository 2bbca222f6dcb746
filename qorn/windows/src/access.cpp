/*
 * Presses a picture button only when one is given, and gives any button its screen-reader name, a
 * description ending in its key, and a tooltip built by withKey.
 */
#include "access.h"

#include "qorn/keys.h"

namespace qorn {

bool pressButton(ui::PictureButton* button) {
    return button && button->press();
}

void describeButton(QWidget* button, const std::string& name, const std::string& key,
                    const std::string& purpose) {
    button->setAccessibleName(QString::fromStdString(name));
    button->setAccessibleDescription(QString::fromStdString(purpose + " Key: " + key + "."));
    button->setToolTip(QString::fromStdString(withKey(name, key)));
}

} // namespace qorn
