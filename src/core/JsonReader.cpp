/*
 * Fills records from JSON as the scanner reports it, without building a tree. Key or the enclosing
 * list decides the slot of the next value, Take hands that slot out, and Store writes through it
 * if its type fits. Objects and lists that have a place go on the stack `open_`, which also
 * supplies the path in error messages. Those without one only raise a counter, and until it is
 * back at zero all events but the starts and ends are ignored.
 */
#include "core/JsonReader.h"

#include <cmath>
#include <limits>

#include "core/JsonScanner.h"

#include "core/Numbers.h"

namespace tolmira {
namespace {

// Far beyond what any record or table holds: reading longer digits takes time that grows with their count's
// square.
constexpr std::size_t kLongestDigits = 1000;

// The JSON form of a BigValue: an object whose two members are gathered here and converted when it
// ends.
struct StoredBigValue {
    std::string s_digits;
    int s_exponent = 0;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(s_digits);
        TOLMIRA_MEMBER(s_exponent);
    }
};

}  // namespace

// Receives what the scanner finds, and puts each value in its place.
class JsonReader::Parser {
public:
    Parser(Slot root, Names names) : next_(root), names_(names) {}

    void Null() {
        if (skipped_ != 0) return;
        // Null leaves a member as it was, but a list row or the root has no earlier value to keep,
        // so there it is an error. Take still comes first, so that the message counts the row.
        const bool isMember = !open_.empty() && !std::holds_alternative<ListSlot>(open_.back().Container);
        Take();
        if (!isMember) Mismatch("null");
    }

    void Boolean(bool value) {
        if (skipped_ != 0) return;
        const Slot slot = Take();
        if (!Store(slot, value)) Skip(slot, "a boolean");
    }

    void Number(double value) {
        if (skipped_ != 0) return;
        const Slot slot = Take();
        if (std::holds_alternative<int*>(slot)) {
            // The value must survive the conversion unchanged: 3.0 and 3e2 are accepted, 2.5 is
            // not.
            if (value != TruncateToInt(value)) Mismatch("a number that is not a 32-bit integer");
            Store(slot, TruncateToInt(value));
        } else if (std::holds_alternative<float*>(slot) &&
                   std::abs(value) <= std::numeric_limits<float>::max()) {
            Store(slot, static_cast<float>(value));
        } else if (!Store(slot, value)) {
            // Also reached by a number too large for a float member, such as 1e39, which is
            // refused rather than stored as infinity.
            Skip(slot, "a number");
        }
    }

    void Text(const std::string& value) {
        if (skipped_ != 0) return;
        const Slot slot = Take();
        if (std::holds_alternative<StoredDate*>(slot)) {
            const auto date = ParseDateTime(value);
            Store(slot, date ? StoredDate(*date) : StoredDate());
        } else if (!Store(slot, value)) {
            Skip(slot, "a text");
        }
    }

    void StartObject() {
        if (skipped_ != 0) return StartSkipped();
        Slot slot = Take();
        BigValue* number = nullptr;
        if (auto* const* target = std::get_if<BigValue*>(&slot)) {
            number = *target;
            // The members go to the scratch record, emptied first so that a member missing here
            // does not keep the last number's value. One scratch is enough, since its members are
            // a text and an integer and cannot hold another BigValue.
            slot = SlotOf(number_ = {});
        }
        if (!std::holds_alternative<RecordSlot>(slot)) return StartSkipping(slot, "an object");
        open_.push_back({slot, number});
    }

    void Key(const std::string& name) {
        if (skipped_ != 0) return;
        Open& object = open_.back();
        if (const auto* record = std::get_if<RecordSlot>(&object.Container)) {
            // An unknown name gives an empty slot, which makes the coming value be skipped.
            next_ = record->Member(record->Target, name, names_);
            object.Key = name;
        }
    }

    void EndObject() {
        if (skipped_ != 0) return EndSkipped();
        if (BigValue* target = open_.back().Number) {
            // Checked before the conversion, which is the slow step. Digits that FromDigits turns
            // down become a default BigValue, not an error.
            if (number_.s_digits.size() > kLongestDigits) {
                Fail("a number of over " + std::to_string(kLongestDigits) + " digits");
            }
            *target = BigValue::FromDigits(number_.s_digits, number_.s_exponent).value_or(BigValue());
        }
        open_.pop_back();
    }

    void StartList() {
        if (skipped_ != 0) return StartSkipped();
        const Slot slot = Take();
        const auto* list = std::get_if<ListSlot>(&slot);
        if (!list) return StartSkipping(slot, "a list");
        // Cleared at the opening bracket, so that "[]" empties the list too.
        list->Clear(list->Target);
        open_.push_back({.Container = slot});
    }

    void EndList() {
        if (skipped_ != 0) return EndSkipped();
        open_.pop_back();
    }

    [[noreturn]] void Invalid(std::size_t position) const {
        Fail("not valid JSON at byte " + std::to_string(position));
    }

private:
    struct Open {
        Slot Container;
        BigValue* Number = nullptr;  // set while `number_` collects its members
        std::string Key;
        std::size_t Count = 0;  // rows of a list
    };

    // What a skipped object or list holds is only counted, so that any depth of it costs no memory.
    void StartSkipping(const Slot& slot, const char* found) {
        Skip(slot, found);
        StartSkipped();
    }
    // Within a skipped value, [[1],2] takes the counter through 1, 2, 1 and 0; at 0 the events
    // count again.
    void StartSkipped() { ++skipped_; }
    void EndSkipped() { --skipped_; }

    Slot Take() {
        if (!open_.empty()) {
            Open& level = open_.back();
            if (const auto* list = std::get_if<ListSlot>(&level.Container)) {
                // Counted before the row is added: with a bound of 3, the fourth value fails and
                // the list stays at three rows. The returned slot points into the vector, and
                // holds because the next row is added only after this one is finished.
                if (++level.Count > list->MostRows) {
                    Fail("a list of over " + std::to_string(list->MostRows) + " rows");
                }
                return list->Append(list->Target);
            }
        }
        // Emptied on use, so that a slot serves one value only.
        return std::exchange(next_, {});
    }

    template <class T>
    static bool Store(const Slot& slot, const T& value) {
        // The slot must hold exactly a T*; nothing is converted here, so false means another type
        // or an empty slot.
        auto* const* target = std::get_if<T*>(&slot);
        if (target) **target = value;
        return target != nullptr;
    }

    // Returns only for an empty slot, whose value is unwanted; a slot of another type throws.
    bool Skip(const Slot& slot, const char* found) const {
        return std::holds_alternative<std::monostate>(slot) || Mismatch(found);
    }

    [[noreturn]] bool Mismatch(const char* found) const {
        Fail(std::string(found) + " does not belong here");
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        std::string where;
        for (const Open& level : open_) {
            // Count stays 0 in records, which therefore give their latest key. A wrong text can
            // read "Units, row 2, Level: a text does not belong here".
            const std::string step = level.Count > 0 ? "row " + std::to_string(level.Count) : level.Key;
            if (!step.empty()) where.append(where.empty() ? "" : ", ").append(step);
        }
        throw JsonError(where.empty() ? problem : where + ": " + problem);
    }

    std::vector<Open> open_;
    std::size_t skipped_ = 0;  // levels open in a skipped value
    Slot next_;
    Names names_;
    StoredBigValue number_;
};

void JsonReader::Parse(std::string_view text, Slot root, Names names) {
    // The root is the first slot taken, as no key or list comes before it.
    Parser parser(root, names);
    JsonScanner(text, parser).Run();
}

}  // namespace tolmira
