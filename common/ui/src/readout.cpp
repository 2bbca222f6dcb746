#include "ui/readout.h"

#include "ui/controls.h"
#include "ui/window.h"
#include "zoom_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>

namespace ui {

namespace {

class AccessibleReadout : public QAccessibleWidget {
  public:
    explicit AccessibleReadout(Readout* r) : QAccessibleWidget(r, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        auto* r = static_cast<Readout*>(widget());
        if (t == QAccessible::Value)
            return r->valueText();
        if (t == QAccessible::Name) {
            // Readers that speak only names still hear the value.
            const QString name = r->accessibleName();
            return r->valueText().isEmpty() ? name : name + QLatin1String(": ") + r->valueText();
        }
        return QAccessibleWidget::text(t);
    }
};

// A picture that acts as a button is a push button to a screen reader, and pressing it
// from there clicks it as the mouse would; a switch tells whether it is on.
class AccessiblePictureButton : public QAccessibleWidget {
  public:
    explicit AccessiblePictureButton(PictureButton* b)
        : QAccessibleWidget(b, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = button()->isCheckable();
        s.checked = button()->isChecked();
        return s;
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            button()->press();
    }

  private:
    PictureButton* button() const { return static_cast<PictureButton*>(widget()); }
};

// A command button as Qt tells it, but with its key as the window takes it: the
// underlined letter alone (Qt would say Alt and the letter).
class AccessibleButton : public QAccessibleWidget {
  public:
    explicit AccessibleButton(Button* b) : QAccessibleWidget(b, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return withoutMarks(button()->text());
        if (t == QAccessible::Accelerator)
            return button()->isDefault() ? QKeySequence(Qt::Key_Enter).toString() : key();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        s.defaultButton = button()->isDefault();
        return s;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action != pressAction())
            QAccessibleWidget::doAction(action);
        else if (button()->isEnabled())
            button()->animateClick();
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() && !key().isEmpty())
            return {key()};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

  private:
    Button* button() const { return static_cast<Button*>(widget()); }
    QString key() const {
        const QChar k = accessKeyOf(button()->text());
        return k.isNull() ? QString() : QString(k);
    }
    // The caption as it shows: "Fish && &Chips" is "Fish & Chips".
    static QString withoutMarks(const QString& caption) {
        QString shown;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
                ++i;
            shown += caption[i];
        }
        return shown;
    }
};

QAccessibleInterface* readoutFactory(const QString& className, QObject* object) {
    if (QAccessibleInterface* zoomed = zoomAccessible(object))
        return zoomed;
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("ui::Readout"))
        return new AccessibleReadout(static_cast<Readout*>(object));
    if (className == QLatin1String("ui::PictureButton"))
        return new AccessiblePictureButton(static_cast<PictureButton*>(object));
    if (className == QLatin1String("ui::Button"))
        return new AccessibleButton(static_cast<Button*>(object));
    return nullptr;
}

} // namespace

void installAccessibleControls() {
    static const bool installed = (QAccessible::installFactory(readoutFactory), true);
    (void)installed;
}

Readout::Readout(Window* window, int x, int y, int w, int h, const std::string& name)
    : QWidget(window->client()) {
    installAccessibleControls();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(x, y, w, h);
    setAccessibleName(QString::fromStdString(name));
    show();
}

void Readout::setValue(const std::string& value) {
    const QString v = QString::fromStdString(value);
    if (v == value_)
        return;
    value_ = v;
    QAccessibleEvent e(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

} // namespace ui
