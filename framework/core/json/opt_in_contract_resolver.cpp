/*
 * Selects the marked members of a class and remembers the list for each type, so reflection is
 * walked once per type and resolver.
 */
#include "framework/core/json/opt_in_contract_resolver.h"

#include <fmt/format.h>

#include "framework/core/reflection/reflection_extensions.h"
#include "framework/core/text/unicode.h"
#include "platform/runtime/errors.h"

namespace Quorvel {

using namespace ReflectionExtensions;

bool OptInContractResolver::CanSerialize(const MemberInfo& member) {
    // Only fields are dropped here. A marked property without a setter passes, so that
    // GetSerializableMembers can raise its error instead of leaving it out silently.
    if (!member.isProperty && !member.CanWrite()) return false;
    return HasAttribute<DataMemberAttribute>(member) || HasAttribute<JsonPropertyAttribute>(member) ||
           HasAttribute<JsonRequiredAttribute>(member);
}

std::string OptInContractResolver::ToCamelCase(std::string_view name) {
    std::u32string letters = Unicode::ToUtf32(name);
    for (size_t i = 0; i < letters.size() && Unicode::IsUpper(letters[i]); ++i) {
        if (i > 0 && i + 1 < letters.size() && !Unicode::IsUpper(letters[i + 1])) break;
        letters[i] = Unicode::ToLower(letters[i]);
    }
    return Unicode::ToUtf8(letters);
}

const std::vector<const MemberInfo*>& OptInContractResolver::GetSerializableMembers(const TypeInfo& type) {
    // The returned reference survives later insertions, as an unordered_map does not move its
    // elements. A type that raised the error is not stored and raises it again on the next call.
    if (const auto known = _members.find(&type); known != _members.end()) return known->second;

    Members members;
    for (const MemberInfo* member : GetInstanceFieldsAndProperties(type, true)) {
        if (!CanSerialize(*member)) continue;
        if (!member->CanWrite()) {
            throw StateError(fmt::format("Cannot serialize {}.{}: property must be writeable (at least private setter)",
                                         type.fullName, member->name));
        }
        members.push_back(member);
    }
    return _members[&type] = std::move(members);
}

}  // namespace Quorvel
