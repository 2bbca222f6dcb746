/*
 * Wraps Qt widgets as the controls a Window holds: each constructor parents its widget to the
 * window's client(), sets its geometry in client pixels and takes the window's current font. The
 * raster colours, fonts and alignments are converted to Qt's in each setter. Handlers are
 * std::function members called from Qt events. PictureButton builds its own click from a press and
 * a release, while Button relays QPushButton::clicked. The button constructors call
 * installAccessibleControls so screen readers describe them.
 */
#include "ui/controls.h"

#include "ui/readout.h"
#include "ui/window.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

// A single '&' marks the key and the character after it is returned upper-cased; "&&" is a literal
// ampersand and is skipped as a pair. For example, "Save && &Take" skips the pair and returns 'T'.
// A trailing lone '&' or a caption without one gives a null QChar.
QChar accessKeyOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

// The top byte is forced to 0xFF, so the colour is always opaque whatever c holds there.
QColor qcolour(raster::Rgb c) {
    return QColor::fromRgb(0xFF000000u | c);
}

namespace {
// Text is always top-aligned; only the horizontal part follows Align, and any unlisted value falls
// back to left.
Qt::Alignment qalign(Align a) {
    switch (a) {
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}
} // namespace

// With a translucent background and no auto-fill, the window's drawn surface shows behind the text
// until setBackgroundColour turns the fill on.
Label::Label(Window* window, int x, int y, int w, int h, const std::string& text)
    : QLabel(window->client()) {
    setGeometry(x, y, w, h);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setAlign(Align::Left);
    setWordWrap(true);
    setFont(window->font);
    setText(text);
}

void Label::setText(const std::string& text) {
    QLabel::setText(QString::fromStdString(text));
}
std::string Label::text() const {
    return QLabel::text().toStdString();
}

void Label::setColour(raster::Rgb colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, qcolour(colour));
    setPalette(p);
}

// The translucent attribute must be cleared and auto-fill set, or the palette's Window colour
// would never be painted.
void Label::setBackgroundColour(raster::Rgb colour) {
    setAttribute(Qt::WA_TranslucentBackground, false);
    QPalette p = palette();
    p.setColor(QPalette::Window, qcolour(colour));
    setPalette(p);
    setAutoFillBackground(true);
}

void Label::setFont(const raster::Font& font) {
    QLabel::setFont(raster::qfont(font));
}
void Label::setAlign(Align align) {
    setAlignment(qalign(align));
}

// The label takes the press only when onMouseDown is set; otherwise QLabel's default handling lets
// it pass on.
void Label::mousePressEvent(QMouseEvent* e) {
    if (onMouseDown)
        onMouseDown(mouseButtons(e->button()), e->position().toPoint().x(),
                    e->position().toPoint().y());
    else
        QLabel::mousePressEvent(e);
}

// PictureBox makes itself transparent to the mouse, and this reverses that so the button gets
// clicks. It starts as a plain fill of the window background at its own size.
PictureButton::PictureButton(Window* window, int x, int y, int w, int h)
    : PictureBox(window, x, y, w, h) {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setPicture(raster::Picture(w, h, window->background()));
    installAccessibleControls();
}

// This is the keyboard path to a click. It returns false, doing nothing, when the button is hidden
// within its window, disabled or has no handler, so the caller knows whether the key was used.
bool PictureButton::press() {
    if (!isVisibleTo(window()) || !isEnabled() || !onClick)
        return false;
    onClick();
    return true;
}

// The first call always counts as a change because it makes the button checkable. The State passed
// marks which flags changed, not their values, so checked is set true whether the button turns on
// or off.
void PictureButton::setChecked(bool on) {
    const bool changed = !checkable_ || checked_ != on;
    checkable_ = true;
    checked_ = on;
    if (!changed)
        return;
    QAccessible::State state;
    state.checkable = true;
    state.checked = true;
    QAccessibleStateChangeEvent event(this, state);
    QAccessible::updateAccessibility(&event);
}

// While disabled, the button ignores both press and release, so no half-click is remembered.
void PictureButton::mousePressEvent(QMouseEvent* e) {
    if (!isEnabled())
        return;
    pressedInside_ = e->button() == Qt::LeftButton;
    if (onMouseDown)
        onMouseDown(mouseButtons(e->button()), e->position().toPoint().x(),
                    e->position().toPoint().y());
}

// A click needs a left press and a left release on this button, with the release inside its
// rectangle. Dragging off before releasing gives none. pressedInside_ is cleared before the
// handlers run, and onMouseUp runs before onClick.
void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
    if (!isEnabled())
        return;
    bool click =
        pressedInside_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressedInside_ = false;
    if (onMouseUp)
        onMouseUp(mouseButtons(e->button()), e->position().toPoint().x(),
                  e->position().toPoint().y());
    if (click && onClick)
        onClick();
}

Button::Button(Window* window, int x, int y, int w, int h, const std::string& caption)
    : QPushButton(QString::fromStdString(caption), window->client()) {
    installAccessibleControls(); // its key is told as the window takes it
    setGeometry(x, y, w, h);
    QPushButton::setFont(raster::qfont(window->font));
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

void Button::setFont(const raster::Font& font) {
    QPushButton::setFont(raster::qfont(font));
}

TextBox::TextBox(Window* window, int x, int y, int w, int h, const std::string& text)
    : QLineEdit(QString::fromStdString(text), window->client()) {
    setGeometry(x, y, w, h);
    QLineEdit::setFont(raster::qfont(window->font));
}

void TextBox::setText(const std::string& text) {
    QLineEdit::setText(QString::fromStdString(text));
}
std::string TextBox::text() const {
    return QLineEdit::text().toStdString();
}
void TextBox::setFont(const raster::Font& font) {
    QLineEdit::setFont(raster::qfont(font));
}
void TextBox::setAlign(Align align) {
    setAlignment(align == Align::Right    ? Qt::AlignRight | Qt::AlignVCenter
                 : align == Align::Centre ? Qt::AlignHCenter | Qt::AlignVCenter
                                          : Qt::AlignLeft | Qt::AlignVCenter);
}
void TextBox::setBorderless(bool on) {
    setFrame(!on);
}

// The base handler runs first so the focus is set before selecting. For example, "  12 " selects
// from 2 for 2 characters; all-space text selects nothing.
void TextBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (selectOnFocus_) {
        // Select the trimmed content, as the player expects to type over it.
        QString t = QLineEdit::text();
        int start = 0;
        while (start < t.size() && t.at(start).isSpace())
            ++start;
        int end = int(t.size());
        while (end > start && t.at(end - 1).isSpace())
            --end;
        setSelection(start, end - start);
    }
}

TextArea::TextArea(Window* window, int x, int y, int w, int h, const std::string& text)
    : QPlainTextEdit(QString::fromStdString(text), window->client()) {
    setGeometry(x, y, w, h);
    QPlainTextEdit::setFont(raster::qfont(window->font));
}

void TextArea::setText(const std::string& text) {
    setPlainText(QString::fromStdString(text));
}
std::string TextArea::text() const {
    return toPlainText().toStdString();
}
void TextArea::setFont(const raster::Font& font) {
    QPlainTextEdit::setFont(raster::qfont(font));
}

} // namespace ui

namespace ui {

// Transparent to the mouse, so clicks inside the frame reach the window and the controls under it.
Frame::Frame(Window* window, int x, int y, int w, int h) : QWidget(window->client()) {
    setGeometry(x, y, w, h);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The two rectangles are offset by one pixel. In a 100-wide frame, grey falls on columns 0 and 98
// and white on 1 and 99.
void Frame::paintEvent(QPaintEvent*) {
    // The classic etched edge: a dark line with a light line inside it.
    QPainter p(this);
    p.setPen(qcolour(raster::rgb(128, 128, 128)));
    p.drawRect(0, 0, width() - 2, height() - 2);
    p.setPen(qcolour(raster::rgb(255, 255, 255)));
    p.drawRect(1, 1, width() - 2, height() - 2);
}

PictureBox::PictureBox(Window* window, int x, int y, int w, int h) : QWidget(window->client()) {
    setGeometry(x, y, w, h);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureBox::setPicture(const raster::Picture& picture) {
    picture_ = picture;
    update();
}

// The picture is drawn unscaled from the top-left corner; any part beyond the widget is clipped.
void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture_.image());
}

} // namespace ui
