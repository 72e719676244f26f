/*
 * Converts between single JSON tokens and C++ numbers, with text as the middle step. The readers
 * pass ValueText to Numbers::TryParse, so a number in a string takes the same path as a bare one,
 * and a failed parse ends in ThrowUnexpected. The writers turn NaN and the infinities into three
 * fixed words, which ToReal looks for before it parses.
 */
#include "framework/core/json/json_token.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/core/text/numbers.h"

namespace Quorvel::JsonToken {
namespace {

constexpr const char* NotANumber = "NaN";
constexpr const char* PositiveInfinity = "Infinity";
constexpr const char* NegativeInfinity = "-Infinity";

template <class Integer>
Integer ToInteger(const Json& token, std::string_view typeName) {
    // A whole number is taken even when it is written as 3.0.
    const bool isWholeFloat = token.is_number_float() && std::trunc(token.get<double>()) == token.get<double>();
    // Fixed notation spells out every digit, so 1e18 reaches the integer parser as
    // 1000000000000000000 and not with an exponent. A float with a fraction keeps it in its text.
    const std::string text = isWholeFloat ? fmt::format("{:.0f}", token.get<double>()) : ValueText(token);
    const auto number = Numbers::TryParse<Integer>(text);
    if (!number) ThrowUnexpected(token, typeName);
    return *number;
}

template <class Real>
Real ToReal(const Json& token, std::string_view typeName) {
    // Comparing with text matches only a string token of exactly this spelling; a number token is
    // never equal to it.
    if (token == NotANumber) return std::numeric_limits<Real>::quiet_NaN();
    if (token == PositiveInfinity) return std::numeric_limits<Real>::infinity();
    if (token == NegativeInfinity) return -std::numeric_limits<Real>::infinity();
    // Through the text, since rounding a float's digits to a double first could give its neighbour.
    const auto number = Numbers::TryParse<Real>(ValueText(token));
    if (!number) ThrowUnexpected(token, typeName);
    return *number;
}

}  // namespace

std::string_view KindName(const Json& token) {
    if (token.is_boolean()) return "Boolean";
    // This holds for unsigned numbers too, so they need no case of their own.
    if (token.is_number_integer()) return "Integer";
    if (token.is_number_float()) return "Float";
    if (token.is_string()) return "String";
    if (token.is_array()) return "StartArray";
    return token.is_object() ? "StartObject" : "Null";
}

std::string ValueText(const Json& token) {
    // Taken directly, since dump would add quotes and escapes.
    if (token.is_string()) return token.get<std::string>();
    if (token.is_number_float()) return fmt::to_string(token.get<double>());
    return token.is_number() || token.is_boolean() ? token.dump() : std::string();
}

int ToInt(const Json& token) {
    return ToInteger<int>(token, "Int32");
}

int64_t ToLong(const Json& token) {
    return ToInteger<int64_t>(token, "Int64");
}

float ToFloat(const Json& token) {
    return ToReal<float>(token, "Single");
}

double ToDouble(const Json& token) {
    return ToReal<double>(token, "Double");
}

// 0.1f becomes the text "0.1" and then the double 0.1. A value that is not finite skips the text
// and gets its word from FromDouble.
Json FromFloat(float value) {
    // Merely widened, 0.1f would be written as 0.10000000149011612.
    return FromDouble(std::isfinite(value) ? Numbers::TryParse<double>(fmt::to_string(value)).value() : value);
}

Json FromDouble(double value) {
    // Left as numbers, NaN and the infinities would be dumped as null.
    if (std::isnan(value)) return NotANumber;
    if (std::isinf(value)) return value > 0 ? PositiveInfinity : NegativeInfinity;
    return value;
}

bool IsNonFinite(const Json& token) {
    return token == NotANumber || token == PositiveInfinity || token == NegativeInfinity;
}

void ThrowUnexpected(const Json& token, std::string_view typeName) {
    throw JsonError(fmt::format("Cannot read {} '{}' as {}.", KindName(token), ValueText(token), typeName));
}

// The nested error is the one being handled at the call, so outside a catch there would be none to
// nest. What is raised is a plain FormatError, which a handler for JsonError alone does not catch.
void ThrowParsingError(std::string_view typeName, const Json& token) {
    std::throw_with_nested(FormatError(fmt::format("Error parsing {} from '{}'", typeName, ValueText(token))));
}

}  // namespace Quorvel::JsonToken
