#pragma once
// The pictures of the slot machine, each drawn at its exact pixel size.

#include <QImage>

namespace kelto_art {

// 4 x 3 sheet of symbol cells; symbol s at column s % 4, row s / 4.
// Large: 64 px cells on white (the wheels). Small: 32 px cells on the
// panel blue (lamps and pay chart).
enum class SheetSize { Large, Small };
QImage drawSymbolSheet(SheetSize size);

QImage drawDigitStrip(); // 188 x 147 seven-segment glyphs, seven colours
QImage drawCoinStacks(); // 62 x 105, cells for 0..9 coins

enum class ButtonKind { Spin, Bet1, Bet8 };
enum class ButtonState { Normal, Pressed, Disabled };
QImage drawButton(ButtonKind kind, ButtonState state); // 127 x 75

QImage drawLogo();         // 107 x 118
QImage drawIcon(int size); // 32 or 64, transparent corners

// A rough picture of the machine window built from the pictures above,
// for judging them together.
QImage drawPreview(const QImage& symbols, const QImage& lamps, const QImage& digits,
                   const QImage& coins, const QImage& spin, const QImage& bet1, const QImage& bet8,
                   const QImage& logo);

} // namespace kelto_art
