/*
 * Finds a member by asking one type after another for its own members, in the order that
 * GetBaseClassesAndInterfaces gives, so that the first match is the nearest.
 */
#include "framework/core/reflection/reflection_utils.h"

#include "framework/core/reflection/reflection_extensions.h"

namespace Quorvel::ReflectionUtils {

const MemberInfo* FindFieldOrProperty(std::string_view fieldName, const TypeInfo& type, bool includeAllBases) {
    for (const TypeInfo* owner : ReflectionExtensions::GetBaseClassesAndInterfaces(type, true)) {
        for (const MemberInfo* member : ReflectionExtensions::GetInstanceFieldsAndProperties(*owner, false)) {
            if (member->name == fieldName) return member;
        }
        // The type itself heads the list, so leaving after one round limits the search to its own
        // members.
        if (!includeAllBases) break;
    }
    return nullptr;
}

}  // namespace Quorvel::ReflectionUtils
