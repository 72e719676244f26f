/*
 * Finds tables by row class and, on construction, fills the rows' references to other tables. The
 * constructor first takes the tables, then rejects null and duplicate ones, and last passes each
 * row to a ReferenceBuilder.
 */
#include "framework/db/db_context.h"

#include <algorithm>

#include "framework/core/reflection/type_of.h"
#include "framework/core/reflection/types.h"
#include "framework/db/db_errors.h"
#include "framework/db/references/reference_resolvers.h"

namespace Quorvel {

const IDbCollection& IDbContext::All(std::type_index entityType) const {
    const DbCollections& tables = AllTables();
    const auto table = std::ranges::find(tables, entityType, &IDbCollection::EntityType);
    if (table == tables.end())
        throw DbFrameworkException(fmt::format("Collection for type {} is not found!", Types::FullNameOf(entityType)));
    return **table;
}

DbContext::DbContext(DbCollections collections) : _tables(std::move(collections)) {
    // Must come first, since the loop below dereferences each table.
    if (std::ranges::count(_tables, nullptr) > 0) throw ArgumentError("The argument 'collections' lacks a table.");
    for (const auto& table : _tables) {
        // A table counts itself, so 1 is normal and 2 means a duplicate.
        if (std::ranges::count(_tables, table->EntityType(), &IDbCollection::EntityType) > 1)
            throw ArgumentError(fmt::format("Two tables hold rows of {}.", Types::FullNameOf(table->EntityType())));
    }

    const DbCollectionRefResolver tableReferences;
    const DbEntityRefResolver rowReferences;
    const DbEntityRefArrayResolver rowListReferences;
    const InnerClassReferenceResolver innerObjects;
    // The builder receives this context and pointers to the local resolvers, so _tables must be
    // complete by now and the resolvers must outlive the loop.
    ReferenceBuilder builder(*this, {&tableReferences, &rowReferences, &rowListReferences, &innerObjects});
    for (const auto& table : _tables) {
        for (const auto& row : table->GetItems()) builder.Build(Object::Share(row));
    }
}

}  // namespace Quorvel
