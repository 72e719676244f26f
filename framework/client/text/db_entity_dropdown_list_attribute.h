// On an id member of a definition: tells an editor from which table to offer ids. The game never reads it.
#pragma once

#include <string>
#include <typeindex>

#include "framework/core/reflection/types.h"

namespace Quorvel {

struct DbEntityDropdownListAttribute {
    /// The expression that the editor evaluates.
    std::string valuesGetter;

    explicit DbEntityDropdownListAttribute(std::type_index entityType)
        : valuesGetter("@EditorAPI.GetIds<" + Types::FullNameOf(entityType) + ">") {}
};

}  // namespace Quorvel
