/*
 * Converts the values of a parsed stream into the members of records, and throws when a value does
 * not suit its member. InstanceOf and ElementsOf check an object and hand its entries to the Fill
 * templates. Texts, instances and list elements are charged to the allowance through Spend.
 */
#include "core/ObjectReader.h"

#include <algorithm>

#include "core/Numbers.h"
#include "core/Text.h"

namespace tolmira {
namespace {

using Object = ObjectStream::Object;

// Bytes of records for each byte of input. A real save needs about two.
constexpr std::size_t kAllowancePerByte = 64;

}  // namespace

ObjectReader::ObjectReader(std::size_t inputSize) : allowance_(inputSize * kAllowancePerByte) {}

template <class T>
T ObjectReader::Expect(const Value& value) const {
    if (!std::holds_alternative<T>(value)) Mismatch();
    return std::get<T>(value);
}

void ObjectReader::Fill(bool& target, const Value& value) const {
    target = Expect<bool>(value);
}

void ObjectReader::Fill(int& target, const Value& value) const {
    const auto number = Expect<double>(value);
    target = TruncateToInt(number);
    // One comparison refuses all that an int cannot hold: 2.5 was cut to 2, 3e9 was clamped to
    // 2147483647, and NaN became 0.
    if (target != number) Mismatch();
}

void ObjectReader::Fill(double& target, const Value& value) const {
    // Unlike an int out of range, an infinity or NaN is replaced and not refused.
    target = ToFinite(Expect<double>(value));
}

void ObjectReader::Fill(BigValue& target, const Value& value) const {
    target = ToFinite(Expect<double>(value));
}

void ObjectReader::Fill(StoredDate& target, const Value& value) const {
    target = Expect<DateTime>(value);
}

void ObjectReader::Fill(std::string& target, const Value& value) {
    const auto text = Expect<std::string_view>(value);
    // Charged per copy, since many members can refer to one text.
    Spend(text.size());
    target = ToValidUtf8(text);
}

const Object& ObjectReader::InstanceOf(const Value& value) {
    const Object& object = *Expect<const Object*>(value);
    // An object without a Type is an array.
    if (!object.Type) Mismatch();
    // Walking the entries takes time even when no member matches, so they are charged too.
    Spend(object.Entries.size());
    return object;
}

std::span<const ObjectStream::Entry> ObjectReader::ElementsOf(const Value& value) {
    if (const Object& array = *Expect<const Object*>(value); !array.Type) return array.Entries;

    const Object& list = InstanceOf(value);
    const Object& array = *Expect<const Object*>(list.Member("_items"));
    int size = 0;
    Fill(size, list.Member("_size"));
    // The array may be longer than the list's size; the rest is spare room.
    if (array.Type || size < 0 || std::cmp_greater(size, array.Length)) Mismatch();
    // Nulls leave no entry, so the size cannot serve as a position here. With size 3 and entries
    // at indexes 0, 2 and 5, the result is the first two.
    const auto end = std::ranges::lower_bound(array.Entries, static_cast<std::size_t>(size), {},
                                              &ObjectStream::Entry::Index);
    return {array.Entries.begin(), end};
}

void ObjectReader::Mismatch() const {
    throw ObjectStreamError(std::string(member_) + ": a value that does not belong here");
}

void ObjectReader::TooLong(MostRows most) const {
    throw ObjectStreamError(std::string(member_) + ": a list of over " + std::to_string(most.Count) +
                            " rows");
}

void ObjectReader::Spend(std::size_t amount) {
    // Compared before subtracting, because the unsigned allowance would wrap.
    if (amount > allowance_) throw ObjectStreamError("shared objects multiply beyond the stream's size");
    allowance_ -= amount;
}

}  // namespace tolmira
