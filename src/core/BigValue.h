#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tolmira {

// A decimal number of arbitrary range: a signed digit string D and an exponent e, worth D × 10^e.
//
// The digits are the precision. A result keeps as many digits as the more precise operand and drops the
// rest, so 4 × 4 is 10. The game's curves are tuned to that truncation: it is a rule, not a defect. Balances,
// which must not lose small amounts, go through Money.h.
//
// Up to 18 digits live in a machine integer; only longer strings touch the heap. No operation's cost depends
// on the gap between exponents. Dividing by zero, making one from an infinity or NaN, and a result whose
// exponent passes 32 bits all throw.
class BigValue {
public:
    BigValue() = default;
    BigValue(int value) : BigValue(std::int64_t{value}) {}
    BigValue(std::int64_t value);
    BigValue(double value);          // the digits of its "%.17g" text
    explicit BigValue(float value);  // the digits of its "%.9g" text

    // Reads a decimal text such as "1E500" or "-12.50", keeping the digits written. Throws on anything else.
    static BigValue Parse(std::string_view text);
    // Exactly these digits (optionally signed) and this exponent; nothing when they are not an integer.
    static std::optional<BigValue> FromDigits(std::string_view digits, int exponent);

    std::string Digits() const;  // with a leading "-" when negative
    int Exponent() const { return exponent_; }
    // The number of digits. A zero with an exponent e below 1 counts 1 − e.
    int Precision() const;
    int Sign() const { return (mantissa_ > 0) - (mantissa_ < 0); }

    // Exactly `digits` digits: truncated toward zero, or padded with zeros.
    BigValue Trim(int digits) const;
    // The same value with at least `digits` digits.
    BigValue Widen(int digits) const { return Precision() < digits ? Trim(digits) : *this; }
    // Square-and-multiply; the result has this value's precision.
    BigValue Pow(int power) const;
    // Both keep the exponent: zeros take the place of the fraction.
    BigValue Floor() const { return ToWhole(-1); }
    BigValue Ceiling() const { return ToWhole(1); }
    // The nearest double; an infinity beyond its range.
    double ToDouble() const;

    BigValue operator-() const;
    friend BigValue operator+(const BigValue& a, const BigValue& b);
    friend BigValue operator-(const BigValue& a, const BigValue& b) { return a + -b; }
    friend BigValue operator*(const BigValue& a, const BigValue& b);
    friend BigValue operator/(const BigValue& a, const BigValue& b);
    BigValue& operator+=(const BigValue& other) { return *this = *this + other; }
    BigValue& operator-=(const BigValue& other) { return *this = *this - other; }
    BigValue& operator*=(const BigValue& other) { return *this = *this * other; }
    BigValue& operator/=(const BigValue& other) { return *this = *this / other; }

    // Comparisons are exact, and blind to precision.
    friend std::weak_ordering operator<=>(const BigValue& a, const BigValue& b);
    friend bool operator==(const BigValue& a, const BigValue& b) { return std::is_eq(a <=> b); }

private:
    struct LongDigits;
    template <class Integer>
    friend struct DigitArithmetic;

    BigValue ToWhole(int direction) const;

    std::int64_t mantissa_ = 0;  // D, or only its sign when `long_` holds it
    std::int32_t exponent_ = 0;
    std::int32_t length_ = 1;  // digits of D
    std::shared_ptr<const LongDigits> long_;
};

}  // namespace tolmira
