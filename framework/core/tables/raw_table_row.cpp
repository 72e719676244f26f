#include "framework/core/tables/raw_table_row.h"

#include <algorithm>

#include "framework/core/text/string_extensions.h"

namespace Quorvel {

RawTableRow::RawTableRow(int index, std::string location, std::shared_ptr<const TableHeader> header,
                         std::shared_ptr<const Cells> cells)
    : _index(index), _location(std::move(location)), _header(std::move(header)), _cells(std::move(cells)) {}

bool RawTableRow::IsEmpty() const {
    return std::ranges::all_of(*_cells, StringExtensions::IsBlank);
}

bool RawTableRow::RawValue(std::string_view columnName, std::optional<std::string>& value) const {
    const auto index = _header->Find(columnName);
    value = index && *index < _cells->size() ? std::optional((*_cells)[*index]) : std::nullopt;
    return index.has_value();
}

}  // namespace Quorvel
