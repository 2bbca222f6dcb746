#include "ui/places.h"

#include "ui/window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <utility>

namespace ui {

namespace {
WindowPlaces* living = nullptr;

QString entry(const QString& key) {
    return "places/" + key;
}
} // namespace

WindowPlaces::WindowPlaces(const QString& organisation, const QString& application)
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            organisation, application)) {
    living = this;
}

WindowPlaces::~WindowPlaces() {
    if (living == this)
        living = nullptr;
}

std::optional<QPoint> WindowPlaces::place(const QString& key) const {
    // Anything but a point (a hand-edited file) counts as no place.
    const QVariant v = settings_->value(entry(key));
    if (v.typeId() != QMetaType::QPoint)
        return std::nullopt;
    return v.toPoint();
}

void WindowPlaces::setPlace(const QString& key, QPoint frameTopLeft) {
    settings_->setValue(entry(key), frameTopLeft);
}

QVariant WindowPlaces::value(const QString& key) const {
    return settings_->value(key);
}

void WindowPlaces::setValue(const QString& key, const QVariant& value) {
    settings_->setValue(key, value);
}

bool WindowPlaces::switchOn(const QString& key, const QString& formerKey) {
    if (!formerKey.isEmpty() && !settings_->contains(key) && settings_->contains(formerKey)) {
        const QVariant former = settings_->value(formerKey);
        settings_->remove(formerKey);
        settings_->setValue(key, former);
        settings_->sync();
    }
    return settings_->value(key).toString() == QLatin1String("true");
}

void WindowPlaces::setSwitch(const QString& key, bool on) {
    settings_->setValue(key, on);
    settings_->sync();
}

QString WindowPlaces::fileName() const {
    return settings_->fileName();
}

WindowPlaces* WindowPlaces::current() {
    return living;
}

KeptSwitch::KeptSwitch(QString key, QString formerKey)
    : key_(std::move(key)), formerKey_(std::move(formerKey)) {}

bool KeptSwitch::on() {
    WindowPlaces* places = WindowPlaces::current();
    return places ? places->switchOn(key_, formerKey_) : thisRun_;
}

void KeptSwitch::set(bool on) {
    thisRun_ = on;
    if (WindowPlaces* places = WindowPlaces::current())
        places->setSwitch(key_, on);
}

bool onTheScreens(const QRect& frame) {
    QRegion screens;
    for (const QScreen* s : QGuiApplication::screens())
        screens += s->availableGeometry();
    return !frame.isEmpty() && screens.intersected(frame) == QRegion(frame);
}

PlaceMemory::PlaceMemory(QWidget* window, FramePlacement* placement, const QString& key)
    : QObject(window), window_(window), placement_(placement), key_(key) {
    window_->installEventFilter(this);
}

bool PlaceMemory::restore() {
    WindowPlaces* places = WindowPlaces::current();
    const std::optional<QPoint> saved = places ? places->place(key_) : std::nullopt;
    if (!saved || !onTheScreens(QRect(*saved, placement_->frameSize())))
        return false;
    placement_->place([at = *saved](QSize frame) { return QRect(at, frame); });
    return true;
}

void PlaceMemory::save() {
    if (WindowPlaces* places = WindowPlaces::current())
        places->setPlace(key_, placement_->framePosition());
}

bool PlaceMemory::eventFilter(QObject* watched, QEvent* e) {
    if (watched != window_)
        return false;
    // A hidden window's moves are only its opener placing it; a minimised one is
    // not where the player will see it again.
    const bool shown = window_->isVisible() && !window_->isMinimized();
    if ((e->type() == QEvent::Move && shown) || (e->type() == QEvent::Hide && !e->spontaneous()))
        save();
    return false;
}

} // namespace ui
