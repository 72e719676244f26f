/*
 * Answers which converter, members and keys apply to a type, from rules that Preset assembles. The
 * presence of a contract resolver switches two things together: only marked members take part, and
 * keys are in camel case. Copies of the settings share the resolver and the converters through
 * their shared pointers.
 */
#include "framework/core/json/json_settings.h"

#include <fmt/format.h>

#include "framework/core/json/big_integer_converter.h"
#include "framework/core/json/enum_converters.h"
#include "framework/core/json/opt_in_contract_resolver.h"
#include "framework/core/reflection/reflection_extensions.h"

namespace Quorvel {

JsonSettings JsonSettings::Preset(JsonFormatting formatting, const JsonConverters& engineConverters,
                                  const JsonConverters& extraConverters) {
    // ConverterFor takes the first match, so this order is a priority: an extra converter cannot
    // displace an earlier one that takes the same type, and FlagsConverter is asked before
    // StringEnumConverter.
    JsonConverters converters{std::make_shared<BigIntegerConverter>()};
    converters.insert(converters.end(), engineConverters.begin(), engineConverters.end());
    converters.push_back(std::make_shared<FlagsConverter>());
    converters.push_back(std::make_shared<StringEnumConverter>());
    converters.insert(converters.end(), extraConverters.begin(), extraConverters.end());
    return {.formatting = formatting,
            .omitDefaults = true,
            .typeTags = true,
            .contractResolver = std::make_shared<OptInContractResolver>(),
            .converters = std::move(converters)};
}

// The pointer is borrowed from the type's attribute or from the list, so it must not outlive its
// owner.
const JsonConverter* JsonSettings::ConverterFor(const TypeInfo& type) const {
    if (const auto* own = ReflectionExtensions::GetAttribute<JsonConverterAttribute>(type)) return own->converter.get();
    for (const auto& converter : converters) {
        if (converter->CanConvert(type)) return converter.get();
    }
    return nullptr;
}

std::vector<const MemberInfo*> JsonSettings::MembersOf(const TypeInfo& type) const {
    // It would pass for a class without members, and its data would be lost without a word.
    if (!type.module) throw JsonError(fmt::format("No module declares the class {}.", type.fullName));
    if (contractResolver) return contractResolver->GetSerializableMembers(type);
    return ReflectionExtensions::GetInstanceFieldsAndProperties(type, true);
}

std::string JsonSettings::KeyFor(std::string_view name) const {
    return contractResolver ? OptInContractResolver::ToCamelCase(name) : std::string(name);
}

}  // namespace Quorvel
