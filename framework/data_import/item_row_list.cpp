/*
 * Picks the item's first row and hands it to the object import, with the whole list as the source
 * for list parameters.
 */
#include "framework/data_import/item_row_list.h"

#include <fmt/format.h>

#include "framework/core/tables/row_builders.h"
#include "framework/data_import/data_import.h"

namespace Quorvel {

const RowPtr& ItemRowList::ItemRow() const {
    if (_rows.empty()) throw IndexError(fmt::format("The item '{}' has no rows.", _itemId));
    return _rows.front();
}

RowPtr ItemRowList::ToKeyValue(std::string_view keyColumn, std::string_view valueColumn) const {
    return RawTableRowExtensions::ToKeyValue(_rows, keyColumn, valueColumn);
}

Object ItemRowList::Load(const TypeInfo& type, const TypeInfo& resultType, const ImportOptions& options) const {
    // Works on a copy of the options, so the caller's stay unchanged and any rowList in them is
    // replaced.
    return DataImportRawTableExtensions::LoadObjectAs(ItemRow(), type, resultType,
                                                      ImportOptions(options).WithRows(*this));
}

}  // namespace Quorvel
