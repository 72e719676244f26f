// A sheet of keys and values folded into one row, whose columns are the keys. Letter case is ignored, and a row whose
// key is empty or begins with "~" is left out.
#pragma once

#include "framework/core/tables/table_header.h"
#include "framework/core/tables/table_row.h"

namespace Quorvel {

class KeyValueTable final : public IRawTableRow {
public:
    using IRawTableRow::IsEmpty;
    using IRawTableRow::RawValue;

    /// Raises `RowValueException` unless the row or table has both columns.
    static void RequireColumns(const auto& source, std::string_view keyColumn, std::string_view valueColumn) {
        for (const std::string_view column : {keyColumn, valueColumn}) {
            if (!source.HasColumnInHeader(column))
                throw RowValueException("Required column in header is not found: " + std::string(column));
        }
    }

    KeyValueTable(std::vector<RowPtr> rows, std::string_view keyColumn, std::string_view valueColumn);

    const std::string& Location() const override { return _location; }
    std::vector<std::string> Headers() const override { return _keys.Names(); }
    bool HasColumnInHeader(std::string_view columnName) const override { return _keys.Find(columnName).has_value(); }
    bool IsEmpty() const override { return _keys.Columns().empty(); }
    bool RawValue(std::string_view columnName, std::optional<std::string>& value) const override;

private:
    std::vector<RowPtr> _rows;
    /// Each key with the position of its row.
    TableHeader _keys;
    std::string _valueColumn;
    std::string _location;
};

}  // namespace Quorvel
