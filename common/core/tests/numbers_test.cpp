/*
 * Pins the number and text helpers with table-driven cases covering half-even rounding, picture
 * formatting, reading a leading number, Windows-1252 conversion and blank trimming. Each row
 * streams its input on failure, so a failing row identifies itself. The locale test changes the
 * process-wide numeric locale and restores it before it returns.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using core::formatNumber;
using core::readNumber;
using core::roundHalfEven;

// Only exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Near-halves such as
// 2.4999 and 2.5001 go to the nearest whole number, and negatives mirror this, so -2.5 gives -2.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double in, out;
    } cases[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},    {-2.5, -2},
        {-3.5, -4}, {41.5, 42}, {2.4999, 2}, {2.5001, 3},
    };
    for (auto c : cases)
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

// A 0 in a picture forces a digit, padding with zeros, while # adds a digit only when one is
// needed. A value longer than its picture, such as 12345678.5, still prints every digit. A %
// picture scales by 100, and the minus goes before the $. -0.001 rounds to 0.00 without a sign,
// yet -0.125 keeps its sign as -0.13.
TEST(Pictures, FormatLikeTheReadoutsAndMessages) {
    struct Case {
        double value;
        const char* picture;
        const char* text;
    } cases[] = {
        {1000, "0000000.00", "0001000.00"},
        {0.75, "0000000.00", "0000000.75"},
        {12345678.5, "0000000.00", "12345678.50"},
        {0.5, "00.00", "00.50"},
        {0.25, "0.00", "0.25"},
        {0, "000000", "000000"},
        {42, "000000", "000042"},
        {12.5, "0000.00", "0012.50"},
        {2345.5, "00000.00", "02345.50"},
        {-250, "00000.00", "-00250.00"},
        {1234567.891, "$#,###,##0.00", "$1,234,567.89"},
        {0, "$#,###,##0.00", "$0.00"},
        {-250, "$#,###,##0.00", "-$250.00"},
        {0.9876, "###0.00%", "98.76%"},
        {12.3456, "###0.00%", "1234.56%"},
        {0, "###0.00%", "0.00%"},
        {1234567, "###,##0", "1,234,567"},
        {0, "###,##0", "0"},
        {16, "#0.00", "16.00"},
        {6.4000001, "#0.00", "6.40"},
        {0.5, "#0.00", "0.50"},
        {2345.5, "######0.00", "2345.50"},
        {-3, "######0.00", "-3.00"},
        {123, "#########0", "123"},
        {12, "#####0", "12"},
        {0, "###0", "0"},
        {-1, "0", "-1"},
        {6, "0", "6"},
        {7, "#0", "7"},
        {25.255, "$######0.00", "$25.26"},
        {2.675, "0.00", "2.68"},
        {0.125, "0.00", "0.13"},
        {-0.001, "0.00", "0.00"},
        // Pictures round halves away from zero, unlike conversions to whole numbers.
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "#0", "1"},
        {1000.5, "#########0", "1001"},
        {-12.5, "######0.00", "-12.50"},
        {-1234.5, "$#,###,##0.00", "-$1,234.50"},
        {-0.25, "###0.00%", "-25.00%"},
        {-0.125, "0.00", "-0.13"},
        {999999.995, "$#,###,##0.00", "$1,000,000.00"},
        {99.995, "#0.00", "100.00"},
    };
    for (auto c : cases)
        EXPECT_EQ(formatNumber(c.value, c.picture), c.text) << c.value << " " << c.picture;
}

// A float widened to double carries extra low binary digits, as 6.4f does. Two decimals must still
// print the value as written.
TEST(Pictures, FloatMoneyPrintsAsItReads) {
    EXPECT_EQ(formatNumber(double(6.4f), "#0.00"), "6.40");
    EXPECT_EQ(formatNumber(double(25.25f), "0000000.00"), "0000025.25");
    EXPECT_EQ(formatNumber(double(0.05f), "0.00"), "0.05");
}

TEST(Pictures, HugeValuesAndLongPicturesKeepEveryDigit) {
    // The largest double has 309 integer digits; with 300 decimals asked for the
    // text is over 600 characters long.
    const std::string text =
        formatNumber(std::numeric_limits<double>::max(), "0." + std::string(300, '0'));
    ASSERT_EQ(text.size(), 309u + 1 + 300);
    EXPECT_EQ(text.substr(0, 17), "17976931348623157");
    EXPECT_EQ(text.substr(310), std::string(300, '0'));
}

// Reading stops at the first character that cannot continue the number, so "1,000" gives 1 and
// "3.2.1" gives 3.2. The blank in "1 000" is skipped. Text without leading digits, such as "$5",
// or a lone sign, reads as 0.
TEST(ReadNumber, ReadsTheDecimalNumberAtTheStart) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"1000", 1000}, {"  250  ", 250}, {"1,000", 1}, {"12.5abc", 12.5}, {"abc", 0},
        {"", 0},        {"-7", -7},       {"+3", 3},    {"1 000", 1000},   {".5", 0.5},
        {"3.2.1", 3.2}, {"$5", 0},        {"  -", 0},
    };
    for (auto c : cases)
        EXPECT_DOUBLE_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

// Overflow reads as plus or minus HUGE_VAL even with trailing text, underflow reads as 0, and any
// number of leading zeros still reads the value after them.
TEST(ReadNumber, TooManyDigitsStayHugeOrVanish) {
    const std::string digits = "1" + std::string(400, '0');
    EXPECT_EQ(readNumber(digits), HUGE_VAL);
    EXPECT_EQ(readNumber("-" + digits), -HUGE_VAL);
    EXPECT_EQ(readNumber("  " + digits + ".5 dollars"), HUGE_VAL);
    EXPECT_EQ(readNumber("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(readNumber(std::string(400, '0') + "7"), 7.0);
}

#include "core/text.h"

// The five listed byte values and byte 0 are left out. Every other byte must survive the trip to
// UTF-8 and back, and a character with no byte in the code page becomes '?'.
TEST(Windows1252, RoundTripsEveryAssignedByte) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            all += char(b);
    EXPECT_EQ(core::toWindows1252(core::fromWindows1252(all)), all);
    EXPECT_EQ(core::fromWindows1252("5\xA2 caf\xE9 \x80"), "5\u00a2 caf\u00e9 \u20ac");
    EXPECT_EQ(core::toWindows1252("25\u00a2 \u2603"), "25\xA2 ?");
    EXPECT_EQ(core::trimBlanks("  Kelto  "), "Kelto");
    EXPECT_EQ(core::trimBlanks("   "), "");
}

#include <clocale>

TEST(Pictures, IgnoreTheProcessLocale) {
    // Qt adopts the user's locale; a decimal comma must not leak into the numbers.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The string setlocale returns may be overwritten by the next call, so it is copied first.
    std::string saved = old ? old : "C";
    // A failed setlocale leaves the locale as it was, so a skip here needs no restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no comma-decimal locale installed";
    EXPECT_EQ(core::formatNumber(2345.5, "00000.00"), "02345.50");
    EXPECT_DOUBLE_EQ(core::readNumber("12.5"), 12.5);
    // EXPECT failures do not stop the test, so this restore always runs. A fatal ASSERT above it
    // would leave the comma locale set for later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// Only spaces count as blanks, so tabs survive both trims. Every carriage return is dropped,
// including a lone one at the end.
TEST(Text, BlanksAndCarriageReturnsGoWhereTheyShould) {
    struct Case {
        const char* in;
        const char* trimmed;
        const char* trailingTrimmed;
    } cases[] = {
        {"", "", ""},
        {"   ", "", ""},
        {"KELTO   ", "KELTO", "KELTO"},
        {"  Kelto Video Slots  ", "Kelto Video Slots", "  Kelto Video Slots"},
        {"\tA \t", "\tA \t", "\tA \t"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::trimBlanks(c.in), c.trimmed) << '"' << c.in << '"';
        EXPECT_EQ(core::trimTrailingBlanks(c.in), c.trailingTrimmed) << '"' << c.in << '"';
    }
    EXPECT_EQ(core::withoutCarriageReturns("one\r\ntwo\r\n\r\nthree\r"), "one\ntwo\n\nthree");
}
