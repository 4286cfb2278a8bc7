#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/BigValue.h"
#include "core/Record.h"
#include "core/Text.h"

namespace tolmira {

// The text is not JSON, or a value does not fit its member. The message says where: "row 3, Attack: ...".
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads JSON text straight into records, with no tree in between.
//
// A member that is absent or null keeps the value it had, a key that names no member is skipped, and a list
// replaces the list that was there, rows and all. A date that cannot be read gives no date. A skipped value
// costs no memory at any depth, a number of over 1000 digits is refused, and so is a list longer than the
// bound that its record's `Members` name for it (see Record.h).
class JsonReader {
public:
    enum class Names { Exact, IgnoreCase };

    // Throws JsonError, and then leaves `target` partly filled.
    template <class T>
    static void ReadInto(std::string_view text, T& target, Names names = Names::Exact) {
        Parse(text, SlotOf(target), names);
    }

    template <class T>
    static T Read(std::string_view text, Names names = Names::Exact) {
        T value{};
        ReadInto(text, value, names);
        return value;
    }

private:
    class Parser;
    struct RecordSlot;
    struct ListSlot;
    // Where the next value goes; `monostate` skips it.
    using Slot = std::variant<std::monostate, bool*, int*, float*, double*, std::string*, StoredDate*,
                              BigValue*, RecordSlot, ListSlot>;

    struct RecordSlot {
        void* Target;
        Slot (*Member)(void* target, std::string_view key, Names names);
    };

    struct ListSlot {
        void* Target;
        void (*Clear)(void* target);
        Slot (*Append)(void* target);
        std::size_t MostRows;
    };

    static void Parse(std::string_view text, Slot root, Names names);

    template <class T>
    static Slot SlotOf(T& value) {
        return &value;
    }

    // An optional member has a value once its key has been seen.
    template <class T>
    static Slot SlotOf(std::optional<T>& value) {
        return SlotOf(value ? *value : value.emplace());
    }

    // A list without a bound of its own, the root or a row of a list of lists, is as long as it comes.
    template <class T>
    static Slot SlotOf(std::vector<T>& list, MostRows most = kAnyRows) {
        return ListSlot{
            &list, [](void* target) { static_cast<std::vector<T>*>(target)->clear(); },
            [](void* target) { return SlotOf(static_cast<std::vector<T>*>(target)->emplace_back()); },
            most.Count};
    }

    template <Record T>
    static Slot SlotOf(T& record) {
        return RecordSlot{
            &record, [](void* target, std::string_view key, Names names) {
                Slot found;
                T::Members(*static_cast<T*>(target), [&](std::string_view name, auto& member, auto... bound) {
                    if (names == Names::Exact ? name == key : EqualsIgnoringCase(name, key)) {
                        found = SlotOf(member, bound...);
                    }
                });
                return found;
            }};
    }
};

}  // namespace tolmira
