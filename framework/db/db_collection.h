// A definition table: the rows of one class, in order. `DbCollection` holds them, and a `DbTable` shows them as their
// class.
#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <boost/iterator/transform_iterator.hpp>

#include "framework/db/db_entity.h"

namespace Quorvel {

using DbRows = std::vector<std::shared_ptr<IDbEntity>>;

class IDbCollection {
public:
    virtual ~IDbCollection() = default;

    virtual std::type_index EntityType() const = 0;
    virtual const DbRows& GetItems() const = 0;
    /// The row, or null. Two rows with one id fail every look-up with `ArgumentError`.
    virtual const IDbEntity* TryFind(const DbEntityId& id) const = 0;

    const IDbEntity& Find(const DbEntityId& id) const;
    /// The only row.
    const IDbEntity& Unique() const;
    size_t Count() const { return GetItems().size(); }
    bool IsEmpty() const { return GetItems().empty(); }
};

using DbCollections = std::vector<std::shared_ptr<const IDbCollection>>;

class DbCollection final : public IDbCollection {
public:
    /// A row that is null, or not of exactly that class, raises `CastError`.
    DbCollection(std::type_index entityType, DbRows entries);

    /// A table made in code.
    template <class TEntity>
    static std::shared_ptr<DbCollection> Of(std::vector<TEntity> rows) {
        DbRows entries;
        for (TEntity& row : rows) entries.push_back(std::make_shared<TEntity>(std::move(row)));
        return std::make_shared<DbCollection>(typeid(TEntity), std::move(entries));
    }

    std::type_index EntityType() const override { return _entityType; }
    const DbRows& GetItems() const override { return _entries; }
    const IDbEntity* TryFind(const DbEntityId& id) const override;

private:
    using IdMap = std::unordered_map<DbEntityId, const IDbEntity*>;

    IdMap BuildIdMap() const;

    std::type_index _entityType;
    DbRows _entries;
    /// Built by the first look-up.
    mutable std::optional<IdMap> _byId;
};

/// A range of `const TEntity&`. It and its rows are valid for as long as the database lives.
template <class TEntity>
class DbTable {
public:
    explicit DbTable(const IDbCollection& rows) : _rows(&rows) {}

    size_t Count() const { return _rows->Count(); }
    bool IsEmpty() const { return _rows->IsEmpty(); }
    const TEntity& Find(const DbEntityId& id) const { return static_cast<const TEntity&>(_rows->Find(id)); }
    const TEntity* TryFind(const DbEntityId& id) const { return static_cast<const TEntity*>(_rows->TryFind(id)); }
    const TEntity& Unique() const { return static_cast<const TEntity&>(_rows->Unique()); }

    auto begin() const { return boost::make_transform_iterator(_rows->GetItems().begin(), AsEntity()); }
    auto end() const { return boost::make_transform_iterator(_rows->GetItems().end(), AsEntity()); }

private:
    struct AsEntity {
        const TEntity& operator()(const std::shared_ptr<IDbEntity>& row) const {
            return static_cast<const TEntity&>(*row);
        }
    };

    const IDbCollection* _rows;
};

}  // namespace Quorvel
