// Dollars kept as a whole number of cents, so no sum of bets and wins ever drifts.
// Single-precision dollars lose a cent within a few hundred spins at 5 and 10 cent
// coins, because 0.05 and 0.10 have no exact binary value; whole cents add exactly.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace engine {

class Money {
  public:
    constexpr Money() = default;
    // Dollars rounded to the nearest cent (halves away from zero). Not explicit, so
    // whole and literal amounts read naturally: `m.Credits = 1000`, `m.Wager > 0`.
    constexpr Money(double dollars) : cents_(round(dollars * 100)) {}

    static constexpr Money fromCents(std::int64_t cents) {
        Money m;
        m.cents_ = cents;
        return m;
    }

    constexpr std::int64_t cents() const { return cents_; }
    // For number pictures and ratios: the double nearest to the exact amount.
    constexpr double dollars() const { return double(cents_) / 100; }

    constexpr Money operator-() const { return fromCents(-cents_); }
    constexpr Money& operator+=(Money other) {
        cents_ = held(cents_ + other.cents_);
        return *this;
    }
    constexpr Money& operator-=(Money other) {
        cents_ = held(cents_ - other.cents_);
        return *this;
    }
    friend constexpr Money operator+(Money a, Money b) { return a += b; }
    friend constexpr Money operator-(Money a, Money b) { return a -= b; }
    // Coins, lines and pays are whole numbers: these products are exact.
    friend constexpr Money operator*(Money a, std::int64_t n) {
        std::int64_t product = 0;
        if (__builtin_mul_overflow(a.cents_, n, &product))
            return fromCents((a.cents_ < 0) != (n < 0) ? -kLimit : kLimit);
        return fromCents(held(product));
    }
    friend constexpr Money operator*(std::int64_t n, Money a) { return a * n; }

    // Written out: Qt's moc cannot parse the standard <compare> header.
    friend constexpr bool operator==(Money a, Money b) { return a.cents_ == b.cents_; }
    friend constexpr bool operator!=(Money a, Money b) { return a.cents_ != b.cents_; }
    friend constexpr bool operator<(Money a, Money b) { return a.cents_ < b.cents_; }
    friend constexpr bool operator<=(Money a, Money b) { return a.cents_ <= b.cents_; }
    friend constexpr bool operator>(Money a, Money b) { return a.cents_ > b.cents_; }
    friend constexpr bool operator>=(Money a, Money b) { return a.cents_ >= b.cents_; }

  private:
    // Amounts far beyond any readout or file field (46 won doubles in the card game
    // reach 3.5e18 cents) are held at the limit instead of overflowing, and a value
    // that is not a number reads as nothing. Two held amounts always add in range.
    static constexpr std::int64_t kLimit = 4'000'000'000'000'000'000;
    static constexpr std::int64_t held(std::int64_t cents) {
        return cents > kLimit ? kLimit : cents < -kLimit ? -kLimit : cents;
    }
    static constexpr std::int64_t round(double cents) {
        if (!(cents == cents))
            return 0;
        if (cents >= double(kLimit))
            return kLimit;
        if (cents <= -double(kLimit))
            return -kLimit;
        return std::int64_t(cents < 0 ? cents - 0.5 : cents + 0.5);
    }
    std::int64_t cents_ = 0;
};

// How many times `unit` goes into `amount`, rounded to the nearest whole number
// (halves to even, as every conversion to a whole number here); 0 for a zero unit.
std::int64_t wholeUnits(Money amount, Money unit);

// "$1,018.30": for test failure messages and logs.
std::ostream& operator<<(std::ostream& out, Money money);

} // namespace engine
