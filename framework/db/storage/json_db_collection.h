// One definition table as its UTF-8 document holds it:
//
//     {"typeName": "Client.Home.RoomItem", "items": [{"$type": "Client.Home.RoomItem, GameModule", "id": "bed"}]}
#pragma once

#include <string>

#include "framework/core/json/json_settings.h"
#include "framework/db/db_collection.h"

namespace Quorvel {

struct JsonDbCollection {
    /// The full name of the row class, in any letter case.
    std::string typeName;
    DbRows items;

    JsonDbCollection(std::string rowTypeName, DbRows rows) : typeName(std::move(rowTypeName)), items(std::move(rows)) {}
    explicit JsonDbCollection(const IDbCollection& table);

    std::shared_ptr<const IDbCollection> ToCollection() const;
};

namespace JsonDbConfig {

/// The rules under which a `JsonDbCollection` is written and read.
const JsonSettings& Settings();

}  // namespace JsonDbConfig
}  // namespace Quorvel
