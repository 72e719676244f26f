// The rules under which a document is written and read.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/quorvel.h"

namespace Quorvel {

class JsonConverter;
class OptInContractResolver;
class TypeInfo;
struct MemberInfo;

using JsonConverters = std::vector<std::shared_ptr<const JsonConverter>>;

enum class JsonFormatting { Compact, Indented };

/// As constructed, these are the plain rules: every declared member under its declared name, whatever its value,
/// enumerations as numbers, and no type tags.
struct JsonSettings {
    JsonFormatting formatting = JsonFormatting::Compact;
    /// Leaves out members that are null or hold their type's zero.
    bool omitDefaults = false;
    /// Writes and honours "$type" where a value's class is not the declared one.
    bool typeTags = false;
    std::shared_ptr<OptInContractResolver> contractResolver;
    JsonConverters converters;

    /// The rules of saves and tables. The converters are those of big integers, the engine's values, flags and
    /// enumerations, and then the extra ones.
    static JsonSettings Preset(JsonFormatting formatting, const JsonConverters& engineConverters,
                               const JsonConverters& extraConverters = {});

    /// The type's own converter, else the first of the list that takes it, else null.
    const JsonConverter* ConverterFor(const TypeInfo& type) const;
    /// The members that are written and read. A class that no module declares raises `JsonError`.
    std::vector<const MemberInfo*> MembersOf(const TypeInfo& type) const;
    /// The key of a member or of a dictionary's entry.
    std::string KeyFor(std::string_view name) const;
};

}  // namespace Quorvel
