// A plain row: a view of a header and a list of cells, both shared with whoever made it.
#pragma once

#include "framework/core/tables/table_header.h"
#include "framework/core/tables/table_row.h"

namespace Quorvel {

class RawTableRow final : public IRawTableRow {
public:
    using Cells = std::vector<std::string>;
    using IRawTableRow::IsEmpty;
    using IRawTableRow::RawValue;

    RawTableRow(int index, std::string location, std::shared_ptr<const TableHeader> header,
                std::shared_ptr<const Cells> cells);

    int Index() const { return _index; }

    const std::string& Location() const override { return _location; }
    std::vector<std::string> Headers() const override { return _header->Names(); }
    bool HasColumnInHeader(std::string_view columnName) const override { return _header->Find(columnName).has_value(); }
    bool IsEmpty() const override;
    bool RawValue(std::string_view columnName, std::optional<std::string>& value) const override;

private:
    int _index;
    std::string _location;
    std::shared_ptr<const TableHeader> _header;
    std::shared_ptr<const Cells> _cells;
};

}  // namespace Quorvel
