// A value the program draws on its surface (credits, a total, a question), told to
// accessibility tools as text: the drawing is pixels only, so a screen reader would
// otherwise find nothing there.
#pragma once

#include <QWidget>
#include <string>

namespace ui {

class Window;

// Invisible and transparent to the mouse: it lies over the drawn value and only
// answers accessibility queries (role StaticText, name, and the value as text).
class Readout : public QWidget {
    Q_OBJECT
  public:
    Readout(Window* window, int x, int y, int w, int h, const std::string& name);
    // The value as a screen reader should say it; announced when it changes.
    void setValue(const std::string& value);
    std::string value() const { return value_.toStdString(); }
    QString valueText() const { return value_; }

  protected:
    void paintEvent(QPaintEvent*) override {}

  private:
    QString value_;
};

// Tells accessibility tools what the window layer's own windows and controls are
// (zoomed windows as at 1x, readouts, picture buttons as push buttons, command buttons
// with their keys). Done by the first made.
void installAccessibleControls();

} // namespace ui
