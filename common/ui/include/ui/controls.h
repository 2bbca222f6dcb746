// Child controls placed on a window's client area at pixel positions.
#pragma once

#include "raster/picture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>

namespace ui {

class Window;

enum class Align { Left, Centre, Right };

// Text on the window; transparent unless a background is given.
class Label : public QLabel {
    Q_OBJECT
  public:
    Label(Window* window, int x, int y, int w, int h, const std::string& text = {});
    void setText(const std::string& text);
    std::string text() const;
    void setColour(raster::Rgb colour);
    void setBackgroundColour(raster::Rgb colour); // makes it opaque
    void setFont(const raster::Font& font);
    void setAlign(Align align);
    std::function<void(int buttons, int x, int y)> onMouseDown;

  protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// A picture shown as it is, without reacting to the mouse.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    PictureBox(Window* window, int x, int y, int w, int h);
    void setPicture(const raster::Picture& picture);
    const raster::Picture& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    raster::Picture picture_;
};

// A picture that acts as a button: click, mouse down and up with button and position.
// Screen readers meet it as a push button they can press, and one that switches
// something on and off (after its first setChecked) as checked or not.
class PictureButton : public PictureBox {
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
  public:
    PictureButton(Window* window, int x, int y, int w, int h);
    std::function<void()> onClick;
    std::function<void(int buttons, int x, int y)> onMouseDown;
    std::function<void(int buttons, int x, int y)> onMouseUp;

    // Runs onClick as a click would, when the mouse could reach the button: shown
    // (within its window, which itself need not be on the screen yet) and enabled.
    // True when it ran. Keys and screen readers press through here.
    bool press();

    // The state of a switch; the picture showing it is the caller's to draw.
    void setChecked(bool on);
    bool isChecked() const { return checked_; }
    bool isCheckable() const { return checkable_; }

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    bool pressedInside_ = false;
    bool checkable_ = false;
    bool checked_ = false;
};

// A command button; "&OK" makes O its access key, which presses it alone (without Alt:
// see Window), and which screen readers are told.
class Button : public QPushButton {
    Q_OBJECT
  public:
    Button(Window* window, int x, int y, int w, int h, const std::string& caption);
    void setFont(const raster::Font& font);
    void setDefault(bool on) {
        QPushButton::setDefault(on);
        setAutoDefault(on);
    }
    std::function<void()> onClick;
};

// A one-line text box.
class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    TextBox(Window* window, int x, int y, int w, int h, const std::string& text = {});
    void setText(const std::string& text);
    std::string text() const;
    void setFont(const raster::Font& font);
    void setAlign(Align align);
    void setBorderless(bool on);
    // Selects the whole content whenever the box gets the focus.
    void setSelectOnFocus(bool on) { selectOnFocus_ = on; }

  protected:
    void focusInEvent(QFocusEvent* e) override;

  private:
    bool selectOnFocus_ = false;
};

// A multi-line text box.
class TextArea : public QPlainTextEdit {
    Q_OBJECT
  public:
    TextArea(Window* window, int x, int y, int w, int h, const std::string& text = {});
    void setText(const std::string& text);
    std::string text() const;
    void setFont(const raster::Font& font);
};

QColor qcolour(raster::Rgb colour);

// The letter a caption marks with '&' as its access key ("&Take": T), in upper case,
// or a null QChar; "&&" is a plain ampersand.
QChar accessKeyOf(const QString& caption);

} // namespace ui

namespace ui {

// An etched frame around a group of controls (drawn beneath controls created later).
class Frame : public QWidget {
    Q_OBJECT
  public:
    Frame(Window* window, int x, int y, int w, int h);

  protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace ui
