/*
 * Reads and writes an id as its bare text, which it reaches through the function it was given, so
 * one class serves every id type.
 */
#include "framework/core/json/generic_id_converter.h"

#include <fmt/format.h>

namespace Quorvel {

Json GenericIdConverter::Write(const Object& value) const {
    const std::string& text = _textOf(value.AddressAs(_idType));
    return text.empty() ? Json() : Json(text);
}

Object GenericIdConverter::Read(const Json& token, const TypeInfo& type) const {
    if (!token.is_string() && !token.is_null()) {
        throw JsonError(
            fmt::format("Expected String but found {} while reading {}", JsonToken::KindName(token), type.fullName));
    }
    const Object id = _idType.Create();
    // Sets the text inside a default-made id, since the constructor that takes a text refuses an
    // empty one.
    _textOf(id.Address()) = JsonToken::ValueText(token);
    return id;
}

}  // namespace Quorvel
