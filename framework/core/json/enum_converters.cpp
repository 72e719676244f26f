/*
 * Reads and writes enumerations through the run-time description that their type carries. One
 * converter handles a single value as a name or a number, the other handles flags as a list of
 * names; names and numbers are matched by `EnumType`.
 */
#include "framework/core/json/enum_converters.h"

#include <fmt/format.h>

namespace Quorvel {

Json StringEnumConverter::Write(const Object& value) const {
    const EnumType& members = *value.Type().enumType;
    const int64_t number = value.ToInteger();
    // Combined flags that are no member of their own become a number here too. It is signed
    // because `TryParse` reads numbers as signed 32-bit integers.
    return members.IsDefined(number) ? Json(members.ToString(number)) : Json(static_cast<int32_t>(number));
}

Object StringEnumConverter::Read(const Json& token, const TypeInfo& type) const {
    const bool isValue = token.is_string() || token.is_number_integer();
    const auto number = isValue ? type.enumType->TryParse(JsonToken::ValueText(token), true) : std::nullopt;
    if (!number) JsonToken::ThrowUnexpected(token, type.fullName);
    return Object::FromInteger(type, *number);
}

Json FlagsConverter::Write(const Object& value) const {
    const EnumType& members = *value.Type().enumType;
    Json names = Json::array();
    for (const EnumType::Member& member : members.Members()) {
        // With Left = 1, Right = 2 and Both = 3, the value 3 lists all three, and reading combines
        // them to 3 again. A member of value 0 passes for every value.
        if ((member.value & ~value.ToInteger()) == 0) names.push_back(members.ToString(member.value));
    }
    return names;
}

Object FlagsConverter::Read(const Json& token, const TypeInfo& type) const {
    if (!token.is_array()) throw JsonError(fmt::format("StartArray required but found {}", JsonToken::KindName(token)));
    int64_t bits = 0;
    for (const Json& name : token) bits |= type.enumType->TryParse(JsonToken::ValueText(name), false).value_or(0);
    return Object::FromInteger(type, bits);
}

}  // namespace Quorvel
