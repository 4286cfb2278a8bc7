/*
 * Turns doubles and BigValues into short texts by two separate routes. Doubles are rounded:
 * FormatNumberWithUnit divides by 10^4 until a unit fits and FixedText writes the rest, or
 * ScientificText takes over. BigValues are cut, not rounded, and BigText chooses between plain,
 * thousands-unit and exponent form.
 */
#include <fmt/core.h>

#include <array>
#include <cmath>

#include "core/Text.h"
#include "state/GameHelper.h"

namespace tolmira::GameHelper {
namespace {

// Entry n stands for 10^(4n). Exponent notation takes over from 10^52, before the last six are reached.
constexpr std::array kUnits{"",   "万", "亿", "兆", "京", "垓", "秭", "穰",   "沟",  "涧",
                            "正", "载", "极", "恒", "阿", "那", "不", "无量", "大数"};
constexpr int kUnitDigits = 4;
constexpr int kFirstPowerWithoutUnit = 52;
constexpr std::string_view kThousandsUnits = "kMGTPEZY";
constexpr int kPlainDigits = 8;
constexpr int kDoubleDigits = 15;

// Drops `count` digits, rounding half away from zero.
std::uint64_t RoundOff(std::uint64_t digits, int count) {
    // Just the last dropped digit decides the rounding: 12345 less 3 digits becomes 123, then (123
    // + 5) / 10 = 12. A count of 0 or less leaves the digits alone.
    for (; count > 1 && digits > 0; --count) digits /= 10;
    return count == 1 ? (digits + 5) / 10 : digits;
}

// The digits with a point before the last two, less trailing zeros and a leading "0".
std::string WithTwoDecimals(const std::string& hundredths) {
    // The padding makes room for the point: "5" becomes "05" and then ".05", while "100" ends as
    // "1". Zero hundredths end as an empty text.
    std::string text = hundredths.size() < 2 ? "0" + hundredths : hundredths;
    text.insert(text.size() - 2, ".");
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string FixedText(double number) {
    const DecimalDigits decimal = SignificantDigits(number, kDoubleDigits);
    // The surplus is how many digits lie below the hundredths. When it is negative the digits end
    // above them, and zeros fill the gap.
    const int surplus = -2 - decimal.Exponent;
    const std::string zeros(static_cast<std::size_t>(std::max(0, -surplus)), '0');
    const std::string text = WithTwoDecimals(std::to_string(RoundOff(decimal.Digits, surplus)) + zeros);
    return number < 0 && !text.empty() ? "-" + text : text;
}

std::string ScientificText(double number) {
    const DecimalDigits decimal = SignificantDigits(number, kDoubleDigits);
    const std::string digits = std::to_string(RoundOff(decimal.Digits, kDoubleDigits - 3));
    // Rounding to three digits can yield a fourth: 9.996E60 rounds to 1000, so the exponent rises
    // by one and the text is "1E+61".
    const int carry = digits.size() > 3 ? 1 : 0;
    return fmt::format("{}E{:+}", WithTwoDecimals(digits.substr(0, 3)),
                       decimal.Exponent + kDoubleDigits - 1 + carry);
}

// The digits, padded with zeros when they are too few, with a point after the first `whole` of them.
std::string WithPoint(std::string digits, std::int64_t whole) {
    const auto place = static_cast<std::size_t>(whole);
    if (digits.size() > place) return digits.insert(place, ".");
    digits.resize(place, '0');
    return digits;
}

std::string Grouped(std::string text) {
    // Works leftwards from the point, so an inserted comma does not shift the places still to
    // come: "1234567" becomes "1234,567", then "1,234,567".
    for (std::size_t place = std::min(text.find('.'), text.size()); place > 3;) text.insert(place -= 3, ",");
    return text;
}

std::int64_t LeadingPower(const BigValue& number) {
    // The power of ten of the first digit, 4 for 12345. The sum is 64-bit because the exponent
    // alone may be near the limit of an int.
    return std::int64_t{number.Exponent()} + number.Precision() - 1;
}

// `number` ÷ 10^shift with at most `maxDigits` significant digits, truncated.
std::string BigText(const BigValue& number, int maxDigits, std::int64_t shift = 0) {
    if (number.Sign() == 0) return "0";
    if (number.Sign() < 0) return "-" + BigText(-number, maxDigits, shift);

    std::string digits = number.Digits().substr(0, static_cast<std::size_t>(maxDigits));
    digits.erase(digits.find_last_not_of('0') + 1);
    const std::int64_t power = LeadingPower(number) - shift;
    // The power of ten of the last digit kept, once trailing zeros are gone.
    const std::int64_t exponent = power + 1 - std::ssize(digits);

    // Small fractions stay plain while they are short. With four digits allowed, 0.012 has
    // exponent -3 and stays, but 0.00012 has -5 and becomes "1.2e-4".
    const bool isCompact = power >= maxDigits || (power < 0 && 1 - exponent > maxDigits);
    if (!isCompact) {
        if (power >= 0) return Grouped(WithPoint(digits, power + 1));
        return "0." + std::string(static_cast<std::size_t>(-power - 1), '0') + digits;
    }
    if (power >= 3 && power / 3 <= std::ssize(kThousandsUnits)) {
        // With eight digits, 123456780 has power 8: the point goes after 8 % 3 + 1 = 3 digits and
        // the unit is entry 8 / 3 - 1 = 1, giving "123.45678M".
        return WithPoint(digits, power % 3 + 1) + kThousandsUnits[static_cast<std::size_t>(power / 3 - 1)];
    }
    return fmt::format("{}e{:+}", WithPoint(digits, 1), power);
}

}  // namespace

std::string FormatNumberWithUnit(double number) {
    if (number == 0) return "0";
    // Must precede the next test, which infinity would pass.
    if (!std::isfinite(number)) return PlainNumber(number);
    if (number >= 1e52) return ScientificText(number);
    std::size_t unit = 0;
    // 123456 is divided once, to 12.3456, and ends as "12.35万".
    for (; number >= 1e4; ++unit) number /= 1e4;
    return FixedText(number) + kUnits.at(unit);
}

std::string FormatNumberWithUnit(const BigValue& number) {
    const std::int64_t power = LeadingPower(number);
    if (number.Sign() <= 0 || power < kUnitDigits || power >= kFirstPowerWithoutUnit)
        return BigText(number, 4);
    const std::int64_t unit = power / kUnitDigits;
    // For 19999 the power is 4 and the unit 1, so the kept digits "199" become "1.99万".
    return BigText(number, 3, unit * kUnitDigits) + kUnits.at(static_cast<std::size_t>(unit));
}

std::string ToText(const BigValue& number) {
    return BigText(number, kPlainDigits);
}

}  // namespace tolmira::GameHelper
