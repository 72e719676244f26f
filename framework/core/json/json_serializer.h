// Values to JSON text and back, by what their module has declared of them (see reflection/module.h).
//
// Under the rules of saves and tables a member that holds its type's zero is left out, and a missing one keeps what the
// constructor gave it: so data members start at zero. By the type of a member:
//
//     std::string                     left out when empty
//     std::vector<T>, std::map<K, T>  always written; absent or null reads as empty
//     std::optional<T>                left out when it holds nothing: for a list whose absence means something
//     std::shared_ptr<T>              left out when null; tagged with "$type" when the target's class is not T
//     a declared class                an object; as an element of a list, a null is skipped
//     an enumeration                  its member's name, or for flags a list of them (see enums/enums.h)
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/json/json_settings.h"
#include "framework/core/json/json_token.h"
#include "framework/core/reflection/type_of.h"

namespace Quorvel::JsonSerializer {

/// Neither is anything deeper written, nor read.
constexpr int MaxDepth = 64;
constexpr const char* TypeTagKey = "$type";

/// The root carries no type tag.
std::string SerializeObject(const Object& value, const JsonSettings& settings);
/// No value for a blank text or a JSON null. Trailing NULs end the text, and invalid UTF-8 is replaced.
Object DeserializeObject(std::string_view text, const TypeInfo& type, const JsonSettings& settings);

template <class T>
std::string Serialize(const T& value, const JsonSettings& settings = {}) {
    return SerializeObject(Object::Borrow(value), settings);
}

template <class T>
std::optional<T> Deserialize(std::string_view text, const JsonSettings& settings = {}) {
    const Object value = DeserializeObject(text, TypeOf<T>::Raw(), settings);
    return value ? std::optional<T>(std::move(value.As<T>())) : std::nullopt;
}

}  // namespace Quorvel::JsonSerializer
