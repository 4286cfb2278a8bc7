/*
 * Does decimal arithmetic that truncates to a chosen number of digits. The public operations work
 * out that number, pick 128-bit integers when 18 digits suffice and Boost's unbounded ones
 * otherwise, and hand over to DigitArithmetic, whose results are put together by Make. Two rules
 * hold throughout: length_ is the exact digit count of D, and long_ is set only above 18 digits,
 * when mantissa_ keeps nothing but the sign. The long digits are shared between copies and never
 * changed.
 */
#include "core/BigValue.h"

#include <algorithm>
#include <array>
#include <bit>
#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "core/Text.h"

namespace tolmira {
namespace {

// Both integer types hold magnitudes only. A product or scaled dividend of two short values fits `Short`.
using Short = unsigned __int128;
using Long =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

// Any 18 digits fit a signed 64-bit mantissa, and a product of two such values stays below 10^36,
// well within 128 bits.
constexpr int kShortDigits = 18;
// Bounds the digits that an exponent alone can call for (a zero's precision, the ceiling of 1E-99999999).
constexpr int kMaxImpliedDigits = 1000;

// 10^0 to 10^38, the last power of ten that 128 bits can hold.
constexpr auto kPowersOfTen = [] {
    std::array<Short, 39> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// For Short the power must lie between 0 and 38, the range of the table. The callers keep to it by
// going to Long above 18 digits.
template <class Integer>
Integer PowerOfTen(std::int64_t power) {
    if constexpr (std::is_same_v<Integer, Short>) {
        return kPowersOfTen[static_cast<std::size_t>(power)];
    } else {
        return pow(Long(10), static_cast<unsigned>(power));
    }
}

int CountDigits(Short magnitude) {
    const auto high = static_cast<std::uint64_t>(magnitude >> 64);
    const auto bits =
        high ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(magnitude));
    // The estimate is the digit count or one less, and the comparison settles which. 999 and 1000
    // both have 10 bits and an estimate of 3; only 1000 reaches 10^3, so it gets 4. Zero would
    // come out as 0 and is raised to 1.
    const std::size_t estimate = bits * 1233 >> 12;  // 1233 / 4096 is just below log10(2)
    return std::max(1, static_cast<int>(estimate) + (magnitude >= kPowersOfTen[estimate] ? 1 : 0));
}

int CountDigits(const Long& magnitude) {
    // Zero has no highest bit for msb to find.
    if (magnitude == 0) return 1;
    // The factor is just below log10(2), so the guess is never too high and the loop only has to
    // count up. For 1000 the top bit is 9, the guess 3, and one step makes it 4.
    int digits = static_cast<int>(static_cast<double>(msb(magnitude)) * 0.30102999566) + 1;
    for (Long bound = PowerOfTen<Long>(digits); magnitude >= bound; bound *= 10) ++digits;
    return digits;
}

// `magnitude` × 10^places, truncated.
template <class Integer>
Integer Shift(const Integer& magnitude, std::int64_t places) {
    return places >= 0 ? magnitude * PowerOfTen<Integer>(places) : magnitude / PowerOfTen<Integer>(-places);
}

}  // namespace

struct BigValue::LongDigits {
    Long Magnitude;
};

// The arithmetic, written once for both integer types.
template <class Integer>
struct DigitArithmetic {
    // The Short version does not look at long_, so it must only get values of up to 18 digits. For
    // a longer one it would return the 1 of the sign.
    static Integer Magnitude(const BigValue& x) {
        if constexpr (std::is_same_v<Integer, Long>) {
            if (x.long_) return x.long_->Magnitude;
        }
        return Integer(static_cast<std::uint64_t>(std::abs(x.mantissa_)));
    }

    // The magnitude that `x` has when written with the given exponent.
    static Integer MagnitudeAt(const BigValue& x, std::int64_t exponent) {
        const std::int64_t places = x.exponent_ - exponent;
        // Once every digit falls below the exponent the answer is 0, and no power is computed.
        // This keeps a huge gap between exponents cheap and the table index in range. 123 is 1 at
        // exponent 2 and 0 at exponent 3.
        return -places >= x.length_ ? Integer(0) : Shift(Magnitude(x), places);
    }

    // `length` must be the digit count of `magnitude`, as it alone decides where the digits are
    // stored. The exponent arrives in 64 bits, so that sums of exponents can be checked here
    // before they are narrowed.
    static BigValue Make(int sign, const Integer& magnitude, std::int64_t exponent, int length) {
        if (!std::in_range<std::int32_t>(exponent)) throw std::overflow_error("number out of range");
        BigValue result;
        result.exponent_ = static_cast<std::int32_t>(exponent);
        result.length_ = length;
        if (length <= kShortDigits) {
            result.mantissa_ = sign * static_cast<std::int64_t>(magnitude);
        } else {
            result.mantissa_ = sign;
            result.long_ = std::make_shared<BigValue::LongDigits>(BigValue::LongDigits{Long(magnitude)});
        }
        return result;
    }

    static BigValue Make(int sign, const Integer& magnitude, std::int64_t exponent) {
        return Make(sign, magnitude, exponent, CountDigits(magnitude));
    }

    static BigValue Trimmed(int sign, const Integer& magnitude, std::int64_t exponent, int digits) {
        // A zero has no digits to show its precision, so its exponent carries it: for 3 digits it
        // is -2, from which Precision gets 3 back.
        if (magnitude == 0) return Make(0, magnitude, 1 - digits, 1);
        // Places are negative when digits are dropped: 12345 at 3 digits is 123 × 10^2, and 7 is
        // 700 × 10^-2.
        const int places = digits - CountDigits(magnitude);
        return Make(sign, Shift(magnitude, places), exponent - places, digits);
    }

    static BigValue Trim(const BigValue& x, int digits) {
        return Trimmed(x.Sign(), Magnitude(x), x.exponent_, digits);
    }

    // The power of ten just above the leading digit.
    static std::int64_t Order(const BigValue& x) { return std::int64_t{x.exponent_} + x.length_; }

    static BigValue Add(const BigValue& a, const BigValue& b, int digits) {
        // A zero's exponent tells only its precision, so it must not take part in choosing the
        // common exponent below.
        if (a.Sign() == 0) return Trim(b, digits);
        if (b.Sign() == 0) return Trim(a, digits);
        // Lines both up so that the larger has `digits` digits, and cuts what lies below. 123 +
        // 4.56 at 3 digits is 123 + 4 = 127. A carry is trimmed again: 999 + 2 gives 100 × 10^1.
        const std::int64_t exponent = std::max(Order(a), Order(b)) - digits;
        const Integer x = MagnitudeAt(a, exponent);
        const Integer y = MagnitudeAt(b, exponent);
        if (a.Sign() == b.Sign()) return Trimmed(a.Sign(), x + y, exponent, digits);
        // Magnitudes are unsigned, so the smaller is taken from the larger, whose sign wins. Equal
        // ones give a zero, which Trimmed handles.
        return x >= y ? Trimmed(a.Sign(), x - y, exponent, digits)
                      : Trimmed(b.Sign(), y - x, exponent, digits);
    }

    static BigValue Multiply(const BigValue& a, const BigValue& b, int digits) {
        return Trimmed(a.Sign() * b.Sign(), Magnitude(a) * Magnitude(b),
                       std::int64_t{a.exponent_} + b.exponent_, digits);
    }

    static BigValue Divide(const BigValue& a, const BigValue& b, int digits) {
        // Scaling the dividend first keeps the quotient of a nonzero dividend at 1 or more, as the
        // divisor has at most `digits` digits. 10 / 4 at 2 digits is 1000 / 4 = 250 at exponent
        // -2, trimmed to 25 × 10^-1.
        return Trimmed(a.Sign() * b.Sign(), Shift(Magnitude(a), digits) / Magnitude(b),
                       std::int64_t{a.exponent_} - digits - b.exponent_, digits);
    }

    static std::weak_ordering CompareMagnitudes(const BigValue& a, const BigValue& b) {
        // Neither value may be zero here. With equal orders the exponents differ only as much as
        // the lengths, so the shift below stays short: 1 × 10^3 and 1000 are both compared as
        // 1000.
        if (Order(a) != Order(b)) return Order(a) <=> Order(b);
        const int exponent = std::min(a.exponent_, b.exponent_);
        const Integer x = MagnitudeAt(a, exponent);
        const Integer y = MagnitudeAt(b, exponent);
        if (x == y) return std::weak_ordering::equivalent;
        return x < y ? std::weak_ordering::less : std::weak_ordering::greater;
    }

    static BigValue ToWhole(const BigValue& x, int direction, int decimals) {
        Integer whole = MagnitudeAt(x, 0);
        // A nonzero whole part means that `decimals` was not capped, so padding it gives the
        // magnitude of `x` exactly when there is no fraction.
        if (whole != 0 && Shift(whole, decimals) == Magnitude(x)) return x;
        // The cut went toward zero, so a step away from it is due only when the sign matches the
        // direction. The floor of -2.5 becomes -3.0, its ceiling stays at -2.0.
        if (x.Sign() == direction) ++whole;
        return Make(x.Sign(), Shift(whole, decimals), -decimals);
    }
};

namespace {

using ShortMath = DigitArithmetic<Short>;
using LongMath = DigitArithmetic<Long>;

// The digits of the "%.<significant>g" text of `value`.
BigValue FromFloatingPoint(double value, int significant) {
    if (!std::isfinite(value)) throw std::domain_error("not a finite number");
    // An integer below 1e9 has at most nine digits, which even the precision of a float writes in
    // full, so formatting can be skipped.
    if (std::abs(value) < 1e9 && value == std::trunc(value)) return static_cast<std::int64_t>(value);
    // Trailing zeros go, but an integer written in full keeps its own. 25000 at exponent -4 ends
    // as 25 at -1, while 1200000000 with extra zeros behind the point stops at exponent 0.
    auto [digits, exponent] = SignificantDigits(value, significant);
    // Within its precision "%g" writes an integer in full, trailing zeros included.
    const bool writtenInFull = exponent <= 0;
    // NOLINTNEXTLINE(bugprone-infinite-loop): the check does not see structured bindings change.
    while (digits % 10 == 0 && !(writtenInFull && exponent == 0)) {
        digits /= 10;
        ++exponent;
    }
    return ShortMath::Make(value < 0 ? -1 : 1, digits, exponent);
}

}  // namespace

BigValue::BigValue(std::int64_t value) {
    // Negating as unsigned also works for the lowest 64-bit value, whose magnitude has no signed
    // counterpart. Its 19 digits go to long_.
    const auto bits = static_cast<std::uint64_t>(value);
    *this = ShortMath::Make(value < 0 ? -1 : 1, value < 0 ? 0 - bits : bits, 0);
}

BigValue::BigValue(double value) : BigValue(FromFloatingPoint(value, 17)) {}

BigValue::BigValue(float value) : BigValue(FromFloatingPoint(value, 9)) {}

std::optional<BigValue> BigValue::FromDigits(std::string_view digits, int exponent) {
    const int sign = digits.starts_with('-') ? -1 : 1;
    if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
    if (!IsAllDigits(digits)) return std::nullopt;
    // Leading zeros would spoil the digit count. The last digit always stays, so "007" becomes "7"
    // and "000" becomes "0".
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    const auto length = static_cast<int>(digits.size());
    if (length > kShortDigits) return LongMath::Make(sign, Long(std::string(digits)), exponent, length);
    std::uint64_t magnitude = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    return ShortMath::Make(sign, magnitude, exponent, length);
}

BigValue BigValue::Parse(std::string_view text) {
    const std::size_t marker = text.find_first_of("eE");
    // No marker means exponent 0. An exponent that cannot be read leaves this empty and leads to
    // the throw at the end.
    const std::optional<int> written = marker == text.npos ? 0 : ParseInt(text.substr(marker + 1));
    std::string digits(text.substr(0, marker));
    std::int64_t exponent = written.value_or(0);
    if (const std::size_t point = digits.find('.'); point != digits.npos) {
        digits.erase(point, 1);
        // Every digit behind the point lowers the exponent by one: "-12.50" becomes -1250 at
        // exponent -2.
        exponent -= static_cast<std::int64_t>(digits.size() - point);
    }
    if (written && std::in_range<int>(exponent)) {
        if (auto value = FromDigits(digits, static_cast<int>(exponent))) return *value;
    }
    throw std::invalid_argument("not a number: " + std::string(text));
}

std::string BigValue::Digits() const {
    if (!long_) return std::to_string(mantissa_);
    return (Sign() < 0 ? "-" : "") + long_->Magnitude.str();
}

int BigValue::Precision() const {
    if (mantissa_ != 0) return length_;
    // Exponent -2 counts 3 digits, any exponent from 0 up counts 1, and the count stops at 1000.
    return 1 - std::clamp(exponent_, 1 - kMaxImpliedDigits, 0);
}

BigValue BigValue::Trim(int digits) const {
    if (digits < 1) throw std::invalid_argument("a number needs at least one digit");
    // Both the digits held and the digits wanted must fit the short type.
    return std::max(digits, length_) <= kShortDigits ? ShortMath::Trim(*this, digits)
                                                     : LongMath::Trim(*this, digits);
}

BigValue BigValue::Pow(int power) const {
    const BigValue one = BigValue(1).Trim(Precision());
    BigValue result = one;
    BigValue square = *this;
    // Widened first, since the lowest int has no positive counterpart. For power 5 the bits 101
    // multiply x by x^4.
    for (std::int64_t bits = std::abs(std::int64_t{power}); bits != 0; bits >>= 1) {
        if (bits & 1) result *= square;
        // The last square would go unused and could still throw for its exponent.
        if (bits > 1) square *= square;
    }
    return power < 0 ? one / result : result;
}

BigValue BigValue::ToWhole(int direction) const {
    if (exponent_ >= 0 || Sign() == 0) return *this;
    // As many decimals as the exponent asks for, up to 1000 or the length if that is greater. The
    // ceiling of 1E-99999999 is thus a 1 with 1000 zeros behind the point.
    const int decimals = -std::max(exponent_, -std::max(length_, kMaxImpliedDigits));
    return std::max(decimals, length_) <= kShortDigits ? ShortMath::ToWhole(*this, direction, decimals)
                                                       : LongMath::ToWhole(*this, direction, decimals);
}

double BigValue::ToDouble() const {
    // Both factors are exact doubles here, so one rounding gives the nearest result.
    if (length_ <= 15 && exponent_ >= -22 && exponent_ <= 22) {
        const auto scale = static_cast<double>(PowerOfTen<Short>(std::abs(exponent_)));
        return exponent_ < 0 ? static_cast<double>(mantissa_) / scale
                             : static_cast<double>(mantissa_) * scale;
    }
    const std::string text = Digits() + 'e' + std::to_string(exponent_);
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{}) return value;
    // from_chars reports too large and too small alike, and the order tells them apart: 1E500
    // gives infinity, 1E-500 gives 0.
    return ShortMath::Order(*this) > 0 ? Sign() * std::numeric_limits<double>::infinity() : 0.0;
}

BigValue BigValue::operator-() const {
    BigValue result = *this;
    // The mantissa carries the sign in both forms, so long digits stay shared.
    result.mantissa_ = -mantissa_;
    return result;
}

BigValue operator+(const BigValue& a, const BigValue& b) {
    const int digits = std::max(a.Precision(), b.Precision());
    // Precision is never below the stored length, so neither operand has long digits when the
    // short type is chosen.
    return digits <= kShortDigits ? ShortMath::Add(a, b, digits) : LongMath::Add(a, b, digits);
}

BigValue operator*(const BigValue& a, const BigValue& b) {
    const int digits = std::max(a.Precision(), b.Precision());
    return digits <= kShortDigits ? ShortMath::Multiply(a, b, digits) : LongMath::Multiply(a, b, digits);
}

BigValue operator/(const BigValue& a, const BigValue& b) {
    if (b.Sign() == 0) throw std::domain_error("division by zero");
    const int digits = std::max(a.Precision(), b.Precision());
    return digits <= kShortDigits ? ShortMath::Divide(a, b, digits) : LongMath::Divide(a, b, digits);
}

std::weak_ordering operator<=>(const BigValue& a, const BigValue& b) {
    // Two zeros are equal whatever their exponents.
    if (a.Sign() != b.Sign() || a.Sign() == 0) return a.Sign() <=> b.Sign();
    const auto order =
        a.long_ || b.long_ ? LongMath::CompareMagnitudes(a, b) : ShortMath::CompareMagnitudes(a, b);
    // Of two negative numbers the one with the larger magnitude is the smaller.
    return a.Sign() > 0 ? order : 0 <=> order;  // NOLINT(modernize-use-nullptr): this 0 is no pointer
}

}  // namespace tolmira
