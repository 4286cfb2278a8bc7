#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/BigValue.h"
#include "core/Record.h"

namespace tolmira {

// Writes records as JSON text, members in the order of their list. Whatever the values, the text is valid
// JSON that JsonReader reads back: numbers keep their exact value, and a BigValue its exact digits.
class JsonWriter {
public:
    enum class Layout { Compact, Indented };

    template <class T>
    static std::string Write(const T& value, Layout layout = Layout::Compact) {
        std::string text;
        Append(text, value, layout);
        return text;
    }

    template <class T>
    static void Append(std::string& text, const T& value, Layout layout) {
        JsonWriter(text, layout).Value(value);
    }

private:
    JsonWriter(std::string& text, Layout layout) : text_(text), indented_(layout == Layout::Indented) {}

    void Value(bool value);
    void Value(int value);
    void Value(double value);
    void Value(const std::string& value);
    void Value(const BigValue& value);
    void Value(const StoredDate& value);

    template <class T>
    void Value(const std::vector<T>& list) {
        Open('[');
        for (const T& element : list) {
            Separate();
            Value(element);
        }
        Close(']');
    }

    template <Record T>
    void Value(const T& record) {
        Open('{');
        T::Members(record, [this](std::string_view name, const auto& member, auto... /*bound*/) {
            this->Member(name, member);
        });
        Close('}');
    }

    template <class T>
    void Member(std::string_view name, const T& value) {
        Key(name);
        Value(value);
    }

    void Open(char bracket);
    void Close(char bracket);
    void Separate();
    void Key(std::string_view name);
    void BreakLine();

    std::string& text_;
    bool indented_;
    bool containerEmpty_ = true;
    std::size_t depth_ = 0;
};

}  // namespace tolmira
