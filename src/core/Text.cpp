/*
 * Cleans and compares UTF-8 text and converts between text and numbers. IsBlank, WithoutBlanks and
 * ToValidUtf8 rely on FirstCharacter, which decodes one character and its size; a bad byte comes
 * back as kInvalid with size 1, so a walk always moves on and tries again at the next byte. The
 * case functions change ASCII letters alone. The number readers share Parse, which takes the whole
 * text or nothing.
 */
#include "core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tolmira {
namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;

struct Character {
    char32_t Code;
    std::size_t Size;
};

// The first character of a text that is not empty; one invalid byte counts as a character.
Character FirstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return {lead, 1};
    const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < size) return {kInvalid, 1};
    // The mask keeps the lead byte's share of the code: for 0xE2, of size 3, it is 0x0F and leaves
    // 2.
    char32_t code = lead & (0x7FU >> size);
    for (std::size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {kInvalid, 1};
        code = code << 6 | (next & 0x3FU);
    }
    // Indexed by size: the least code that needs so many bytes. It refuses overlong forms, such as
    // E0 80 80, which decodes to 0 and not to 0x800 or more.
    constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[size] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {kInvalid, 1};
    return {code, size};
}

bool IsWhiteSpace(char32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // from_chars reads a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // fails, where it would otherwise pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over, as in "12a", is a failure. from_chars also reads "inf" and "nan" as doubles,
    // hence the last test.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

bool IsBlank(std::string_view text) {
    while (!text.empty()) {
        const Character c = FirstCharacter(text);
        if (!IsWhiteSpace(c.Code)) return false;
        text.remove_prefix(c.Size);
    }
    return true;
}

bool IsAllDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string WithoutBlanks(std::string_view text) {
    std::string result(text.size(), '\0');
    char* end = result.data();
    for (const char *at = text.data(), *last = at + text.size(); at != last;) {
        // A large save is megabytes of ASCII, hence the branch-free path for it.
        if (static_cast<unsigned char>(*at) < 0x7F) {
            *end = *at;
            end += *at++ > ' ' ? 1 : 0;
            continue;
        }
        const Character c = FirstCharacter({at, last});
        // An invalid byte is neither white space nor control, so it is copied as it stands.
        if (!IsWhiteSpace(c.Code) && !IsControl(c.Code)) end = std::copy_n(at, c.Size, end);
        at += c.Size;
    }
    result.resize(static_cast<std::size_t>(end - result.data()));
    return result;
}

std::string ToValidUtf8(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const Character c = FirstCharacter(text);
        result += c.Code == kInvalid ? "\uFFFD" : text.substr(0, c.Size);
        text.remove_prefix(c.Size);
    }
    return result;
}

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerAscii);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match, so inserted text is not searched again. An empty
    // `from` would match at 0 forever; it changes nothing instead.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    return Parse<double>(text);
}

std::string PlainNumber(double value) {
    // Negative zero equals 0 too, and so does not come out as "-0".
    return value == 0 ? "0" : fmt::format("{:.15G}", value);
}

// Lets to_chars do the rounding and reads its text back: 1234.5 with a count of 3 gives
// "1.23e+03", hence Digits 123 and Exponent 3 - 2 = 1.
DecimalDigits SignificantDigits(double value, int count) {
    std::array<char, 32> text{};
    const char* end =
        std::to_chars(text.begin(), text.end(), std::abs(value), std::chars_format::scientific, count - 1)
            .ptr;
    DecimalDigits result{};
    const char* at = text.data();
    for (; at != end && *at != 'e'; ++at) {
        if (*at != '.') result.Digits = result.Digits * 10 + static_cast<unsigned>(*at - '0');
    }
    // Skips the 'e' and a plus, which from_chars would refuse; a minus is left for it to read.
    if (at != end) std::from_chars(at + (at[1] == '+' ? 2 : 1), end, result.Exponent);
    result.Exponent -= count - 1;
    return result;
}

}  // namespace tolmira
