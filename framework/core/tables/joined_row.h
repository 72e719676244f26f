// Several rows side by side, at the location of the first. No two may share a column name, whatever its letter case.
#pragma once

#include "framework/core/tables/table_header.h"
#include "framework/core/tables/table_row.h"

namespace Quorvel {

class JoinedRow final : public IRawTableRow {
public:
    using IRawTableRow::IsEmpty;
    using IRawTableRow::RawValue;

    explicit JoinedRow(std::vector<RowPtr> rows);

    const std::string& Location() const override { return _rows.front()->Location(); }
    std::vector<std::string> Headers() const override { return _columns.Names(); }
    bool HasColumnInHeader(std::string_view columnName) const override { return _columns.Find(columnName).has_value(); }
    bool IsEmpty() const override;
    bool RawValue(std::string_view columnName, std::optional<std::string>& value) const override;

private:
    std::vector<RowPtr> _rows;
    /// Each name with the position of the row that has it.
    TableHeader _columns;
};

}  // namespace Quorvel
