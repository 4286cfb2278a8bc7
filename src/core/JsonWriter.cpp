/*
 * Appends values to one string as JSON text. A container goes through Open, then Separate (or Key,
 * which calls it) before an item, then Close. Between these calls, containerEmpty_ tells whether a
 * comma and a line break are due.
 */
#include "core/JsonWriter.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "core/Numbers.h"
#include "core/Text.h"

namespace tolmira {
namespace {

template <class Number>
std::string_view AppendNumber(std::string& text, Number value) {
    // The shortest exact form of a double takes at most 24 characters, so std::to_chars has room
    // enough.
    std::array<char, 32> digits;
    const auto size =
        static_cast<std::size_t>(std::to_chars(digits.begin(), digits.end(), value).ptr - digits.data());
    text.append(digits.data(), size);
    // The view points into `text`, so it must be used before the next append.
    return std::string_view(text).substr(text.size() - size);
}

bool NeedsEscape(char c) {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' ';
}

}  // namespace

void JsonWriter::Value(bool value) {
    text_ += value ? "true" : "false";
}

void JsonWriter::Value(int value) {
    AppendNumber(text_, value);
}

// 5.0 comes out as "5" and gets ".0", which marks it as a double; 0.5 and 1e+30 stay as they are.
void JsonWriter::Value(double value) {
    // JSON has no infinity or NaN, and a save that cannot be read back would lose everything.
    if (AppendNumber(text_, ToFinite(value)).find_first_of(".e") == std::string_view::npos) text_ += ".0";
}

void JsonWriter::Value(const std::string& value) {
    text_ += '"';
    // Bytes with the top bit set need no escape, but must pass through ToValidUtf8.
    if (std::ranges::none_of(value, [](char c) { return NeedsEscape(c) || (c & 0x80) != 0; })) {
        text_ += value;
    } else {
        for (const char c : ToValidUtf8(value)) {
            if (!NeedsEscape(c)) {
                text_ += c;
            } else if (c == '"' || c == '\\') {
                text_ += {'\\', c};
            } else {
                text_ += fmt::format("\\u{:04x}", int{c});
            }
        }
    }
    text_ += '"';
}

void JsonWriter::Value(const BigValue& value) {
    Open('{');
    Member("s_digits", value.Digits());
    Member("s_exponent", value.Exponent());
    Close('}');
}

void JsonWriter::Value(const StoredDate& value) {
    Value(value.HasDate() ? FormatDateTime(value.Or({})) : std::string());
}

void JsonWriter::Open(char bracket) {
    text_ += bracket;
    ++depth_;
    containerEmpty_ = true;
}

void JsonWriter::Close(char bracket) {
    --depth_;
    // An empty container closes on its own line, as "[]", even when indented.
    if (!containerEmpty_) BreakLine();
    text_ += bracket;
    // The container just closed is itself an item of the one around it, so a comma is due before
    // the next.
    containerEmpty_ = false;
}

void JsonWriter::Separate() {
    if (!containerEmpty_) text_ += ',';
    containerEmpty_ = false;
    BreakLine();
}

void JsonWriter::Key(std::string_view name) {
    Separate();
    text_ += '"';
    // The name is written unescaped, so it must hold no quote, backslash or control character.
    text_.append(name).append(indented_ ? std::string_view("\": ") : "\":");
}

void JsonWriter::BreakLine() {
    if (!indented_) return;
    text_ += '\n';
    text_.append(depth_, '\t');
}

}  // namespace tolmira
