// The parts of a type's name as a JSON type tag holds it: "Client.Model.CatsStorage, GameModule".
#pragma once

#include <string>
#include <string_view>

#include "framework/core/quorvel.h"

namespace Quorvel {

struct TypeNameInfo {
    std::string assemblyQualifiedName;
    std::string fullTypeName;
    std::string typeName;

    static TypeNameInfo From(std::string_view name);

    /// Empty when the name has none.
    std::string ModuleName() const;
};

}  // namespace Quorvel
