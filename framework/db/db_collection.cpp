/*
 * Holds a table's rows, checks their class on construction and finds them by id through a map
 * built at the first look-up. Find and Unique raise DbFrameworkException where they cannot give
 * exactly one row.
 */
#include "framework/db/db_collection.h"

#include "framework/core/reflection/types.h"
#include "framework/db/db_errors.h"

namespace Quorvel {

const IDbEntity& IDbCollection::Find(const DbEntityId& id) const {
    const IDbEntity* row = TryFind(id);
    if (!row) throw DbFrameworkException(fmt::format("Cannot find {} id='{}'", Types::NameOf(EntityType()), id));
    return *row;
}

const IDbEntity& IDbCollection::Unique() const {
    if (Count() != 1) {
        throw DbFrameworkException(fmt::format("Cannot get unique item {}: expected 1 entity, but found {}",
                                               Types::NameOf(EntityType()), Count()));
    }
    return *GetItems().front();
}

DbCollection::DbCollection(std::type_index entityType, DbRows entries)
    : _entityType(entityType), _entries(std::move(entries)) {
    for (const auto& entry : _entries) {
        const IDbEntity* row = entry.get();
        // The exact class is required, not a derived one; DbTable relies on this when it casts
        // rows with static_cast.
        if (row && _entityType == typeid(*row)) continue;
        throw CastError(fmt::format("Cannot cast '{}' to '{}'.", row ? Types::FullNameOf(typeid(*row)) : "null",
                                    Types::FullNameOf(_entityType)));
    }
}

const IDbEntity* DbCollection::TryFind(const DbEntityId& id) const {
    // If BuildIdMap throws, _byId stays unset, so the next look-up builds again and fails the same
    // way.
    if (!_byId) _byId = BuildIdMap();
    const auto found = _byId->find(id);
    return found == _byId->end() ? nullptr : found->second;
}

// The map points to rows that _entries owns, and keeps the ids as they were when it was built.
DbCollection::IdMap DbCollection::BuildIdMap() const {
    IdMap byId;
    for (const auto& row : _entries) {
        if (!byId.emplace(row->Id(), row.get()).second)
            throw ArgumentError(fmt::format("Two rows of {} have the id '{}'.", Types::NameOf(_entityType), row->Id()));
    }
    return byId;
}

}  // namespace Quorvel
