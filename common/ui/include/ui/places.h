// Window places kept between runs: each window that asks for it opens where the
// player last left it, unless that place is no longer on the screens. Other display
// choices (the zoom) are kept in the same file.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class QSettings;
class QWidget;

namespace ui {

class FramePlacement;

// While an object of this class lives (the programs make one in main), window places
// are kept in the per-user settings file of `application` by `organisation` (QSettings:
// ~/.config/<organisation>/<application>.conf on Linux). Without one, as in tests and
// tools, no place is read or written. One at a time.
class WindowPlaces {
  public:
    WindowPlaces(const QString& organisation, const QString& application);
    ~WindowPlaces();
    WindowPlaces(const WindowPlaces&) = delete;
    WindowPlaces& operator=(const WindowPlaces&) = delete;

    // The saved top-left corner of the frame of the window kept under `key`.
    std::optional<QPoint> place(const QString& key) const;
    void setPlace(const QString& key, QPoint frameTopLeft);
    // Other display choices kept beside the places (the zoom); null when unset.
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    // A player's on/off choice kept beside the places (the coach). Only "true" in
    // the file is on: anything else a hand-edited file holds counts as off. When the
    // key is not there yet but `formerKey` is (where an earlier version kept the same
    // switch), that value is read once and moved under `key`, so players keep it.
    bool switchOn(const QString& key, const QString& formerKey = {});
    void setSwitch(const QString& key, bool on);
    // Where they are kept.
    QString fileName() const;

    // The object that lives now, or null.
    static WindowPlaces* current();

  private:
    std::unique_ptr<QSettings> settings_;
};

// An on/off choice of the player's under one key: in the settings file while a
// WindowPlaces lives (as in the programs), else for this object's life only (tests,
// tools). Off until first set.
class KeptSwitch {
  public:
    explicit KeptSwitch(QString key, QString formerKey = {});
    bool on();
    void set(bool on);

  private:
    QString key_;
    QString formerKey_;
    bool thisRun_ = false;
};

// Whether a frame lies wholly within the screens' available areas (their union, so
// a window across two screens side by side counts).
bool onTheScreens(const QRect& frame);

// Keeps one window's place under a key: saved whenever the shown window moves or
// hides, put back by restore().
class PlaceMemory : public QObject {
  public:
    PlaceMemory(QWidget* window, FramePlacement* placement, const QString& key);

    // Puts the window at its saved place and returns true, when a place is saved and
    // the whole frame would lie on the screens there; otherwise leaves the window
    // where it was to open (centred, for most) and returns false.
    bool restore();

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void save();

    QWidget* window_;
    FramePlacement* placement_;
    QString key_;
};

} // namespace ui
