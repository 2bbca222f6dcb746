// The player's choices kept between runs (now: whether the coach is on), in the
// same per-user settings file as the window places: ~/.config/casino/qorn.conf.
// Only while an object of this class lives (the program makes one in main);
// without one, as in tests and tools, the choices last for the run only.
#pragma once

#include <QString>
#include <memory>

class QSettings;

namespace qorn {

class Preferences {
  public:
    Preferences(const QString& organisation, const QString& application);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    QString fileName() const;
    static Preferences* current();

    bool coachOn() const;
    void setCoachOn(bool on);

  private:
    std::unique_ptr<QSettings> settings_;
};

// The coach's switch: off until the player turns it on, then as last left.
bool coachOn();
void setCoachOn(bool on);

} // namespace qorn
