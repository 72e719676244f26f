/*
 * Writes a big integer as text and reads it back, in one of two forms fixed when the converter is
 * made. The Base64 form goes through two's-complement bytes, lowest first, whose top bit carries
 * the sign; the decimal form is plain digits with an optional sign. The text does not tell which
 * form it has, so writer and reader must be set alike.
 */
#include "framework/core/json/big_integer_converter.h"

#include <climits>

#include <fmt/format.h>

#include "framework/core/encoding/base64_encoder.h"
#include "framework/core/math/big_integer.h"
#include "framework/core/text/string_extensions.h"

namespace Quorvel {
namespace {

constexpr uint8_t SignBit = 0x80;
// Lowest byte first, which is why `back()` is the byte that holds the sign. Writing and reading
// must share this.
constexpr bool MostSignificantFirst = false;

// The bytes of a negative number are the inverted bytes of its complement, -value - 1, which is not negative.
void Invert(Bytes& bytes) {
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(~byte);
}

Bytes ToTwosComplement(const BigInteger& value) {
    Bytes bytes;
    export_bits(value < 0 ? BigInteger(-value - 1) : value, std::back_inserter(bytes), CHAR_BIT, MostSignificantFirst);
    // A top bit that belongs to the number would read as a sign, so a zero byte goes above it: 128
    // is 80 00. This must come before the inversion, which then sets the bit for negatives: -256
    // has the complement 255, or FF 00, and becomes 00 FF. For -128 the complement 127 needs no
    // extra byte, and 7F becomes 80.
    if (bytes.back() & SignBit) bytes.push_back(0);
    if (value < 0) Invert(bytes);
    return bytes;
}

BigInteger FromTwosComplement(Bytes bytes) {
    // An empty Base64 text thus reads as 0, whereas the decimal form refuses an empty text.
    if (bytes.empty()) return 0;
    // Must be taken before the inversion, which clears the bit.
    const bool isNegative = bytes.back() & SignBit;
    if (isNegative) Invert(bytes);
    BigInteger value;
    import_bits(value, bytes.begin(), bytes.end(), CHAR_BIT, MostSignificantFirst);
    return isNegative ? BigInteger(-value - 1) : value;
}

// Not the library's own reading, which takes a leading zero for octal.
BigInteger FromDecimal(const std::string& text) {
    std::string digits = StringExtensions::Trim(text);
    const bool isNegative = digits.starts_with('-');
    // Takes off one sign; a second one, or a space after the first, fails the check for digits.
    if (isNegative || digits.starts_with('+')) digits.erase(0, 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        throw FormatError(fmt::format("'{}' is not a decimal integer.", text));

    BigInteger value;
    for (const char digit : digits) value = value * 10 + (digit - '0');
    return isNegative ? BigInteger(-value) : value;
}

}  // namespace

Json BigIntegerConverter::Write(const Object& value) const {
    const auto& number = value.As<BigInteger>();
    return _forceDecimal ? number.str() : Base64Encoder::ToBase64String(ToTwosComplement(number));
}

Object BigIntegerConverter::Read(const Json& token, const TypeInfo&) const {
    // A JSON number is refused even in the decimal form.
    if (!token.is_string() && !token.is_null())
        throw CastError(fmt::format("A big integer is read from a String, but found {}.", JsonToken::KindName(token)));
    const std::string text = JsonToken::ValueText(token);
    return Object::Box(_forceDecimal ? FromDecimal(text) : FromTwosComplement(Base64Encoder::FromBase64String(text)));
}

bool BigIntegerConverter::CanConvert(const TypeInfo& type) const {
    return type == TypeOf<BigInteger>::Raw();
}

}  // namespace Quorvel
