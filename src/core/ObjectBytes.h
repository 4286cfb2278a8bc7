#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/ObjectStream.h"

namespace tolmira {

// Reads the numbers, texts and primitive values that an object stream's records are made of. No read passes
// the end of the bytes: it throws ObjectStreamError instead.
class ObjectBytes {
public:
    enum class Primitive : std::uint8_t {
        None = 0,  // not in the format: marks a value that comes as a record of its own
        Boolean = 1,
        Byte,
        Char,
        Decimal = 5,
        Double,
        Int16,
        Int32,
        Int64,
        SByte,
        Single,
        TimeSpan,
        Date,
        UInt16,
        UInt32,
        UInt64
    };

    explicit ObjectBytes(std::string_view bytes) : rest_(bytes), size_(bytes.size()) {}

    template <class T>
    T Read() {
        static_assert(std::endian::native == std::endian::little);
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    // A 32-bit count, which must not be negative.
    std::size_t Count();
    std::string_view Text();
    Primitive PrimitiveType();
    ObjectStream::Value Value(Primitive type);

    // Throws, naming the place.
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::string_view Take(std::size_t count);
    std::string_view Character();
    DateTime Date();

    std::string_view rest_;
    std::size_t size_;
};

}  // namespace tolmira
