// The definition database: tables by their exact row class. It is built once, and only read from then on.
#pragma once

#include "framework/db/db_collection.h"

namespace Quorvel {

/// A missing table, or a row that `Get` or `Unique` cannot give, raises `DbFrameworkException`.
class IDbContext {
public:
    virtual ~IDbContext() = default;

    virtual const DbCollections& AllTables() const = 0;
    const IDbCollection& All(std::type_index entityType) const;

    template <class T>
    DbTable<T> All() const {
        return DbTable<T>(All(typeid(T)));
    }

    template <class T>
    const T& Get(const DbEntityId& id) const {
        return All<T>().Find(id);
    }

    template <class T>
    const T* TryGet(const DbEntityId& id) const {
        return All<T>().TryFind(id);
    }

    template <class T>
    const T& Unique() const {
        return All<T>().Unique();
    }
};

class DbContext final : public IDbContext {
public:
    /// Fills the members that refer to other tables (see db_attributes.h).
    explicit DbContext(DbCollections collections);

    const DbCollections& AllTables() const override { return _tables; }

private:
    DbCollections _tables;
};

}  // namespace Quorvel
