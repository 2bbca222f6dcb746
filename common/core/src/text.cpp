/*
 * Converts text between the Windows-1252 code page and UTF-8, and strips spaces and carriage
 * returns from strings. Decoding widens each byte to one code point, taking bytes 0x80..0x9F from
 * the table kHigh, and encoding looks the same table up in reverse. All other bytes stand for the
 * equal code point in both directions.
 */
#include "core/text.h"

#include <algorithm>
#include <cstdint>

namespace core {

namespace {

// Code points of bytes 0x80..0x9F; 0 marks a byte the code page leaves unassigned.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Writes one code point as one, two or three UTF-8 bytes. Its only caller passes code points no
// higher than 0xFFFD, so no four-byte form is needed. For example, 0xE9 gives 0xC0|3 = 0xC3, then
// 0x80|0x29 = 0xA9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80)
        out += char(c);
    else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string fromWindows1252(const std::string& bytes) {
    std::string out;
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        // Only 0x80..0x9F are looked up. A zero in the table becomes U+FFFD, so an unassigned byte
        // still yields exactly one character.
        if (b >= 0x80 && b < 0xA0)
            c = kHigh[b - 0x80] ? kHigh[b - 0x80] : 0xFFFD;
        appendUtf8(out, c);
    }
    return out;
}

std::string toWindows1252(const std::string& utf8) {
    std::string out;
    // Each pass decodes one sequence by reading its length from the lead byte. A stray
    // continuation byte or an invalid lead byte becomes one '?' and advances by only that byte.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char32_t c;
        int len;
        if (b < 0x80) {
            c = b;
            len = 1;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            len = 4;
        } else {
            out += '?';
            ++i;
            continue;
        }
        // A sequence cut off by the end of the input adds one '?' and ends the output.
        if (i + std::size_t(len) > utf8.size()) {
            out += '?';
            break;
        }
        for (int k = 1; k < len; ++k)
            c = (c << 6) | (utf8[i + std::size_t(k)] & 0x3F);
        i += std::size_t(len);
        // Code points below 0x80 and from 0xA0 to 0xFF keep their own value as a single byte. For
        // example, U+00E9 becomes byte 0xE9.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += char(c);
            continue;
        }
        // Anything else is searched for in kHigh and becomes its table byte 0x80 + k. A code point
        // not found there becomes '?'.
        char mapped = '?';
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] && kHigh[k] == c)
                mapped = char(0x80 + k);
        out += mapped;
    }
    return out;
}

// Only the space character counts, not tabs. An empty or all-space string gives an empty result,
// and "  ab  " gives "ab".
std::string trimBlanks(const std::string& s) {
    auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string trimTrailingBlanks(const std::string& s) {
    const auto end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

// Takes its argument by value, so the erase works on a copy and the caller's string is left as it
// was.
std::string withoutCarriageReturns(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
    return s;
}

} // namespace core
