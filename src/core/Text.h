#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Small operations on UTF-8 text and on the text of numbers. None depends on the locale.
namespace tolmira {

// True when the text is empty or holds only white space, Unicode's included.
bool IsBlank(std::string_view text);
// True for one or more ASCII digits and nothing else.
bool IsAllDigits(std::string_view text);
// The text without any control character, Unicode separator or white space.
std::string WithoutBlanks(std::string_view text);
// The text with every byte that is not part of a valid UTF-8 sequence replaced by U+FFFD.
std::string ToValidUtf8(std::string_view text);
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Both allow a sign and surrounding ASCII blanks, and give nothing for a value out of range or not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

// A number as the player reads it where no unit is wanted: at most 15 significant digits, no trailing zeros.
std::string PlainNumber(double value);

struct DecimalDigits {
    std::uint64_t Digits;
    int Exponent;
};

// The magnitude of a finite value as Digits × 10^Exponent, rounded to exactly `count` (1 to 17) digits.
DecimalDigits SignificantDigits(double value, int count);

}  // namespace tolmira
