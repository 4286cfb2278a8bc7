#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// Reads JSON text and tells a handler what it holds, in order, so that a reader can fill its records without
// building a tree. The text must be strict JSON in UTF-8, with an optional byte-order mark: anything else, a
// number beyond a double's range included, ends the scan with the handler's `Invalid(position)`, which must
// throw. The handler's other calls may throw too.
//
// Saves are megabytes of short texts, so a text is copied in runs rather than a byte at a time. Nesting costs
// one byte of memory a level, and no stack.
namespace tolmira {

template <class Handler>
class JsonScanner {
public:
    JsonScanner(std::string_view text, Handler& handler) : text_(text), handler_(handler) {}

    void Run() {
        if (text_.starts_with('\xEF') && !text_.starts_with("\xEF\xBB\xBF")) Invalid();
        if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
        std::vector<char> open;  // '{' or '[' for each level
        SkipBlanks();
        for (;;) {
            // At the start of a value.
            const char first = Peek();
            if (first == '{' || first == '[') {
                ++at_;
                SkipBlanks();
                const char end = first == '{' ? '}' : ']';
                first == '{' ? handler_.StartObject() : handler_.StartList();
                if (Peek() != end) {
                    open.push_back(first);
                    if (first == '{') Key();
                    continue;
                }
                ++at_;
                first == '{' ? handler_.EndObject() : handler_.EndList();
            } else {
                Scalar(first);
            }
            // After a value: a comma, or the end of one level or more.
            for (;;) {
                SkipBlanks();
                if (open.empty()) {
                    if (at_ != text_.size()) Invalid();
                    return;
                }
                const char next = Peek();
                const bool isObject = open.back() == '{';
                if (next == ',') {
                    ++at_;
                    SkipBlanks();
                    if (isObject) Key();
                    break;
                }
                if (next != (isObject ? '}' : ']')) Invalid();
                ++at_;
                open.pop_back();
                isObject ? handler_.EndObject() : handler_.EndList();
            }
        }
    }

private:
    static bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    [[noreturn]] void Invalid() const { handler_.Invalid(at_); }

    // The next byte, or NUL at the end, which no valid text has there.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    void SkipBlanks() {
        while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    }

    void Expect(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) Invalid();
        at_ += word.size();
    }

    // A member's name and its colon, up to its value.
    void Key() {
        if (Peek() != '"') Invalid();
        Text();
        handler_.Key(buffer_);
        SkipBlanks();
        Expect(":");
        SkipBlanks();
    }

    void Scalar(char first) {
        if (first == '"') {
            Text();
            handler_.Text(buffer_);
        } else if (first == 't' || first == 'f') {
            Expect(first == 't' ? "true" : "false");
            handler_.Boolean(first == 't');
        } else if (first == 'n') {
            Expect("null");
            handler_.Null();
        } else {
            Number();
        }
    }

    void Number() {
        const std::size_t start = at_;
        if (Peek() == '-') ++at_;
        if (Peek() == '0') {
            ++at_;
        } else {
            Digits();
        }
        bool isInteger = true;
        if (Peek() == '.') {
            ++at_;
            Digits();
            isInteger = false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at_;
            if (Peek() == '+' || Peek() == '-') ++at_;
            Digits();
            isInteger = false;
        }
        const char* begin = text_.data() + start;
        const char* end = text_.data() + at_;
        double value = 0;
        if (std::from_chars(begin, end, value).ec != std::errc()) {
            // Out of range: a value too small is as good as zero, one too large is no number.
            value = std::strtod(std::string(begin, end).c_str(), nullptr);
            if (!std::isfinite(value)) Invalid();
        }
        // Minus zero is an integer zero, which has no sign.
        handler_.Number(isInteger && value == 0 ? 0.0 : value);
    }

    void Digits() {
        if (!IsDigit(Peek())) Invalid();
        while (IsDigit(Peek())) ++at_;
    }

    // A text in quotes, unescaped into `buffer_`.
    void Text() {
        buffer_.clear();
        ++at_;
        for (;;) {
            const std::size_t run = at_;
            while (at_ < text_.size() && IsPlain(static_cast<unsigned char>(text_[at_]))) ++at_;
            buffer_.append(text_, run, at_ - run);
            if (at_ == text_.size()) Invalid();
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return;
            }
            if (c == '\\') {
                Escape();
            } else if (c >= 0x80) {
                Character();
            } else {
                Invalid();  // a control character
            }
        }
    }

    static bool IsPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

    void Escape() {
        ++at_;
        const char c = Peek();
        ++at_;
        switch (c) {
            case '"': buffer_ += '"'; return;
            case '\\': buffer_ += '\\'; return;
            case '/': buffer_ += '/'; return;
            case 'b': buffer_ += '\b'; return;
            case 'f': buffer_ += '\f'; return;
            case 'n': buffer_ += '\n'; return;
            case 'r': buffer_ += '\r'; return;
            case 't': buffer_ += '\t'; return;
            case 'u': break;
            default: Invalid();
        }
        std::uint32_t code = Hex();
        if (code >= 0xDC00 && code <= 0xDFFF) Invalid();
        if (code >= 0xD800 && code <= 0xDBFF) {
            // The first half of a pair, which the second must follow at once.
            Expect("\\u");
            const std::uint32_t low = Hex();
            if (low < 0xDC00 || low > 0xDFFF) Invalid();
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(code);
    }

    std::uint32_t Hex() {
        if (text_.size() - at_ < 4) Invalid();
        std::uint32_t code = 0;
        const char* begin = text_.data() + at_;
        if (std::from_chars(begin, begin + 4, code, 16).ptr != begin + 4) Invalid();
        at_ += 4;
        return code;
    }

    void AppendUtf8(std::uint32_t code) {
        if (code < 0x80) {
            buffer_ += static_cast<char>(code);
        } else if (code < 0x800) {
            buffer_ += static_cast<char>(0xC0 | (code >> 6));
            buffer_ += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            buffer_ += static_cast<char>(0xE0 | (code >> 12));
            buffer_ += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            buffer_ += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            buffer_ += static_cast<char>(0xF0 | (code >> 18));
            buffer_ += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            buffer_ += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            buffer_ += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // One character of two to four bytes, which must be well formed: no overlong form, surrogate or code
    // beyond U+10FFFF.
    void Character() {
        const auto lead = static_cast<unsigned char>(text_[at_]);
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            Invalid();
        }
        if (text_.size() - at_ < static_cast<std::size_t>(length)) Invalid();
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text_[at_ + i]);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) Invalid();
        }
        buffer_.append(text_, at_, length);
        at_ += length;
    }

    std::string_view text_;
    Handler& handler_;
    std::size_t at_ = 0;
    std::string buffer_;
};

}  // namespace tolmira
