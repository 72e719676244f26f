/*
 * Turns a table into its document form and back. The type name links the two: it is written from
 * the table's row class, and on reading it must lead to a class that implements `IDbEntity`.
 */
#include "framework/db/storage/json_db_collection.h"

#include "framework/core/reflection/module.h"
#include "framework/engine/json/engine_converters.h"

namespace Quorvel {
namespace {

void DeclareDbTypes(Module& module) {
    module.Interface<IDbEntity>("Quorvel.DbFramework.Contracts.IDbEntity");
    // `JsonDbCollection` has no default constructor, so reading has to hand both values to this
    // one.
    module.Class<JsonDbCollection>("Quorvel.DbFramework.Storage.Json.JsonDbCollection")
        .Data("TypeName", &JsonDbCollection::typeName)
        .Data("Items", &JsonDbCollection::items)
        .Constructor<std::string, DbRows>({"typeName", "items"}, JsonConstructorAttribute{});
}

}  // namespace

JsonDbCollection::JsonDbCollection(const IDbCollection& table)
    : JsonDbCollection(Types::FullNameOf(table.EntityType()), table.GetItems()) {}

std::shared_ptr<const IDbCollection> JsonDbCollection::ToCollection() const {
    if (typeName.empty()) throw ArgumentError("Invalid collection: no type specified");
    const TypeInfo& rowClass = Types::GetExistingType(typeName);
    if (!TypeOf<IDbEntity>::Raw().IsAssignableFrom(rowClass))
        throw ArgumentError(fmt::format("Cannot find constructor DbCollection<{0}>({0}[])", rowClass.name));
    return std::make_shared<DbCollection>(rowClass.id, items);
}

const JsonSettings& JsonDbConfig::Settings() {
    // Stands outside the static's initializer and so runs on every call, while the settings are
    // made once. The types are thus declared before a caller can use the rules.
    Types::Register("Quorvel.DbFramework", DeclareDbTypes);
    static const JsonSettings settings = JsonSettings::Preset(JsonFormatting::Indented, EngineConverters());
    return settings;
}

}  // namespace Quorvel
