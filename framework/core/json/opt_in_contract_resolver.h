// Which members of a class take part in saves and tables, and under which keys.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/reflection/type_info.h"

namespace Quorvel {

class OptInContractResolver {
public:
    /// Those that are marked, except fields that cannot be set.
    static bool CanSerialize(const MemberInfo& member);
    /// Lowers the leading capitals, except one that begins the next word: "ID" gives "id", "UIScene" gives "uiScene".
    static std::string ToCamelCase(std::string_view name);

    /// Fields ahead of properties, the class's own ahead of its bases'. A marked property without a setter raises
    /// `StateError`.
    const std::vector<const MemberInfo*>& GetSerializableMembers(const TypeInfo& type);

private:
    std::unordered_map<const TypeInfo*, std::vector<const MemberInfo*>> _members;
};

}  // namespace Quorvel
