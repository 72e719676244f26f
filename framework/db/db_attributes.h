// The marks by which a row's members refer to other tables. A member that receives rows is a `const Row*` or a
// `std::vector<const Row*>`, and is declared with `Field`, since it is not stored:
//
//     .Field("Items", &ItemGroupDefinition::items, TableReferenceAttribute{})
//     .Data("GroupId", &RoomItemDefinition::groupId, ForeignKeyAttribute{typeid(ItemGroupDefinition)})
#pragma once

#include <string>
#include <typeindex>

#include "framework/core/quorvel.h"

namespace Quorvel {

/// On a list that receives the rows of another table which point back to its owner.
struct TableReferenceAttribute {};

/// On the id by which a row points to its parent.
struct ForeignKeyAttribute {
    std::type_index parentEntityType;
};

/// On a member that receives the row, or the rows, whose ids the member `valueName` holds.
struct KeyValueAttribute {
    std::string valueName;
};

/// On a member whose value, or each element, has marked members of its own.
struct ResolveReferencesAttribute {};

enum class CalculatedType { Index };

/// On an integer that is meant to receive a computed value.
struct CalculatedAttribute {
    CalculatedType type = CalculatedType::Index;
};

}  // namespace Quorvel
