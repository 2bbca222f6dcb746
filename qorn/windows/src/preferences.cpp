#include "qorn/preferences.h"

#include <QSettings>

namespace qorn {

namespace {
Preferences* living = nullptr;
bool coachThisRun = false; // without a settings file
const QString kCoachKey = QStringLiteral("coach/on");
} // namespace

Preferences::Preferences(const QString& organisation, const QString& application)
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            organisation, application)) {
    living = this;
}

Preferences::~Preferences() {
    if (living == this)
        living = nullptr;
}

QString Preferences::fileName() const {
    return settings_->fileName();
}

Preferences* Preferences::current() {
    return living;
}

bool Preferences::coachOn() const {
    // Anything but true or false (a hand-edited file) counts as off.
    return settings_->value(kCoachKey, false).toString() == QLatin1String("true");
}

void Preferences::setCoachOn(bool on) {
    settings_->setValue(kCoachKey, on);
    settings_->sync();
}

bool coachOn() {
    return living ? living->coachOn() : coachThisRun;
}

void setCoachOn(bool on) {
    coachThisRun = on;
    if (living)
        living->setCoachOn(on);
}

} // namespace qorn
