#include "ui/readout.h"

#include "ui/window.h"

#include <QAccessible>
#include <QAccessibleWidget>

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

QAccessibleInterface* readoutFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("ui::Readout") && object && object->isWidgetType())
        return new AccessibleReadout(static_cast<Readout*>(object));
    return nullptr;
}

} // namespace

Readout::Readout(Window* window, int x, int y, int w, int h, const std::string& name)
    : QWidget(window->client()) {
    static const bool installed = (QAccessible::installFactory(readoutFactory), true);
    (void)installed;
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
