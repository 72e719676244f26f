#include "framework/core/tables/raw_table.h"

#include <fmt/format.h>

#include "framework/core/collections/enumerable_mapping.h"
#include "framework/core/tables/row_builders.h"
#include "framework/core/text/string_extensions.h"

namespace Quorvel {
namespace {

RawTable::RowData Locate(RawTable::Cells& record, int index) {
    return {RawTableRowExtensions::FormatLocation("", index), std::move(record)};
}

}  // namespace

RowPtr RawTable::Enumerator::Current() const {
    if (!EnumerableExtensions::IsValidIndex(_table._rows, _position))
        throw IndexError(fmt::format("position={0} mut be in [0..{1}]", _position, _table.RowCount() - 1));
    return _table.GetRow(_position);
}

// Locate takes the cells over, which clang-tidy cannot see through SelectToList.
RawTable::RawTable(std::string name, std::vector<Cells> allValues,  // NOLINT(performance-unnecessary-value-param)
                   Options options)
    : RawTable(std::move(name), EnumerableExtensions::SelectToList(allValues, Locate), options) {}

RawTable::RawTable(std::vector<Cells> allValues, Options options) : RawTable("", std::move(allValues), options) {}

RawTable::RawTable(std::string name, std::vector<RowData> rows, Options options) : _name(std::move(name)) {
    if (rows.empty()) throw ArgumentError(fmt::format("The table '{}' has no header.", _name));
    ReadHeader(rows.front().values);

    const bool keepsEmptyRows = !EnumExtensions::Has(options, Options::RemoveEmptyRows);
    for (RowData& row : std::views::drop(rows, 1)) {
        if (keepsEmptyRows || !std::ranges::all_of(row.values, StringExtensions::IsBlank))
            _rows.push_back(std::make_shared<RowData>(std::move(row)));
    }
}

std::string RawTable::GetHeaderByIndex(int index) const {
    const auto found = std::ranges::find(_header->Columns(), static_cast<size_t>(index), &TableHeader::Column::index);
    return found == _header->Columns().end() ? "" : found->name;
}

RowPtr RawTable::GetRow(int rowIndex) const {
    if (!EnumerableExtensions::IsValidIndex(_rows, rowIndex))
        throw RowValueException(fmt::format("Row index '{0}' must be in range [0..{1}]", rowIndex, RowCount() - 1));
    const auto& row = _rows[rowIndex];
    return std::make_shared<RawTableRow>(rowIndex, row->location, _header,
                                         std::shared_ptr<const Cells>(row, &row->values));
}

int RawTable::GetRowIndex(const IRawTableRow& row) const {
    const auto* view = dynamic_cast<const RawTableRow*>(&row);
    if (!view) throw RowValueException("Row is not a RawTableRow!");
    return view->Index();
}

std::vector<RowPtr> RawTable::Rows() const {
    return EnumerableExtensions::SelectToList(std::views::iota(0, RowCount()), [this](int i) { return GetRow(i); });
}

void RawTable::Append(const RawTable& other) {
    if (_header->Columns() != other._header->Columns()) {
        throw Error(fmt::format("Cannot append table '{}' to table '{}': different headers:\n{}\n{}", other._name,
                                _name, DescribeHeader(), other.DescribeHeader()));
    }
    // A copy, since a table may be appended to itself.
    const auto added = other._rows;
    _rows.insert(_rows.end(), added.begin(), added.end());
}

void RawTable::ReadHeader(const Cells& cells) {
    auto header = std::make_shared<TableHeader>();
    for (size_t index = 0; index < cells.size(); ++index) {
        const std::string name = StringExtensions::Trim(cells[index]);
        if (!name.empty() && !header->TryAdd(name, index))
            throw Error(fmt::format("Another column with name '{}' already exists (table '{}')", name, _name));
    }
    _header = std::move(header);
}

std::string RawTable::DescribeHeader() const {
    const auto pairs = EnumerableExtensions::SelectToList(_header->Columns(), [](const TableHeader::Column& column) {
        return fmt::format("[{}, {}]", column.name, column.index);
    });
    return fmt::format("{}: {}", _name, fmt::join(pairs, ","));
}

}  // namespace Quorvel
