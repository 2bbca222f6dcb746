// Number conventions of the games: rounding, pictures, text reading.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double v);

// Formats `value` with a numeric picture such as "0000000.00", "$#,###,##0.00",
// "###0.00%" or "###,##0": '0' is a digit always shown, '#' a digit shown when
// significant, ',' asks for thousands separators, '.' the decimal point, '%'
// multiplies by 100; other characters are copied. Rounding is half away from zero
// on the decimal value, as a cash register would print it.
std::string formatNumber(double value, std::string_view picture);

// Reads the decimal number at the start of a text: blanks are skipped, an optional
// sign, digits and one decimal point are read; anything else ends the number.
// A text without a number gives 0 ("1,000" gives 1).
double readNumber(std::string_view text);

} // namespace core
