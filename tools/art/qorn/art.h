// Drawing of the blackjack program's button pictures, insurance chips and icon.
// Every picture is painted at its exact pixel size onto the background colour
// of the window it sits on, so it needs no transparency there.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class QPainter;
class QRectF;

namespace qornart {

inline const QColor kTableBlue(0, 0, 255);   // table window and opening screen
inline const QColor kInsureGreen(0, 192, 0); // insurance dialog

// DejaVu Sans at an exact pixel size with full hinting, so glyphs come out
// the same on every machine.
QFont font(int pixelSize, bool bold = true);

// Text centred on (cx, baseline) with a one-pixel light emboss below it.
void embossedText(QPainter& p, double cx, int baseline, const QString& text, const QFont& font,
                  const QColor& ink);
// Text centred on (cx, baseline) with a dark one-pixel outline all round.
void outlinedText(QPainter& p, double cx, int baseline, const QString& text, const QFont& font,
                  const QColor& ink, const QColor& outline);

// A rounded, glossy push-button face filling `rect`.
void cabinetFace(QPainter& p, const QRectF& rect, const QColor& face, double radius);

// Little symbols drawn above a button's label, centred on (cx, cy).
enum class Glyph { None, Speaker, DollarCoin, CardSizes, Question, Exclamation, OpenBook };
void drawGlyph(QPainter& p, Glyph glyph, double cx, double cy);

// 64 x 40 grey push-button reading `label`, with an optional glyph above it.
QImage sideButton(const QString& label, Glyph glyph);
// width x 22 grey push-button reading `label`, the letter at `underlined`
// underlined: the key that presses it.
QImage smallButton(const QString& label, int underlined, int width);
// The same with a lamp at its left, lit when the switch is on.
QImage smallSwitch(const QString& label, int underlined, int width, bool on);
// 32 x 32 coloured action key reading `label`; `squeeze` narrows long labels.
QImage actionButton(const QString& label, const QColor& face, int textPixels, double squeeze = 1.0);
// 32 x 32 casino chip showing `value` (0 to 10) on the insurance dialog's green.
QImage chip(int value);
// The program icon, `size` x `size` with a transparent background.
QImage programIcon(int size);

} // namespace qornart
