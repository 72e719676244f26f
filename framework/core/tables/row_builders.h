// Making rows from dictionaries and from other rows. The readers of their cells are in cell_readers.h.
#pragma once

#include <map>

#include "framework/core/tables/table_row.h"

namespace Quorvel {

class RawTable;

namespace RawTableRowExtensions {

/// "Sheet[row=3]"
std::string FormatLocation(std::string_view context, int rowIndex);

/// In this kind of row alone, the letter case of column names matters.
RowPtr MakeRow(const std::map<std::string, std::string>& keys2Values, std::string_view contextName = "",
               int rowIndex = 0);

/// A `KeyValueTable`.
RowPtr ToKeyValue(std::vector<RowPtr> rows, std::string_view keyColumn, std::string_view valueColumn);
RowPtr ToKeyValue(const RawTable& table, std::string_view keyColumn, std::string_view valueColumn);

/// A `JoinedRow`.
RowPtr Join(std::vector<RowPtr> rows);
/// The extra rows come first.
RowPtr Join(RowPtr row, RowPtr otherRow, std::vector<RowPtr> extraRows = {});

}  // namespace RawTableRowExtensions
}  // namespace Quorvel
