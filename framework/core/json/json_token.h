// Single JSON values as converters see them, and the errors of reading and writing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "framework/core/quorvel.h"
#include "platform/runtime/errors.h"

namespace Quorvel {

using Json = nlohmann::ordered_json;

/// A text is no JSON, or does not fit the type that it is read as; or a value cannot be written.
struct JsonError : FormatError {
    using FormatError::FormatError;
};

namespace JsonToken {

/// "Null", "Boolean", "Integer", "Float", "String", "StartArray" or "StartObject".
std::string_view KindName(const Json& token);
/// A string's text, or a number's or boolean's; empty for any other token.
std::string ValueText(const Json& token);

/// These also take a number in a string, and raise `JsonError` for what is no number or does not fit.
int ToInt(const Json& token);
int64_t ToLong(const Json& token);
float ToFloat(const Json& token);
double ToDouble(const Json& token);

/// In the shortest form that reads back the same. What JSON has no number for is "NaN", "Infinity" or "-Infinity".
Json FromFloat(float value);
Json FromDouble(double value);
/// Whether it is one of those three texts.
bool IsNonFinite(const Json& token);

/// Raises the `JsonError` for a token that is no value of that type.
[[noreturn]] void ThrowUnexpected(const Json& token, std::string_view typeName);

/// Within a `catch`: raises the `FormatError` "Error parsing NAME from 'VALUE'" with the caught error nested in it.
[[noreturn]] void ThrowParsingError(std::string_view typeName, const Json& token);

}  // namespace JsonToken
}  // namespace Quorvel
