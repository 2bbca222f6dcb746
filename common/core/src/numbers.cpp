#include "core/numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace core {

double roundHalfEven(double v) {
    if (!std::isfinite(v))
        return v;
    return std::nearbyint(v); // the default rounding mode rounds halves to even
}

namespace {

struct Picture {
    std::string prefix;  // characters before the first digit placeholder
    std::string suffix;  // characters after the last one
    int minInt = 0;      // '0's before the point
    int decimals = 0;    // placeholders after the point
    int minDecimals = 0; // '0's after the point
    bool grouping = false;
    bool percent = false;
};

Picture parse(std::string_view pic) {
    Picture p;
    std::size_t first = pic.find_first_of("0#");
    std::size_t last = pic.find_last_of("0#");
    if (first == std::string_view::npos) {
        p.prefix = std::string(pic);
        return p;
    }
    p.prefix = std::string(pic.substr(0, first));
    p.suffix = std::string(pic.substr(last + 1));
    bool afterPoint = false;
    for (std::size_t i = first; i <= last; ++i) {
        char c = pic[i];
        if (c == '.')
            afterPoint = true;
        else if (c == ',')
            p.grouping = p.grouping || !afterPoint;
        else if (c == '0' || c == '#') {
            if (afterPoint) {
                ++p.decimals;
                if (c == '0')
                    p.minDecimals = p.decimals;
            } else if (c == '0') {
                ++p.minInt;
            }
        }
    }
    p.percent = pic.find('%') != std::string_view::npos;
    return p;
}

} // namespace

namespace {

// The value's digits, rounded to the picture's decimals: integer digits and exactly
// `decimals` digits after the point, or nothing when the value has no text.
struct Digits {
    std::string whole;
    std::string decimals;
};

// Rounds half away from zero on the shortest decimal text of the value, so that a
// float such as 2.675 prints the way it reads.
std::optional<Digits> roundedDigits(double magnitude, int decimals) {
    // to_chars ignores the C locale, which Qt sets from the environment. The buffer
    // holds the largest double's 309 integer digits, the point and every decimal asked for.
    std::string buf(std::size_t(decimals) + 320, '\0');
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                   std::chars_format::fixed, decimals + 6);
    if (res.ec != std::errc{})
        return std::nullopt;
    const std::string digits(buf.data(), res.ptr);
    const std::size_t point = digits.find('.');
    const std::string frac = point == std::string::npos ? "" : digits.substr(point + 1);
    // Drop the extra precision in two steps: first to 6 guard digits' nearest, then half-up.
    std::string all = digits.substr(0, point) + frac.substr(0, std::size_t(decimals));
    if (frac.size() > std::size_t(decimals) && frac[std::size_t(decimals)] >= '5') {
        int i = int(all.size()) - 1;
        for (; i >= 0 && all[std::size_t(i)] == '9'; --i)
            all[std::size_t(i)] = '0';
        if (i < 0)
            all.insert(all.begin(), '1');
        else
            ++all[std::size_t(i)];
    }
    const std::size_t split = all.size() - std::size_t(decimals);
    return Digits{all.substr(0, split), all.substr(split)};
}

// "1234567" as "1,234,567".
std::string grouped(const std::string& whole) {
    std::string g;
    const int n = int(whole.size());
    for (int i = 0; i < n; ++i) {
        g += whole[std::size_t(i)];
        const int left = n - 1 - i;
        if (left > 0 && left % 3 == 0)
            g += ',';
    }
    return g;
}

// Shapes the rounded digits as the picture asks: optional decimals trimmed, integer
// digits without leading zeros but padded to the picture's '0's, thousands grouped.
Digits shaped(Digits d, const Picture& p) {
    while (int(d.decimals.size()) > p.minDecimals && !d.decimals.empty() &&
           d.decimals.back() == '0')
        d.decimals.pop_back();
    const std::size_t nz = d.whole.find_first_not_of('0');
    d.whole = nz == std::string::npos ? "" : d.whole.substr(nz);
    while (int(d.whole.size()) < p.minInt)
        d.whole.insert(d.whole.begin(), '0');
    if (p.grouping)
        d.whole = grouped(d.whole);
    return d;
}

} // namespace

std::string formatNumber(double value, std::string_view picture) {
    const Picture p = parse(picture);
    if (!std::isfinite(value))
        value = 0;
    if (p.percent)
        value *= 100;
    const std::optional<Digits> rounded = roundedDigits(std::fabs(value), p.decimals);
    if (!rounded)
        return p.prefix + "?" + p.suffix;
    const Digits d = shaped(*rounded, p);
    const bool allZero = d.whole.find_first_not_of("0,") == std::string::npos &&
                         d.decimals.find_first_not_of('0') == std::string::npos;
    std::string out = p.prefix + d.whole;
    if (p.decimals > 0 && (!d.decimals.empty() || picture.find('.') != std::string_view::npos)) {
        out += '.';
        out += d.decimals;
    }
    out += p.suffix;
    if (value < 0 && !allZero)
        out.insert(out.begin(), '-');
    return out;
}

double readNumber(std::string_view text) {
    std::string s;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() &&
               (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
            ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        s += text[i++];
    bool point = false;
    bool any = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == ' ' || c == '\t')
            continue; // blanks inside a number are ignored
        if (std::isdigit(static_cast<unsigned char>(c))) {
            s += c;
            any = true;
        } else if (c == '.' && !point) {
            s += c;
            point = true;
        } else
            break;
    }
    if (!any)
        return 0.0;
    // from_chars reads '.' whatever the C locale says; it takes no leading '+'.
    const char* first = s.data();
    if (*first == '+')
        ++first;
    double value = 0;
    const auto res = std::from_chars(first, s.data() + s.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Too many digits for a double: a huge number stays huge (callers clamp it),
        // a vanishing fraction is zero.
        const bool huge = s.find_first_of("123456789") < s.find('.');
        const bool negative = s[0] == '-';
        value = huge ? HUGE_VAL : 0.0;
        return negative ? -value : value;
    }
    return value;
}

} // namespace core
