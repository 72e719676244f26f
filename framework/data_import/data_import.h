// Builds objects from the rows of a spreadsheet, for authoring the definition tables; the running game never does. A
// class's declared constructor is called, and each parameter is read from the column of its name unless a mark
// (import_attributes.h) or the options say otherwise. Every failure is a `RowValueException` with the row's location.
#pragma once

#include "framework/core/reflection/type_cache.h"
#include "framework/data_import/import_attributes.h"
#include "framework/data_import/import_options.h"

namespace Quorvel::DataImportRawTableExtensions {

Object LoadObject(const RowPtr& row, const TypeInfo& type, const ImportOptions& options = {});
/// The same, as a base or an interface of the class.
Object LoadObjectAs(const RowPtr& row, const TypeInfo& type, const TypeInfo& resultType, const ImportOptions& options);

template <class T>
std::shared_ptr<T> LoadObject(const RowPtr& row, const TypeInfo& type, const ImportOptions& options = {}) {
    return LoadObjectAs(row, type, TypeOf<T>::Raw(), options).template AsShared<T>();
}

template <class T>
std::shared_ptr<T> LoadObject(const RowPtr& row, const ImportOptions& options = {}) {
    return LoadObject<T>(row, TypeOf<T>::Raw(), options);
}

/// Through the type's custom importer, or else as a typed cell. The default serves when an importer gives no value.
Object LoadValue(const RowPtr& row, const ImportOptions& options, const std::string& column, const TypeInfo& type,
                 const std::optional<Object>& defaultValue = {});

/// From one cell, split at commas, semicolons and line ends.
Object ImportOneCellArray(const RowPtr& row, const ImportArrayAttribute& mark, const TypeInfo& arrayType);
/// From numbered columns, up to the first empty one.
Object ImportMultiColumnArray(const RowPtr& row, const ImportArrayAttribute& mark, const TypeInfo& arrayType,
                              const ImportOptions& options);
/// From one column of the item's rows, skipping those without a value. Only with a default may that be all of them.
Object ImportRowsArray(const std::string& column, const TypeInfo& arrayType, const ItemRowList& rows,
                       const ImportOptions& options, bool hasDefault);

/// One row for each group of columns "NAME[0].KEY", "NAME[0].VALUE", "NAME[1].KEY" ... whose key is not empty.
Sequence<RowPtr> LoadKeyValueArray(RowPtr row, std::string arrayName, std::string keyColumn,
                                   std::vector<std::string> valueColumns);

/// The cell's text, given the prefix and the suffix where it lacks them.
std::string GetTypeName(const IRawTableRow& row, std::string_view column, std::string_view prefix,
                        std::string_view suffix);

/// The concrete class of `T` whose short name the cell holds; null for an empty cell.
template <class T>
const TypeInfo* GetType(const IRawTableRow& row, std::string_view column, std::string_view prefix = "",
                        std::string_view suffix = "") {
    if (row.IsEmpty(column)) return nullptr;
    const std::string name = GetTypeName(row, column, prefix, suffix);
    const TypeInfo* type = TypeCache<T>::FirstOrDefault(name);
    if (!type) throw row.MakeError("Unsupported type '" + name + "'");
    return type;
}

}  // namespace Quorvel::DataImportRawTableExtensions
