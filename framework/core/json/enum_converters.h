// Enumerations by the names of their members.
#pragma once

#include "framework/core/json/json_converter.h"

namespace Quorvel {

/// A value that no member has is written as its number. Reads a name, ignoring case, or a number.
class StringEnumConverter final : public JsonConverter {
public:
    Json Write(const Object& value) const override;
    Object Read(const Json& token, const TypeInfo& type) const override;
    bool CanConvert(const TypeInfo& type) const override { return type.Is(TypeKind::Enum); }
};

/// Flags as the list of every member whose bits are all set. Reading minds the case, and skips what it does not know.
class FlagsConverter final : public JsonConverter {
public:
    Json Write(const Object& value) const override;
    Object Read(const Json& token, const TypeInfo& type) const override;
    bool CanConvert(const TypeInfo& type) const override { return type.enumType && type.enumType->IsFlags(); }
};

}  // namespace Quorvel
