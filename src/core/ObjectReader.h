#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigValue.h"
#include "core/ObjectStream.h"
#include "core/Record.h"

namespace tolmira {

// Reads a binary object stream into records, matching members by name.
//
// A member that is absent or null keeps its default; unknown members and null elements are skipped. A list
// longer than the bound that its record's `Members` name for it is refused, as JsonReader refuses it. The
// walk follows the records' types, so a cycle cannot prolong it. A shared object is copied to each place
// that names it, within an allowance that is proportional to the input's size.
class ObjectReader {
public:
    // Throws ObjectStreamError, also when the root is not of that class.
    template <Record T>
    static T Read(std::string_view bytes, std::string_view rootClass) {
        const ObjectStream stream(bytes);
        ObjectReader reader(bytes.size());
        if (reader.InstanceOf(stream.Root()).Type->Name != rootClass)
            throw ObjectStreamError("the root object is not a " + std::string(rootClass));
        T record;
        reader.Fill(record, stream.Root());
        return record;
    }

private:
    using Value = ObjectStream::Value;

    explicit ObjectReader(std::size_t inputSize);

    void Fill(bool& target, const Value& value) const;
    void Fill(int& target, const Value& value) const;
    void Fill(double& target, const Value& value) const;
    void Fill(BigValue& target, const Value& value) const;
    void Fill(StoredDate& target, const Value& value) const;
    void Fill(std::string& target, const Value& value);

    template <class T>
    void Fill(std::vector<T>& list, const Value& value, MostRows most = kAnyRows) {
        list.clear();
        const std::span<const ObjectStream::Entry> elements = ElementsOf(value);
        if (elements.size() > most.Count) TooLong(most);
        for (const ObjectStream::Entry& element : elements) {
            Spend(sizeof(T));
            Fill(list.emplace_back(), element.Content);
        }
    }

    template <Record T>
    void Fill(T& record, const Value& value) {
        const ObjectStream::Object& object = InstanceOf(value);
        for (const ObjectStream::Entry& entry : object.Entries) {
            const std::string_view key = object.Type->MemberNames[entry.Index];
            T::Members(record, [&](std::string_view name, auto& member, auto... bound) {
                // Only the text form of a date has the underscore.
                if (name.substr(name.starts_with('_') ? 1 : 0) != key) return;
                member_ = key;
                this->Fill(member, entry.Content, bound...);
            });
        }
    }

    const ObjectStream::Object& InstanceOf(const Value& value);
    // Of an array, or of a list, which is an array and the count of its elements in use.
    std::span<const ObjectStream::Entry> ElementsOf(const Value& value);
    template <class T>
    T Expect(const Value& value) const;
    [[noreturn]] void Mismatch() const;
    [[noreturn]] void TooLong(MostRows most) const;
    void Spend(std::size_t amount);

    std::size_t allowance_;
    std::string_view member_ = "root";  // for messages
};

}  // namespace tolmira
