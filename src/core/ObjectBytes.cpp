/*
 * Decodes an object stream's primitive values from a view that shrinks from the front. Reads go
 * through Take, which checks the length, and errors through Fail, which adds the position. Texts
 * are returned as views into the input, which must outlive them.
 */
#include "core/ObjectBytes.h"

#include "core/Text.h"

namespace tolmira {

std::size_t ObjectBytes::Count() {
    const auto count = Read<std::int32_t>();
    if (count < 0) Fail("a negative count");
    return static_cast<std::size_t>(count);
}

std::string_view ObjectBytes::Text() {
    // The length comes seven bits to a byte, lowest first, in at most five bytes.
    std::uint64_t length = 0;
    // Five rounds give at most 35 bits, which the 64-bit length holds; Take refuses a length
    // beyond the input.
    for (int shift = 0; shift < 35; shift += 7) {
        const auto part = Read<std::uint8_t>();
        // Bytes AC 02 give 0x2C + (2 << 7) = 300.
        length |= std::uint64_t{part & 0x7FU} << shift;
        if (part < 0x80) return Take(length);
    }
    Fail("a text length that does not end");
}

ObjectBytes::Primitive ObjectBytes::PrimitiveType() {
    const auto type = Read<Primitive>();
    // The value 4 has no name but lies within the range: it passes here, and Value refuses it.
    if (type == Primitive::None || type > Primitive::UInt64) Fail("an unknown primitive type");
    return type;
}

ObjectStream::Value ObjectBytes::Value(Primitive type) {
    switch (type) {
        case Primitive::Boolean: return Read<std::uint8_t>() != 0;
        case Primitive::Char: return Character();
        case Primitive::Date: return Date();
        case Primitive::Double: return Read<double>();
        case Primitive::Single: return static_cast<double>(Read<float>());
        case Primitive::SByte: return static_cast<double>(Read<std::int8_t>());
        case Primitive::Int16: return static_cast<double>(Read<std::int16_t>());
        case Primitive::Int32: return static_cast<double>(Read<std::int32_t>());
        // Beyond 2^53 not every integer has a double, so large values are rounded.
        case Primitive::Int64:
        case Primitive::TimeSpan: return static_cast<double>(Read<std::int64_t>());
        case Primitive::Byte: return static_cast<double>(Read<std::uint8_t>());
        case Primitive::UInt16: return static_cast<double>(Read<std::uint16_t>());
        case Primitive::UInt32: return static_cast<double>(Read<std::uint32_t>());
        case Primitive::UInt64: return static_cast<double>(Read<std::uint64_t>());
        case Primitive::Decimal:
            // A decimal is stored as text, unlike the other numbers.
            if (const auto number = ParseNumber(Text())) return *number;
            Fail("a decimal that is no number");
        default: Fail("an unknown primitive type");
    }
}

void ObjectBytes::Fail(const std::string& problem) const {
    // A value that is read and then refused is already consumed, so a negative count at the very
    // start is reported at byte 4.
    throw ObjectStreamError("object stream, byte " + std::to_string(size_ - rest_.size()) + ": " + problem);
}

std::string_view ObjectBytes::Take(std::size_t count) {
    // This must come first: substr would silently shorten the text, and remove_prefix past the end
    // is undefined.
    if (count > rest_.size()) Fail("it ends too soon");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

std::string_view ObjectBytes::Character() {
    // The leading ones of a UTF-8 sequence's first byte count its bytes.
    const int ones = rest_.empty() ? 0 : std::countl_one(static_cast<unsigned char>(rest_.front()));
    // 0x41 has no leading ones and takes 1 byte; 0xE2 has three and takes 3. At the end of the
    // input this asks for 1 byte, so that Take fails.
    return Take(ones == 0 ? 1 : static_cast<std::size_t>(ones));
}

DateTime ObjectBytes::Date() {
    // Tenths of a microsecond since the earliest date. The top two bits name a zone, which the game ignores.
    constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
    constexpr DateTime kEnd = std::chrono::local_days(std::chrono::year(10000) / 1 / 1);
    const DateTime date = kEarliestDate + Duration((Read<std::uint64_t>() & kTicksMask) / 10);
    if (date >= kEnd) Fail("a date past the year 9999");
    return date;
}

}  // namespace tolmira
