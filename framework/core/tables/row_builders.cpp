#include "framework/core/tables/row_builders.h"

#include <fmt/format.h>

#include "framework/core/tables/joined_row.h"
#include "framework/core/tables/key_value_table.h"
#include "framework/core/tables/raw_table.h"

namespace Quorvel::RawTableRowExtensions {

std::string FormatLocation(std::string_view context, int rowIndex) {
    return fmt::format("{0}[row={1}]", context, rowIndex);
}

RowPtr MakeRow(const std::map<std::string, std::string>& keys2Values, std::string_view contextName, int rowIndex) {
    const auto header = std::make_shared<TableHeader>(TableHeader::LetterCase::Matters);
    const auto cells = std::make_shared<RawTableRow::Cells>();
    for (const auto& [key, value] : keys2Values) {
        header->TryAdd(key, cells->size());
        cells->push_back(value);
    }
    return std::make_shared<RawTableRow>(rowIndex, FormatLocation(contextName, rowIndex), header, cells);
}

RowPtr ToKeyValue(std::vector<RowPtr> rows, std::string_view keyColumn, std::string_view valueColumn) {
    return std::make_shared<KeyValueTable>(std::move(rows), keyColumn, valueColumn);
}

RowPtr ToKeyValue(const RawTable& table, std::string_view keyColumn, std::string_view valueColumn) {
    KeyValueTable::RequireColumns(table, keyColumn, valueColumn);
    return ToKeyValue(table.Rows(), keyColumn, valueColumn);
}

RowPtr Join(std::vector<RowPtr> rows) {
    return std::make_shared<JoinedRow>(std::move(rows));
}

RowPtr Join(RowPtr row, RowPtr otherRow, std::vector<RowPtr> extraRows) {
    extraRows.push_back(std::move(row));
    extraRows.push_back(std::move(otherRow));
    return Join(std::move(extraRows));
}

}  // namespace Quorvel::RawTableRowExtensions
