#include "access.h"

#include "qorn/keys.h"
#include "ui/readout.h"

#include <QAccessibleWidget>

namespace qorn {

bool pressButton(ui::PictureButton* button) {
    if (!button || !button->isVisibleTo(button->window()) || !button->isEnabled() ||
        !button->onClick)
        return false;
    button->onClick();
    return true;
}

void describeButton(QWidget* button, const std::string& name, const std::string& key,
                    const std::string& purpose) {
    button->setAccessibleName(QString::fromStdString(name));
    button->setAccessibleDescription(QString::fromStdString(purpose + " Key: " + key + "."));
    button->setToolTip(QString::fromStdString(withKey(name, key)));
}

namespace {

// A picture button seen by a screen reader: a push button whose press action
// is a click.
class PictureButtonInterface : public QAccessibleWidget {
  public:
    explicit PictureButtonInterface(ui::PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (const QVariant on = widget()->property(kCheckedProperty); on.isValid()) {
            s.checkable = true;
            s.checked = on.toBool();
        }
        return s;
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            pressButton(static_cast<ui::PictureButton*>(widget()));
    }
};

QAccessibleInterface* pictureButtonFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(ui::PictureButton::staticMetaObject.className()))
        return nullptr;
    return new PictureButtonInterface(static_cast<ui::PictureButton*>(object));
}

} // namespace

void presentPictureButtonsAsButtons() {
    static const bool installed = [] {
        // The window layer's own factory first: Qt asks the last one installed
        // first, and this one adds what the table needs (no press on a hidden
        // button, a switch's state).
        ui::installAccessibleControls();
        QAccessible::installFactory(pictureButtonFactory);
        return true;
    }();
    (void)installed;
}

} // namespace qorn
