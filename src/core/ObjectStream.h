#pragma once

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Clock.h"

namespace tolmira {

// The bytes are no object stream, or a value in it does not fit its member.
class ObjectStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The object graph of a binary object stream, the published format [MS-NRBF], as plain data.
//
// Class names are only text: nothing is looked up or run. Memory and time follow the input's size, whatever
// lengths, counts and nesting it claims. The graph may hold cycles, and its texts point into the bytes, which
// must outlive it. ObjectReader turns it into records.
class ObjectStream {
public:
    struct Object;
    // Every kind of number is a double. `monostate` is null.
    using Value = std::variant<std::monostate, bool, double, DateTime, std::string_view, const Object*>;

    struct Class {
        std::string_view Name;                      // without namespace or enclosing class
        std::vector<std::string_view> MemberNames;  // a property's backing field goes by the property's name
    };

    struct Entry {
        std::size_t Index;  // of the member or the element
        Value Content;
    };

    // An instance of a class, or an array. Nulls have no entry, as five bytes can stand for billions of them.
    struct Object {
        const Class* Type = nullptr;  // null for an array
        std::size_t Length = 0;
        std::vector<Entry> Entries;

        // Null when there is no such member.
        Value Member(std::string_view name) const;
    };

    // Throws ObjectStreamError. Whatever follows the stream's end record is ignored.
    explicit ObjectStream(std::string_view bytes);
    ObjectStream(const ObjectStream&) = delete;
    ObjectStream& operator=(const ObjectStream&) = delete;

    const Value& Root() const { return root_; }

private:
    class Parser;

    std::deque<Class> classes_;
    std::deque<Object> objects_;
    Value root_;
};

}  // namespace tolmira
