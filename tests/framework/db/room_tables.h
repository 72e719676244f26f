// Row classes that use every kind of reference.
#pragma once

#include "framework/core/reflection/module.h"
#include "framework/db/db_attributes.h"
#include "framework/db/db_context.h"

namespace Quorvel::DbTesting {

struct Row : IDbEntity {
    // A null text gives an empty id, which DbEntityId refuses to make from an empty string.
    explicit Row(const char* text = nullptr) : id(text ? DbEntityId(text) : DbEntityId()) {}
    const DbEntityId& Id() const override { return id; }

    DbEntityId id;
};

struct Item : Row {
    Item() = default;
    Item(const char* text, const char* group) : Row(text), groupId(group) {}

    DbEntityId groupId;
};

struct RareItem : Item {};

struct Shelf {
    std::vector<DbEntityId> itemIds;
    // Filled from itemIds when a context is built, one pointer for each id and in the same order.
    std::vector<const Item*> items;
    // May lead back to the same Shelf; whoever builds such a loop has to break it, or it is never
    // freed.
    std::shared_ptr<Shelf> next;
};

struct Group : Row {
    using Row::Row;

    std::vector<const Item*> items;
    DbEntityId defaultItemId;
    const Item* defaultItem = nullptr;
    std::vector<Shelf> shelves;
};

// Defined after all the classes because typeid(Group) needs Group to be complete.
inline void DeclareRoomTypes(Module& module) {
    module.Class<Row>("Room.Row").Implements<IDbEntity>().Data("Id", &Row::id);
    // Group's Items list is found through this foreign key; without it, building a context with
    // Group fails.
    module.Class<Item>("Room.Item").Base<Row>().Data("GroupId", &Item::groupId, ForeignKeyAttribute{typeid(Group)});
    module.Class<RareItem>("Room.RareItem").Base<Item>();
    module.Class<Shelf>("Room.Shelf")
        .Data("ItemIds", &Shelf::itemIds)
        .Field("Items", &Shelf::items, KeyValueAttribute{"ItemIds"})
        .Field("Next", &Shelf::next, ResolveReferencesAttribute{});
    module.Class<Group>("Room.Group")
        .Base<Row>()
        .Field("Items", &Group::items, TableReferenceAttribute{})
        .Data("DefaultItemId", &Group::defaultItemId)
        .Field("DefaultItem", &Group::defaultItem, KeyValueAttribute{"DefaultItemId"})
        .Data("Shelves", &Group::shelves, ResolveReferencesAttribute{});
}

}  // namespace Quorvel::DbTesting
